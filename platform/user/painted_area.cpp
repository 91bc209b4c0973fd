// Noting painted areas with their pixels, and finding what changed in them.
#include "platform/user/painted_area.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/user/scrolled_image.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

// A rectangle's pixels as they were before the painting, row by row. A row
// of one colour (the background mostly) is kept as that colour: most of what
// a panel repaints is, and the memory for its pixels would cost more than
// reading them twice.
struct Noted {
    cairo_rectangle_int_t rect;
    std::vector<uint32_t> colour;        // per row
    std::vector<int> slot;               // per row: where its pixels are, or -1 when it is all `colour`
    std::unique_ptr<uint32_t[]> pixels;  // the other rows, rect.width each
};

struct Notes {
    Region* area = nullptr;  // the union of the noted rectangles
    std::vector<Noted> rects;
    Region* uncovered = nullptr;  // uncovered by moves, not yet painted
};

std::unordered_map<const Window*, Notes>& AllNotes() {
    static auto* notes = new std::unordered_map<const Window*, Notes>();
    return *notes;
}

const uint32_t* Row(cairo_surface_t* image, int y) {
    return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                             static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(image));
}

// Whether every pixel of the row is `colour`: the first one is, and each is
// the one before it. Compared with itself one pixel on, the row goes through
// the library's vector compare, several times faster than a loop.
bool RowIsAll(const uint32_t* row, int width, uint32_t colour) {
    return row[0] == colour && std::memcmp(row, row + 1, size_t(width - 1) * 4) == 0;
}

Noted Note(cairo_surface_t* image, const cairo_rectangle_int_t& r) {
    Noted noted{r, std::vector<uint32_t>(size_t(r.height)), std::vector<int>(size_t(r.height), -1), nullptr};
    int mixed = 0;
    for (int y = 0; y < r.height; ++y) {
        const uint32_t* row = Row(image, r.y + y) + r.x;
        noted.colour[size_t(y)] = row[0];
        if (!RowIsAll(row, r.width, row[0])) noted.slot[size_t(y)] = mixed++;
    }
    if (mixed == 0) return noted;
    noted.pixels.reset(new uint32_t[size_t(mixed) * size_t(r.width)]);
    for (int y = 0; y < r.height; ++y) {
        if (int slot = noted.slot[size_t(y)]; slot >= 0)
            std::memcpy(&noted.pixels[size_t(slot) * size_t(r.width)], Row(image, r.y + y) + r.x, size_t(r.width) * 4);
    }
    return noted;
}

// The rows of `noted` that differ from the image now, as one rectangle
// (empty when none does).
RECT Changed(cairo_surface_t* image, const Noted& noted) {
    const cairo_rectangle_int_t& r = noted.rect;
    int first = -1, last = -1;
    for (int y = 0; y < r.height; ++y) {
        const uint32_t* now = Row(image, r.y + y) + r.x;
        int slot = noted.slot[size_t(y)];
        bool same = slot < 0 ? RowIsAll(now, r.width, noted.colour[size_t(y)])
                             : std::memcmp(now, &noted.pixels[size_t(slot) * size_t(r.width)], size_t(r.width) * 4) == 0;
        if (!same) {
            if (first < 0) first = y;
            last = y;
        }
    }
    if (first < 0) return RECT{0, 0, 0, 0};
    return RECT{r.x, r.y + first, r.x + r.width, r.y + last + 1};
}

void Drop(Notes& notes) {
    if (notes.area) RegionDestroy(notes.area);
    if (notes.uncovered) RegionDestroy(notes.uncovered);
    notes = Notes{};
}

// What of `fresh` lies where a move uncovered: marked changed and taken out.
void TakeUncovered(Window* top, Notes& notes, Region* fresh) {
    if (!notes.uncovered) return;
    Region* common = RegionCopy(fresh);
    RegionIntersect(common, notes.uncovered);
    if (!RegionIsEmpty(common)) {
        MarkChanged(top, common);
        RegionSubtract(fresh, common);
        RegionSubtract(notes.uncovered, common);
    }
    RegionDestroy(common);
}

}  // namespace

void NotePainting(Window* top, const Region* area) {
    if (!top->surface || !area) return;
    FinishScrolledImageIn(top, area);
    Region* fresh = RegionCopy(area);
    cairo_rectangle_int_t bounds{0, 0, cairo_image_surface_get_width(top->surface),
                                 cairo_image_surface_get_height(top->surface)};
    RegionIntersectRectangle(fresh, &bounds);
    Notes& notes = AllNotes()[top];
    if (top->unpresented) RegionSubtract(fresh, top->unpresented);
    if (notes.area) RegionSubtract(fresh, notes.area);
    TakeUncovered(top, notes, fresh);
    if (RegionIsEmpty(fresh)) {
        RegionDestroy(fresh);
        return;
    }
    cairo_surface_flush(top->surface);
    for (int i = 0; i < RegionNumRectangles(fresh); ++i) {
        cairo_rectangle_int_t r;
        RegionGetRectangle(fresh, i, &r);
        notes.rects.push_back(Note(top->surface, r));
    }
    if (!notes.area) notes.area = RegionCreate();
    RegionUnion(notes.area, fresh);
    RegionDestroy(fresh);
}

void NoteUncovered(Window* top, const Region* area) {
    if (!top->surface || !area || RegionIsEmpty(area)) return;
    Notes& notes = AllNotes()[top];
    if (!notes.uncovered) notes.uncovered = RegionCreate();
    RegionUnion(notes.uncovered, area);
}

void NoteCopiedInto(Window* top, const Region* area) {
    auto found = AllNotes().find(top);
    if (found == AllNotes().end() || !found->second.uncovered) return;
    RegionSubtract(found->second.uncovered, area);
}

void AddPaintedChanges(Window* top) {
    auto found = AllNotes().find(top);
    if (found == AllNotes().end()) return;
    Notes notes = std::move(found->second);
    AllNotes().erase(found);
    if (top->surface) {
        cairo_surface_flush(top->surface);
        int width = cairo_image_surface_get_width(top->surface), height = cairo_image_surface_get_height(top->surface);
        for (const Noted& noted : notes.rects) {
            const cairo_rectangle_int_t& r = noted.rect;
            bool inside = r.x + r.width <= width && r.y + r.height <= height;
            MarkChangedRect(top, inside ? Changed(top->surface, noted) : RECT{r.x, r.y, r.x + r.width, r.y + r.height});
        }
    }
    Drop(notes);
}

void ForgetPainting(Window* top) {
    auto found = AllNotes().find(top);
    if (found == AllNotes().end()) return;
    if (found->second.area) MarkChanged(top, found->second.area);
    Drop(found->second);
    AllNotes().erase(found);
}

const Region* NotedArea(const Window* top) {
    auto found = AllNotes().find(top);
    return found == AllNotes().end() ? nullptr : found->second.area;
}

}  // namespace platform::user
