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

struct Span {
    int x1, x2;
};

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

// Rows being combined, kept from one operation to the next for their memory.
struct Scratch {
    std::vector<Box> boxes;
    std::vector<Span> a, b, out, previous;
};

Scratch& TheScratch() {
    thread_local Scratch scratch;
    return scratch;
}

Box BoxOf(const cairo_rectangle_int_t& r) { return Box{r.x, r.y, r.x + r.width, r.y + r.height}; }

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
    if (box.x1 >= box.x2 || box.y1 >= box.y2) {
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

// The band of `boxes` that starts at `first`: its end.
size_t BandEnd(const std::vector<Box>& boxes, size_t first) {
    size_t end = first;
    while (end < boxes.size() && boxes[end].y1 == boxes[first].y1) ++end;
    return end;
}

void SpansOf(const std::vector<Box>& boxes, size_t first, size_t end, std::vector<Span>& spans) {
    spans.clear();
    for (size_t i = first; i < end; ++i) spans.push_back(Span{boxes[i].x1, boxes[i].x2});
}

// Two rows of spans, each sorted and neither overlapping nor touching within
// itself, combined into a row of the same kind.
void Combine(const std::vector<Span>& a, const std::vector<Span>& b, Op op, std::vector<Span>& out) {
    out.clear();
    size_t i = 0, j = 0;
    switch (op) {
        case Op::kUnion:
            while (i < a.size() || j < b.size()) {
                Span next = (j >= b.size() || (i < a.size() && a[i].x1 <= b[j].x1)) ? a[i++] : b[j++];
                if (!out.empty() && next.x1 <= out.back().x2)
                    out.back().x2 = std::max(out.back().x2, next.x2);
                else
                    out.push_back(next);
            }
            break;
        case Op::kIntersect:
            while (i < a.size() && j < b.size()) {
                int x1 = std::max(a[i].x1, b[j].x1), x2 = std::min(a[i].x2, b[j].x2);
                if (x1 < x2) out.push_back(Span{x1, x2});
                if (a[i].x2 < b[j].x2) ++i;
                else ++j;
            }
            break;
        case Op::kSubtract:
            for (; i < a.size(); ++i) {
                int x1 = a[i].x1;
                while (j < b.size() && b[j].x2 <= x1) ++j;
                for (size_t k = j; k < b.size() && b[k].x1 < a[i].x2; ++k) {
                    if (b[k].x1 > x1) out.push_back(Span{x1, b[k].x1});
                    x1 = std::max(x1, b[k].x2);
                }
                if (x1 < a[i].x2) out.push_back(Span{x1, a[i].x2});
            }
            break;
    }
}

bool SameSpans(const std::vector<Span>& a, const std::vector<Span>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x1 != b[i].x1 || a[i].x2 != b[i].x2) return false;
    return true;
}

// Adds the slab [top, bottom) with `spans` below the bands made so far,
// joining it to the band above when it continues that band.
void AddSlab(Scratch& s, int top, int bottom, const std::vector<Span>& spans, int& previousBottom) {
    if (spans.empty()) return;
    if (!s.boxes.empty() && previousBottom == top && SameSpans(spans, s.previous)) {
        for (size_t k = s.boxes.size() - spans.size(); k < s.boxes.size(); ++k) s.boxes[k].y2 = bottom;
    } else {
        for (const Span& span : spans) s.boxes.push_back(Box{span.x1, top, span.x2, bottom});
        s.previous = spans;
    }
    previousBottom = bottom;
}

void Apply(Region* r, const std::vector<Box>& other, Op op) {
    Scratch& s = TheScratch();
    s.boxes.clear();
    const std::vector<Box>& mine = r->boxes;
    size_t ia = 0, ib = 0;
    int y = INT_MIN;  // the rows above are done
    int previousBottom = 0;
    while (ia < mine.size() || ib < other.size()) {
        bool hasA = ia < mine.size(), hasB = ib < other.size();
        // What is left of each current band, from y down.
        int topA = hasA ? std::max(mine[ia].y1, y) : 0;
        int topB = hasB ? std::max(other[ib].y1, y) : 0;
        int top = !hasA ? topB : !hasB ? topA : std::min(topA, topB);
        bool inA = hasA && topA == top, inB = hasB && topB == top;
        int bottom;
        if (inA && inB) bottom = std::min(mine[ia].y2, other[ib].y2);
        else if (inA) bottom = hasB ? std::min(mine[ia].y2, topB) : mine[ia].y2;
        else bottom = hasA ? std::min(other[ib].y2, topA) : other[ib].y2;
        size_t endA = hasA ? BandEnd(mine, ia) : ia, endB = hasB ? BandEnd(other, ib) : ib;
        if (inA) SpansOf(mine, ia, endA, s.a);
        else s.a.clear();
        if (inB) SpansOf(other, ib, endB, s.b);
        else s.b.clear();
        Combine(s.a, s.b, op, s.out);
        AddSlab(s, top, bottom, s.out, previousBottom);
        y = bottom;
        if (hasA && mine[ia].y2 <= y) ia = endA;
        if (hasB && other[ib].y2 <= y) ib = endB;
        // Past the last band of what could still add to the result.
        if (op == Op::kIntersect && (ia >= mine.size() || ib >= other.size())) break;
        if (op == Op::kSubtract && ia >= mine.size()) break;
    }
    r->boxes.swap(s.boxes);
    ComputeExtents(r);
}

void ApplyBox(Region* r, const Box& box, Op op) {
    if (box.x1 >= box.x2 || box.y1 >= box.y2) {
        if (op == Op::kIntersect) SetEmpty(r);
        return;
    }
    // Apply's scratch rows are its own: the box goes in a region of its own.
    Region* other = NewRegion();
    SetBox(other, box);
    switch (op) {
        case Op::kUnion: RegionUnion(r, other); break;
        case Op::kIntersect: RegionIntersect(r, other); break;
        case Op::kSubtract: RegionSubtract(r, other); break;
    }
    RegionDestroy(other);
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

Region* RegionCreateRectangles(const cairo_rectangle_int_t* rects, int count) {
    Region* r = RegionCreate();
    for (int i = 0; i < count; ++i) RegionUnionRectangle(r, &rects[i]);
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
    if (box.x1 >= box.x2 || box.y1 >= box.y2 || region->boxes.empty() || !Overlap(region->extents, box)) return false;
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
    if (other->boxes.empty() || region == other) return;
    if (region->boxes.empty()) {
        region->boxes = other->boxes;
        region->extents = other->extents;
        return;
    }
    if (region->boxes.size() == 1 && Covers(region->boxes[0], other->extents)) return;
    if (other->boxes.size() == 1 && Covers(other->boxes[0], region->extents)) {
        SetBox(region, other->boxes[0]);
        return;
    }
    Apply(region, other->boxes, Op::kUnion);
}

void RegionUnionRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    ApplyBox(region, BoxOf(*rect), Op::kUnion);
}

void RegionIntersect(Region* region, const Region* other) {
    if (region == other) return;
    if (region->boxes.empty() || other->boxes.empty() || !Overlap(region->extents, other->extents)) {
        SetEmpty(region);
        return;
    }
    if (region->boxes.size() == 1 && other->boxes.size() == 1) {
        const Box &a = region->boxes[0], &b = other->boxes[0];
        SetBox(region, Box{std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)});
        return;
    }
    if (other->boxes.size() == 1 && Covers(other->boxes[0], region->extents)) return;
    if (region->boxes.size() == 1 && Covers(region->boxes[0], other->extents)) {
        region->boxes = other->boxes;
        region->extents = other->extents;
        return;
    }
    Apply(region, other->boxes, Op::kIntersect);
}

void RegionIntersectRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    ApplyBox(region, BoxOf(*rect), Op::kIntersect);
}

void RegionSubtract(Region* region, const Region* other) {
    if (region == other) {
        SetEmpty(region);
        return;
    }
    if (region->boxes.empty() || other->boxes.empty() || !Overlap(region->extents, other->extents)) return;
    if (other->boxes.size() == 1 && Covers(other->boxes[0], region->extents)) {
        SetEmpty(region);
        return;
    }
    Apply(region, other->boxes, Op::kSubtract);
}

void RegionSubtractRectangle(Region* region, const cairo_rectangle_int_t* rect) {
    ApplyBox(region, BoxOf(*rect), Op::kSubtract);
}

}  // namespace platform
