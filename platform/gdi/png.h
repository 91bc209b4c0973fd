// PNG images in and out of Cairo image surfaces, for the parts of the layer
// that read the icon resources (window icons, screenshot captions) and write
// screenshots.
#pragma once

#include <cairo.h>

#include <cstddef>

namespace platform::gdi {

// Decodes PNG bytes held in memory into a new image surface (premultiplied
// ARGB32, or RGB24 for an opaque image); nullptr when the bytes are not a
// whole PNG. The caller destroys the surface.
cairo_surface_t* DecodePng(const unsigned char* data, size_t length);

}  // namespace platform::gdi
