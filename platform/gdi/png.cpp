// PNG reading and writing: icon resources decoded from memory, and parts of a
// window's image written as screenshots.
#include "platform/gdi/png.h"

#include <algorithm>
#include <cstring>

#include "platform/gdi/surface_dc.h"

namespace platform::gdi {
namespace {

// Carries PNG images between bytes, files and Cairo image surfaces. Decoding hands Cairo a
// callback whose cursor advances through the caller's bytes, so those bytes need to last only
// until the decode returns. Writing copies a clamped rectangle of a surface into a temporary
// opaque image and saves that.
struct PngReader {
    const unsigned char* data;
    size_t left;
};

// Cairo reads in pieces; running past the end means the PNG is cut short.
cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int length) {
    auto* reader = static_cast<PngReader*>(closure);
    if (length > reader->left) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, reader->data, length);
    reader->data += length;
    reader->left -= length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

cairo_surface_t* DecodePng(const unsigned char* data, size_t length) {
    if (!data) return nullptr;
    PngReader reader{data, length};
    cairo_surface_t* image = cairo_image_surface_create_from_png_stream(ReadPng, &reader);
    // Cairo reports failure through an error surface rather than a null pointer, so the failed
    // surface is still destroyed before nullptr is returned.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return nullptr;
    }
    return image;
}

bool WritePng(cairo_surface_t* surface, const RECT& area, const char* path) {
    if (!surface || !path) return false;
    int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
    // The area is cut to the surface: on one 100 wide, left -5 and right 20 give 0 and 20, and an
    // area wholly outside gives false.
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
