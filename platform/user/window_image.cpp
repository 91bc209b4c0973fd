// Adopting the backend's framebuffer as a top-level window's image.
#include "platform/user/window_image.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/copy_bits.h"
#include "platform/user/scrolled_image.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

// Marks the images that belong to the backend.
cairo_user_data_key_t g_backendImage;

bool IsBackendImage(cairo_surface_t* surface) {
    return surface && cairo_surface_get_user_data(surface, &g_backendImage) != nullptr;
}

void Adopt(Window* top, cairo_surface_t* image) {
    cairo_surface_reference(image);
    cairo_surface_set_user_data(image, &g_backendImage, image, nullptr);
    top->surface = image;
}

// A copy of the image that belongs to the layer.
cairo_surface_t* OwnCopy(cairo_surface_t* image) {
    cairo_surface_flush(image);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(image),
                                                       cairo_image_surface_get_height(image));
    cairo_t* cr = cairo_create(copy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, image, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

}  // namespace

void LeaveWindowImage(Window* top) {
    if (!IsBackendImage(top->surface)) return;
    EndCopyBatch();  // pending copies go into the image being left
    FinishScrolledImage(top);
    cairo_surface_t* own = OwnCopy(top->surface);
    cairo_surface_destroy(top->surface);
    top->surface = own;
}

bool UseWindowImage(Window* top, int width, int height) {
    Backend& backend = CurrentBackend();
    cairo_surface_t* current = top->surface;
    if (IsBackendImage(current) && backend.ImageIsCurrent(top->handle, current) &&
        cairo_image_surface_get_width(current) == width && cairo_image_surface_get_height(current) == height)
        return true;
    // A framebuffer that keeps its rows at another size needs nothing saved.
    bool keptInPlace = IsBackendImage(current) && backend.WindowImageKeepsPixels(top->handle);
    if (keptInPlace) {
        EndCopyBatch();
        FinishScrolledImage(top);
    } else {
        LeaveWindowImage(top);
    }
    cairo_surface_t* image = backend.WindowImage(top->handle, width, height);
    if (!image) {
        if (keptInPlace) LeaveWindowImage(top);
        return false;
    }
    // The screen keeps what was there: old pixels stay at the top left, the
    // rest is white. Each pixel is written once: a new framebuffer's first
    // touch of every page is what a resize costs most.
    cairo_t* cr = cairo_create(image);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    int keptWidth = 0, keptHeight = 0;
    if (top->surface) {
        keptWidth = std::min(width, cairo_image_surface_get_width(top->surface));
        keptHeight = std::min(height, cairo_image_surface_get_height(top->surface));
        if (!keptInPlace) {
            cairo_surface_flush(top->surface);
            cairo_set_source_surface(cr, top->surface, 0, 0);
            cairo_rectangle(cr, 0, 0, keptWidth, keptHeight);
            cairo_fill(cr);
        }
        // Kept in place, the old image's memory may be gone: it is only let go.
        cairo_surface_destroy(top->surface);
    }
    Adopt(top, image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_rectangle(cr, keptWidth, 0, width - keptWidth, keptHeight);
    cairo_rectangle(cr, 0, keptHeight, width, height - keptHeight);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(image);
    // A new framebuffer shows nothing yet.
    MarkChangedRect(top, RECT{0, 0, width, height});
    return true;
}

bool ScrollWindowImage(Window* top, int rows) {
    Backend& backend = CurrentBackend();
    cairo_surface_t* current = top->surface;
    if (!IsBackendImage(current) || !backend.ImageIsCurrent(top->handle, current)) return false;
    cairo_surface_flush(current);
    cairo_surface_t* image = backend.ScrolledWindowImage(top->handle, rows);
    if (!image) return false;
    // The old image's memory is the new one's: it is only let go.
    cairo_surface_destroy(current);
    Adopt(top, image);
    return true;
}

}  // namespace platform::user
