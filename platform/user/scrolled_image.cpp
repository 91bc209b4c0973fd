// Scrolling a top-level's image by where it starts; see scrolled_image.h.
#include "platform/user/scrolled_image.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/gdi/move_pixels.h"
#include "platform/gdi/surface_dc.h"
#include "platform/user/window_image.h"

namespace platform::user {
namespace {

uint32_t* Row(unsigned char* data, int stride, int y) {
    return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
}

bool Meets(const Region* a, const Region* b) {
    Region* common = RegionCopy(a);
    RegionIntersect(common, b);
    bool meets = !RegionIsEmpty(common);
    RegionDestroy(common);
    return meets;
}

// The pixels of `box` as they are now, row after row. The memory is not
// cleared first: every pixel of it is written.
std::unique_ptr<uint32_t[]> Save(unsigned char* data, int stride, const cairo_rectangle_int_t& box) {
    std::unique_ptr<uint32_t[]> saved(new uint32_t[static_cast<size_t>(box.width) * static_cast<size_t>(box.height)]);
    for (int y = 0; y < box.height; ++y)
        std::memcpy(&saved[static_cast<size_t>(y) * static_cast<size_t>(box.width)],
                    Row(data, stride, box.y + y) + box.x, static_cast<size_t>(box.width) * 4);
    return saved;
}

}  // namespace

bool ScrollImageRows(Window* root, const Region* to, const Region* repainted, POINT shift, int activeTop,
                     int activeBottom) {
    if (shift.x != 0 || shift.y == 0 || !root->surface) return false;
    // A DC still open on the image would go on drawing into its old rows.
    if (platform::gdi::SurfaceHasDCs(root->surface)) return false;
    FinishScrolledImage(root);
    int rows = -shift.y;
    if (!ScrollWindowImage(root, rows)) return false;
    cairo_surface_t* image = root->surface;
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    cairo_rectangle_int_t whole{0, 0, width, height};
    activeTop = std::clamp(activeTop, 0, height);
    activeBottom = std::clamp(activeBottom, activeTop, height);
    cairo_rectangle_int_t active{0, activeTop, width, activeBottom - activeTop};

    Region* later = RegionCreateRectangle(&whole);
    RegionSubtract(later, to);
    Region* now = RegionCopy(later);
    RegionIntersectRectangle(now, &active);
    RegionSubtractRectangle(later, &active);
    auto* pending = new PendingRestore();
    pending->area = later;
    pending->rows = rows;
    // The old pixels of what waits that lie where the scroll is about to
    // repaint (or to put back at once) are saved first.
    Region* overwritten = RegionCopy(later);
    RegionTranslate(overwritten, 0, -rows);
    RegionIntersectRectangle(overwritten, &active);
    if (!RegionIsEmpty(overwritten)) {
        RegionGetExtents(overwritten, &pending->savedBox);
        pending->saved = Save(data, stride, pending->savedBox);
    }
    RegionDestroy(overwritten);
    // Each pixel's old place is `rows` rows above it now: a move by `rows`.
    RegionSubtract(now, repainted);
    platform::gdi::MovePixelsInPlace(data, stride, now, POINT{0, rows});
    RegionDestroy(now);
    cairo_surface_mark_dirty(image);
    if (RegionIsEmpty(later)) {
        RegionDestroy(later);
        delete pending;
    } else {
        root->restore = pending;
    }
    return true;
}

void FinishScrolledImage(Window* top) {
    PendingRestore* pending = top->restore;
    if (!pending) return;
    top->restore = nullptr;
    cairo_surface_t* image = top->surface;
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    cairo_surface_flush(image);
    const cairo_rectangle_int_t& box = pending->savedBox;
    Region* fromSaved = RegionCreateRectangle(&box);
    RegionTranslate(fromSaved, 0, pending->rows);
    RegionIntersect(fromSaved, pending->area);
    Region* inPlace = RegionCopy(pending->area);
    RegionSubtract(inPlace, fromSaved);
    platform::gdi::MovePixelsInPlace(data, stride, inPlace, POINT{0, pending->rows});
    for (int i = 0; i < RegionNumRectangles(fromSaved); ++i) {
        cairo_rectangle_int_t r;
        RegionGetRectangle(fromSaved, i, &r);
        for (int y = r.y; y < r.y + r.height; ++y) {
            size_t at = static_cast<size_t>(y - pending->rows - box.y) * static_cast<size_t>(box.width) +
                        static_cast<size_t>(r.x - box.x);
            std::memcpy(Row(data, stride, y) + r.x, &pending->saved[at], static_cast<size_t>(r.width) * 4);
        }
    }
    cairo_surface_mark_dirty(image);
    RegionDestroy(inPlace);
    RegionDestroy(fromSaved);
    RegionDestroy(pending->area);
    delete pending;
}

void FinishScrolledImageIn(Window* top, const Region* area) {
    if (top->restore && area && Meets(area, top->restore->area)) FinishScrolledImage(top);
}

void DropScrolledImage(Window* top) {
    PendingRestore* pending = top->restore;
    if (!pending) return;
    top->restore = nullptr;
    RegionDestroy(pending->area);
    delete pending;
}

}  // namespace platform::user
