// Noting painted areas with their pixels, and finding what changed in them.
#include "platform/user/painted_area.h"

#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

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
    cairo_region_t* area = nullptr;  // the union of the noted rectangles
    std::vector<Noted> rects;
    cairo_region_t* uncovered = nullptr;  // uncovered by moves, not yet painted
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
    if (notes.area) cairo_region_destroy(notes.area);
    if (notes.uncovered) cairo_region_destroy(notes.uncovered);
    notes = Notes{};
}

// What of `fresh` lies where a move uncovered: marked changed and taken out.
void TakeUncovered(Window* top, Notes& notes, cairo_region_t* fresh) {
    if (!notes.uncovered) return;
    cairo_region_t* common = cairo_region_copy(fresh);
    cairo_region_intersect(common, notes.uncovered);
    if (!cairo_region_is_empty(common)) {
        MarkChanged(top, common);
        cairo_region_subtract(fresh, common);
        cairo_region_subtract(notes.uncovered, common);
    }
    cairo_region_destroy(common);
}

}  // namespace

void NotePainting(Window* top, const cairo_region_t* area) {
    if (!top->surface || !area) return;
    cairo_region_t* fresh = cairo_region_copy(area);
    cairo_rectangle_int_t bounds{0, 0, cairo_image_surface_get_width(top->surface),
                                 cairo_image_surface_get_height(top->surface)};
    cairo_region_intersect_rectangle(fresh, &bounds);
    Notes& notes = AllNotes()[top];
    if (top->unpresented) cairo_region_subtract(fresh, top->unpresented);
    if (notes.area) cairo_region_subtract(fresh, notes.area);
    TakeUncovered(top, notes, fresh);
    if (cairo_region_is_empty(fresh)) {
        cairo_region_destroy(fresh);
        return;
    }
    cairo_surface_flush(top->surface);
    for (int i = 0; i < cairo_region_num_rectangles(fresh); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(fresh, i, &r);
        notes.rects.push_back(Note(top->surface, r));
    }
    if (!notes.area) notes.area = cairo_region_create();
    cairo_region_union(notes.area, fresh);
    cairo_region_destroy(fresh);
}

void NoteUncovered(Window* top, const cairo_region_t* area) {
    if (!top->surface || !area || cairo_region_is_empty(area)) return;
    Notes& notes = AllNotes()[top];
    if (!notes.uncovered) notes.uncovered = cairo_region_create();
    cairo_region_union(notes.uncovered, area);
}

void NoteCopiedInto(Window* top, const cairo_region_t* area) {
    auto found = AllNotes().find(top);
    if (found == AllNotes().end() || !found->second.uncovered) return;
    cairo_region_subtract(found->second.uncovered, area);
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

const cairo_region_t* NotedArea(const Window* top) {
    auto found = AllNotes().find(top);
    return found == AllNotes().end() ? nullptr : found->second.area;
}

}  // namespace platform::user
