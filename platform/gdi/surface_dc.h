// Device contexts that draw into a top-level window's client image.
//
// The window manager owns one Cairo image surface per top-level window. For
// painting a window (or a child of it) it makes a DC whose logical origin is
// that window's client origin on the surface and whose clip is the window's
// visible part of the update region.
#pragma once

#include <cairo.h>

#include "platform/gdi/region.h"
#include "platform/win32.h"

namespace platform::gdi {

// origin: where logical (0, 0) lies on the surface. clip: the region, in surface
// coordinates, that drawing may touch; nullptr means the whole surface.
HDC CreateSurfaceDC(cairo_surface_t* surface, POINT origin, const Region* clip);
void DeleteSurfaceDC(HDC hdc);
// Whether a DC made on the surface is still open.
bool SurfaceHasDCs(cairo_surface_t* surface);

// The Cairo context behind a DC, for layer-internal drawing (frames, carets),
// already translated to the DC's origin and clipped.
cairo_t* CairoOf(HDC hdc);

// Where the DC may draw now (surface coordinates); nullptr for no DC.
const Region* SurfaceClipOf(HDC hdc);

// Fills rect with the classic 50% checkerboard of two colours (scroll-bar track).
void FillDither(HDC hdc, const RECT* rect, COLORREF a, COLORREF b);

// Writes a part of a surface (surface coordinates) as a PNG file.
bool WritePng(cairo_surface_t* surface, const RECT& area, const char* path);

}  // namespace platform::gdi
