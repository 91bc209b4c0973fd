// Regions in y-x bands; see region.h.
//
// Union, intersection and difference all go the same way: down the bands of
// both regions at once, one slab of rows at a time in which neither changes,
// combining the two rows of spans there; a slab whose spans are those of the
// slab just above it and touches it joins it.
#include "platform/gdi/region.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace platform {
namespace {

struct Box {
    int x1, y1, x2, y2;
};

bool SameBox(const Box& a, const Box& b) { return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2; }

enum class Op { kUnion, kIntersect, kSubtract };

}  // namespace

struct Region {
    std::vector<Box> boxes;  // in bands, top to bottom
    Box extents{0, 0, 0, 0};
};

namespace {

// Dropped regions wait here, memory and all, for the next one to be made.
// A region that grew large gives its memory back instead.
constexpr size_t kMostKept = 64;
constexpr size_t kLargestKept = 256;

thread_local bool t_keptGone = false;

struct Kept {
    std::vector<Region*> regions;
    ~Kept() {
        for (Region* r : regions) delete r;
        regions.clear();
        t_keptGone = true;
    }
};

thread_local Kept t_kept;

Region* NewRegion() {
    if (!t_keptGone && !t_kept.regions.empty()) {
        Region* r = t_kept.regions.back();
        t_kept.regions.pop_back();
        return r;
    }
    return new Region();
}

// The boxes being made, kept from one operation to the next for their memory.
std::vector<Box>& Made() {
    thread_local std::vector<Box> made;
    return made;
}

Box BoxOf(const cairo_rectangle_int_t& r) { return Box{r.x, r.y, r.x + r.width, r.y + r.height}; }

bool IsEmptyBox(const Box& b) { return b.x1 >= b.x2 || b.y1 >= b.y2; }

bool Overlap(const Box& a, const Box& b) { return a.x1 < b.x2 && b.x1 < a.x2 && a.y1 < b.y2 && b.y1 < a.y2; }

bool Covers(const Box& outer, const Box& inner) {
    return outer.x1 <= inner.x1 && outer.y1 <= inner.y1 && inner.x2 <= outer.x2 && inner.y2 <= outer.y2;
}

void SetEmpty(Region* r) {
    r->boxes.clear();
    r->extents = Box{0, 0, 0, 0};
}

void SetBox(Region* r, const Box& box) {
    r->boxes.clear();
    if (IsEmptyBox(box)) {
        r->extents = Box{0, 0, 0, 0};
        return;
    }
    r->boxes.push_back(box);
    r->extents = box;
}

void ComputeExtents(Region* r) {
    if (r->boxes.empty()) {
        r->extents = Box{0, 0, 0, 0};
        return;
    }
    Box e{r->boxes.front().x1, r->boxes.front().y1, r->boxes.front().x2, r->boxes.back().y2};
    for (const Box& b : r->boxes) {
        e.x1 = std::min(e.x1, b.x1);
        e.x2 = std::max(e.x2, b.x2);
    }
    r->extents = e;
}

// Where the band that starts at `first` ends.
const Box* BandEnd(const Box* first, const Box* end) {
    const Box* at = first;
    while (at != end && at->y1 == first->y1) ++at;
    return at;
}

// Adds to `out` a span of the slab [top, bottom), joined to the span before
// it when they meet (only a union's spans can).
void AddSpan(std::vector<Box>& out, size_t band, int x1, int x2, int top, int bottom) {
    if (out.size() > band && x1 <= out.back().x2) {
        out.back().x2 = std::max(out.back().x2, x2);
        return;
    }
    out.push_back(Box{x1, top, x2, bottom});
}

// The spans of two bands (each sorted, none overlapping or touching another
// of its band) combined over the slab [top, bottom).
void CombineBands(const Box* a, const Box* aEnd, const Box* b, const Box* bEnd, Op op, int top, int bottom,
                  std::vector<Box>& out) {
    size_t band = out.size();
    switch (op) {
        case Op::kUnion:
            while (a != aEnd || b != bEnd) {
                const Box* next = (b == bEnd || (a != aEnd && a->x1 <= b->x1)) ? a++ : b++;
                AddSpan(out, band, next->x1, next->x2, top, bottom);
            }
            break;
        case Op::kIntersect:
            while (a != aEnd && b != bEnd) {
                int x1 = std::max(a->x1, b->x1), x2 = std::min(a->x2, b->x2);
                if (x1 < x2) out.push_back(Box{x1, top, x2, bottom});
                if (a->x2 < b->x2) ++a;
                else ++b;
            }
            break;
        case Op::kSubtract:
            for (; a != aEnd; ++a) {
                int x1 = a->x1;
                while (b != bEnd && b->x2 <= x1) ++b;
                for (const Box* cut = b; cut != bEnd && cut->x1 < a->x2; ++cut) {
                    if (cut->x1 > x1) out.push_back(Box{x1, top, cut->x1, bottom});
                    x1 = std::max(x1, cut->x2);
                }
                if (x1 < a->x2) out.push_back(Box{x1, top, a->x2, bottom});
            }
            break;
    }
}

// The band just added at `band` continues the one before it at `previous`
// (touching, with the same spans): that one grows down instead.
void Coalesce(std::vector<Box>& out, size_t& previous, size_t band) {
    size_t count = out.size() - band;
    if (count == 0) return;
    if (previous != band && band - previous == count && out[previous].y2 == out[band].y1) {
        bool same = true;
        for (size_t k = 0; k < count && same; ++k)
            same = out[previous + k].x1 == out[band + k].x1 && out[previous + k].x2 == out[band + k].x2;
        if (same) {
            int bottom = out[band].y2;
            for (size_t k = 0; k < count; ++k) out[previous + k].y2 = bottom;
            out.resize(band);
            return;
        }
    }
    previous = band;
}

// Where the last band of `out` starts (0 when there is none).
size_t LastBandStart(const std::vector<Box>& out) {
    size_t start = out.size();
    while (start > 0 && out[start - 1].y1 == out.back().y1) --start;
    return start;
}

// Appends `boxes` [first, end), whole bands, joining the first to the band
// before it when it continues that band.
void AppendBands(std::vector<Box>& out, size_t& previous, const Box* first, const Box* end) {
    if (first == end) return;
    size_t band = out.size();
    const Box* firstBand = BandEnd(first, end);
    out.insert(out.end(), first, firstBand);
    Coalesce(out, previous, band);
    if (firstBand != end) {
        out.insert(out.end(), firstBand, end);
        previous = LastBandStart(out);
    }
}

void Apply(Region* r, const Box* b, const Box* bEnd, Op op) {
    std::vector<Box>& out = Made();
    out.clear();
    const Box *a = r->boxes.data(), *aEnd = a + r->boxes.size();
    // The bands of r wholly above or below the other region's rows stay as
    // they are (or go, for an intersection), and the other's bands above r's
    // rest cut nothing from it: found by halving, so that a small region
    // added to or cut from a large one costs about what its own rows do.
    const Box* aTail = std::partition_point(a, aEnd, [&](const Box& x) { return x.y1 < (bEnd - 1)->y2; });
    const Box* aMid = std::partition_point(a, aTail, [&](const Box& x) { return x.y2 <= b->y1; });
    size_t previous = 0;  // where the last band made starts
    if (op != Op::kIntersect) {
        out.insert(out.end(), a, aMid);
        previous = LastBandStart(out);
    }
    a = aMid;
    if (op != Op::kUnion && a != aTail)
        b = std::partition_point(b, bEnd, [&](const Box& x) { return x.y2 <= a->y1; });
    const Box* aRest = aEnd;
    aEnd = aTail;
    const Box* aBand = a != aEnd ? BandEnd(a, aEnd) : aEnd;
    const Box* bBand = b != bEnd ? BandEnd(b, bEnd) : bEnd;
    int y = INT_MIN;  // the rows above are done
    while (a != aEnd || b != bEnd) {
        if (op == Op::kIntersect && (a == aEnd || b == bEnd)) break;
        if (op == Op::kSubtract && a == aEnd) break;
        // What is left of each current band, from y down.
        int topA = a != aEnd ? std::max(a->y1, y) : INT_MAX;
        int topB = b != bEnd ? std::max(b->y1, y) : INT_MAX;
        int top = std::min(topA, topB);
        bool inA = topA == top, inB = topB == top;
        int bottom = std::min(inA ? a->y2 : topA, inB ? b->y2 : topB);
        size_t band = out.size();
        if (inA && inB) {
            CombineBands(a, aBand, b, bBand, op, top, bottom, out);
        } else if (inA && op != Op::kIntersect) {
            for (const Box* at = a; at != aBand; ++at) out.push_back(Box{at->x1, top, at->x2, bottom});
        } else if (inB && op == Op::kUnion) {
            for (const Box* at = b; at != bBand; ++at) out.push_back(Box{at->x1, top, at->x2, bottom});
        }
        Coalesce(out, previous, band);
        y = bottom;
        if (inA && a->y2 <= y) {
            a = aBand;
            aBand = a != aEnd ? BandEnd(a, aEnd) : aEnd;
        }
        if (inB && b->y2 <= y) {
            b = bBand;
            bBand = b != bEnd ? BandEnd(b, bEnd) : bEnd;
        }
    }
    if (op != Op::kIntersect) AppendBands(out, previous, aTail, aRest);
    r->boxes.swap(out);
    ComputeExtents(r);
}

void Assign(Region* r, const Box* b, const Box* bEnd, const Box& extents) {
    r->boxes.assign(b, bEnd);
    r->extents = extents;
}

// The boxes of `b` (a region's, or one box) below all of r's: added after
// them, the band where they meet joined if it continues r's last.
void Append(Region* r, const Box* b, const Box* bEnd) {
    size_t previous = LastBandStart(r->boxes);
    AppendBands(r->boxes, previous, b, bEnd);
    ComputeExtents(r);
}

// Each box cut to `box`; bands whose boxes then match the band above join it.
void ClipTo(Region* r, const Box& box) {
    std::vector<Box>& out = Made();
    out.clear();
    size_t previous = 0;
    for (const Box *a = r->boxes.data(), *aEnd = a + r->boxes.size(); a != aEnd;) {
        const Box* band = BandEnd(a, aEnd);
        int top = std::max(a->y1, box.y1), bottom = std::min(a->y2, box.y2);
        if (a->y1 >= box.y2) break;
        if (top < bottom) {
            size_t start = out.size();
            for (; a != band; ++a) {
                int x1 = std::max(a->x1, box.x1), x2 = std::min(a->x2, box.x2);
                if (x1 < x2) out.push_back(Box{x1, top, x2, bottom});
            }
            Coalesce(out, previous, start);
        }
        a = band;
    }
    r->boxes.swap(out);
    ComputeExtents(r);
}

void Union(Region* r, const Box* b, const Box* bEnd, const Box& extents) {
    if (b == bEnd) return;
    if (r->boxes.empty()) return Assign(r, b, bEnd, extents);
    if (r->boxes.size() == 1 && Covers(r->boxes[0], extents)) return;
    if (bEnd - b == 1 && Covers(*b, r->extents)) return SetBox(r, *b);
    // Made top to bottom, as the tiles of a grid are added to what a scroll copies.
    if (extents.y1 >= r->extents.y2) return Append(r, b, bEnd);
    Apply(r, b, bEnd, Op::kUnion);
}

void Intersect(Region* r, const Box* b, const Box* bEnd, const Box& extents) {
    if (r->boxes.empty() || b == bEnd || !Overlap(r->extents, extents)) return SetEmpty(r);
    bool one = bEnd - b == 1;
    if (one && r->boxes.size() == 1) {
        const Box& a = r->boxes[0];
        return SetBox(r, Box{std::max(a.x1, b->x1), std::max(a.y1, b->y1), std::min(a.x2, b->x2), std::min(a.y2, b->y2)});
    }
    if (one && Covers(*b, r->extents)) return;
    if (r->boxes.size() == 1 && Covers(r->boxes[0], extents)) return Assign(r, b, bEnd, extents);
    if (one) return ClipTo(r, *b);
    Apply(r, b, bEnd, Op::kIntersect);
}

void Subtract(Region* r, const Box* b, const Box* bEnd, const Box& extents) {
    if (r->boxes.empty() || b == bEnd || !Overlap(r->extents, extents)) return;
    if (bEnd - b == 1 && Covers(*b, r->extents)) return SetEmpty(r);
    Apply(r, b, bEnd, Op::kSubtract);
}

}  // namespace

Region* RegionCreate() {
    Region* r = NewRegion();
    SetEmpty(r);
    return r;
}

Region* RegionCreateRectangle(const cairo_rectangle_int_t* rect) {
    Region* r = NewRegion();
    SetBox(r, BoxOf(*rect));
    return r;
}

// Slab by slab, down the boxes sorted by top: between two consecutive
// edges, the spans of the boxes that cover those rows (those begun and not
// yet ended), sorted and joined. Each box is looked at only in the slabs it
// covers, so a grid of many children makes its region in time linear in them.
Region* RegionCreateRectangles(const cairo_rectangle_int_t* rects, int count) {
    Region* r = RegionCreate();
    thread_local std::vector<Box> boxes, active;
    thread_local std::vector<int> edges;
    boxes.clear();
    active.clear();
    edges.clear();
    for (int i = 0; i < count; ++i) {
        Box box = BoxOf(rects[i]);
        if (IsEmptyBox(box)) continue;
        boxes.push_back(box);
        edges.push_back(box.y1);
        edges.push_back(box.y2);
    }
    if (boxes.size() <= 1) {
        if (!boxes.empty()) SetBox(r, boxes[0]);
        return r;
    }
    std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.y1 < b.y1; });
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    size_t next = 0, previous = 0;
    for (size_t k = 0; k + 1 < edges.size(); ++k) {
        int top = edges[k], bottom = edges[k + 1];
        active.erase(std::remove_if(active.begin(), active.end(), [&](const Box& b) { return b.y2 <= top; }),
                     active.end());
        bool added = false;
        for (; next < boxes.size() && boxes[next].y1 <= top; ++next, added = true) active.push_back(boxes[next]);
        if (added) std::sort(active.begin(), active.end(), [](const Box& a, const Box& b) { return a.x1 < b.x1; });
        size_t band = r->boxes.size();
        for (const Box& box : active) AddSpan(r->boxes, band, box.x1, box.x2, top, bottom);
        Coalesce(r->boxes, previous, band);
    }
    ComputeExtents(r);
    return r;
}

Region* RegionCopy(const Region* region) {
    Region* r = NewRegion();
    r->boxes = region->boxes;
    r->extents = region->extents;
    return r;
}

void RegionDestroy(Region* region) {
    if (!region) return;
    if (t_keptGone || t_kept.regions.size() >= kMostKept || region->boxes.capacity() > kLargestKept) {
        delete region;
        return;
    }
    t_kept.regions.push_back(region);
}

bool RegionIsEmpty(const Region* region) { return region->boxes.empty(); }

void RegionGetExtents(const Region* region, cairo_rectangle_int_t* extents) {
    const Box& e = region->extents;
    *extents = cairo_rectangle_int_t{e.x1, e.y1, e.x2 - e.x1, e.y2 - e.y1};
}

int RegionNumRectangles(const Region* region) { return static_cast<int>(region->boxes.size()); }

void RegionGetRectangle(const Region* region, int index, cairo_rectangle_int_t* rect) {
    const Box& b = region->boxes[static_cast<size_t>(index)];
    *rect = cairo_rectangle_int_t{b.x1, b.y1, b.x2 - b.x1, b.y2 - b.y1};
}

bool RegionContainsPoint(const Region* region, int x, int y) {
    for (const Box& b : region->boxes) {
        if (b.y1 > y) break;
        if (y < b.y2 && b.x1 <= x && x < b.x2) return true;
    }
    return false;
}

bool RegionOverlapsRectangle(const Region* region, const cairo_rectangle_int_t* rect) {
    Box box = BoxOf(*rect);
    if (IsEmptyBox(box) || region->boxes.empty() || !Overlap(region->extents, box)) return false;
    for (const Box& b : region->boxes) {
        if (b.y1 >= box.y2) break;
        if (Overlap(b, box)) return true;
    }
    return false;
}

bool RegionEqual(const Region* a, const Region* b) {
    if (a->boxes.size() != b->boxes.size()) return false;
    for (size_t i = 0; i < a->boxes.size(); ++i)
        if (!SameBox(a->boxes[i], b->boxes[i])) return false;
    return true;
}

void RegionTranslate(Region* region, int dx, int dy) {
    if (region->boxes.empty()) return;
    for (Box& b : region->boxes) b = Box{b.x1 + dx, b.y1 + dy, b.x2 + dx, b.y2 + dy};
    const Box& e = region->extents;
    region->extents = Box{e.x1 + dx, e.y1 + dy, e.x2 + dx, e.y2 + dy};
}

void RegionUnion(Region* region, const Region* other) {
    if (region == other) return;
    Union(region, other->boxes.data(), other->boxes.data() + other->boxes.size(), other->extents);
}

void RegionUnionRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    Box box = BoxOf(*rect);
    if (!IsEmptyBox(box)) Union(region, &box, &box + 1, box);
}

void RegionIntersect(Region* region, const Region* other) {
    if (region == other) return;
    Intersect(region, other->boxes.data(), other->boxes.data() + other->boxes.size(), other->extents);
}

void RegionIntersectRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    Box box = BoxOf(*rect);
    if (IsEmptyBox(box)) return SetEmpty(region);
    Intersect(region, &box, &box + 1, box);
}

void RegionSubtract(Region* region, const Region* other) {
    if (region == other) return SetEmpty(region);
    Subtract(region, other->boxes.data(), other->boxes.data() + other->boxes.size(), other->extents);
}

void RegionSubtractRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    Box box = BoxOf(*rect);
    if (!IsEmptyBox(box)) Subtract(region, &box, &box + 1, box);
}

}  // namespace platform
