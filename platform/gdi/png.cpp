// WritePng: a part of a window's image as a PNG file (screenshots, test output).
#include "platform/gdi/surface_dc.h"

#include <algorithm>

namespace platform::gdi {

bool WritePng(cairo_surface_t* surface, const RECT& area, const char* path) {
    if (!surface || !path) return false;
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    int left = std::max<int>(0, area.left), top = std::max<int>(0, area.top);
    int right = std::min<int>(width, area.right), bottom = std::min<int>(height, area.bottom);
    if (right <= left || bottom <= top) return false;
    cairo_surface_flush(surface);
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_RGB24, right - left, bottom - top);
    cairo_t* cr = cairo_create(part);
    cairo_set_source_surface(cr, surface, -left, -top);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    bool ok = cairo_surface_write_to_png(part, path) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(part);
    return ok;
}

}  // namespace platform::gdi
