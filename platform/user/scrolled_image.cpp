// Scrolling a top-level's image by where it starts; see scrolled_image.h.
#include "platform/user/scrolled_image.h"

#include <algorithm>
#include <memory>

#include "platform/gdi/move_pixels.h"
#include "platform/gdi/surface_dc.h"
#include "platform/user/window_image.h"

namespace platform::user {
namespace {

bool Meets(const Region* a, const Region* b) {
    Region* common = RegionCopy(a);
    RegionIntersect(common, b);
    bool meets = !RegionIsEmpty(common);
    RegionDestroy(common);
    return meets;
}

// Takes over what a scroll of top's image has still to put back.
std::unique_ptr<PendingRestore> TakePending(Window* top) {
    std::unique_ptr<PendingRestore> pending(top->restore);
    top->restore = nullptr;
    return pending;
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
    auto pending = std::make_unique<PendingRestore>();
    pending->area = later;
    pending->rows = rows;
    // The old pixels of what waits that lie where the scroll is about to
    // repaint (or to put back at once) are saved first.
    Region* overwritten = RegionCopy(later);
    RegionTranslate(overwritten, 0, -rows);
    RegionIntersectRectangle(overwritten, &active);
    if (!RegionIsEmpty(overwritten)) {
        cairo_rectangle_int_t box;
        RegionGetExtents(overwritten, &box);
        pending->saved = platform::gdi::SavePixels(data, stride, box);
    }
    RegionDestroy(overwritten);
    // Each pixel's old place is `rows` rows above it now: a move by `rows`.
    RegionSubtract(now, repainted);
    platform::gdi::MovePixelsInPlace(data, stride, now, POINT{0, rows});
    RegionDestroy(now);
    cairo_surface_mark_dirty(image);
    if (!RegionIsEmpty(later)) root->restore = pending.release();
    return true;
}

void FinishScrolledImage(Window* top) {
    std::unique_ptr<PendingRestore> pending = TakePending(top);
    if (!pending) return;
    cairo_surface_t* image = top->surface;
    unsigned char* data = cairo_image_surface_get_data(image);
    int stride = cairo_image_surface_get_stride(image);
    cairo_surface_flush(image);
    Region* fromSaved = RegionCreateRectangle(&pending->saved.box);
    RegionTranslate(fromSaved, 0, pending->rows);
    RegionIntersect(fromSaved, pending->area);
    Region* inPlace = RegionCopy(pending->area);
    RegionSubtract(inPlace, fromSaved);
    platform::gdi::MovePixelsInPlace(data, stride, inPlace, POINT{0, pending->rows});
    platform::gdi::PutSavedPixels(data, stride, pending->saved, fromSaved, POINT{0, pending->rows});
    cairo_surface_mark_dirty(image);
    RegionDestroy(inPlace);
    RegionDestroy(fromSaved);
}

void FinishScrolledImageIn(Window* top, const Region* area) {
    if (top->restore && area && Meets(area, top->restore->area)) FinishScrolledImage(top);
}

void DropScrolledImage(Window* top) { TakePending(top); }

}  // namespace platform::user
