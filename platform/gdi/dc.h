// The device context behind an HDC: where it draws, its clip and its state.
//
// Coordinates: a DC's logical point (x, y) lies on the surface at
// (x + origin.x + viewport.x, y + origin.y + viewport.y); origin is fixed at
// creation (the window's client origin), viewport is SetViewportOrgEx's. The
// clip region is kept in surface coordinates, as Windows keeps it in device
// coordinates, so moving the viewport later does not move the clip.
#pragma once

#include <cairo.h>

#include <vector>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/region.h"
#include "platform/win32.h"

namespace platform::gdi {

struct DcState {
    Brush* brush = nullptr;
    Pen* pen = nullptr;
    Font* font = nullptr;
    COLORREF textColour = RGB(0, 0, 0);
    COLORREF bkColour = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    POINT position{0, 0};
    POINT viewport{0, 0};
    Region* clip = nullptr;  // surface coordinates, already within the surface
};

struct DeviceContext {
    cairo_surface_t* surface = nullptr;
    cairo_t* cairo = nullptr;  // made by SyncCairo when first needed
    POINT origin{0, 0};
    DcState state;
    std::vector<DcState> saved;  // SaveDC stack, oldest first
};

DeviceContext* DcFromHandle(HDC hdc);

// Logical to surface coordinates.
inline int SurfaceX(const DeviceContext& dc, int x) { return x + dc.origin.x + dc.state.viewport.x; }
inline int SurfaceY(const DeviceContext& dc, int y) { return y + dc.origin.y + dc.state.viewport.y; }

// Puts the DC's translation and clip on its Cairo context (after anyone may have
// changed them) and returns it.
cairo_t* SyncCairo(DeviceContext& dc);

// Pixel values of the ARGB32 surface: opaque, premultiplication is moot.
inline uint32_t PixelOf(COLORREF c) {
    return 0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) | GetBValue(c);
}
inline COLORREF ColourOf(uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

}  // namespace platform::gdi
