// Rectangle fills and raster operations: FillRect, FrameRect, PatBlt,
// InvertRect, DrawFocusRect, the scroll-bar dither, SetPixel and GetPixel.
#include "platform/gdi/raster.h"
#include "platform/gdi/surface_dc.h"

namespace platform::gdi {
namespace {

// Device coordinates (those a window DC on Windows has) of a logical point:
// brush patterns line up with them.
int DeviceX(const DeviceContext& dc, int x) { return x + dc.state.viewport.x; }
int DeviceY(const DeviceContext& dc, int y) { return y + dc.state.viewport.y; }

}  // namespace

void FillDither(HDC hdc, const RECT* rect, COLORREF a, COLORREF b) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !rect) return;
    PixelWriter writer(*dc);
    // The checkerboard follows the surface, not the rectangle, so a scroll
    // bar's track keeps its pattern still when the thumb moves over it.
    writer.Checkerboard(rect->left, rect->top, rect->right, rect->bottom, a, b);
}

}  // namespace platform::gdi

using namespace platform::gdi;

int WINAPI FillRect(HDC hdc, const RECT* rect, HBRUSH handle) {
    DeviceContext* dc = DcFromHandle(hdc);
    Brush* brush = BrushFromHandle(handle);
    if (!dc || !rect || !brush) return 0;
    if (!brush->hollow) PixelWriter(*dc).Rect(rect->left, rect->top, rect->right, rect->bottom, brush->colour);
    return 1;
}

int WINAPI FrameRect(HDC hdc, const RECT* rect, HBRUSH handle) {
    DeviceContext* dc = DcFromHandle(hdc);
    Brush* brush = BrushFromHandle(handle);
    if (!dc || !rect || !brush) return 0;
    const RECT& r = *rect;
    if (brush->hollow || r.right <= r.left || r.bottom <= r.top) return 1;
    PixelWriter writer(*dc);
    writer.Rect(r.left, r.top, r.right, r.top + 1, brush->colour);
    writer.Rect(r.left, r.bottom - 1, r.right, r.bottom, brush->colour);
    writer.Rect(r.left, r.top + 1, r.left + 1, r.bottom - 1, brush->colour);
    writer.Rect(r.right - 1, r.top + 1, r.right, r.bottom - 1, brush->colour);
    return 1;
}

BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    // Negative extents run left or up from x, y, as on Windows.
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    Brush* brush = dc->state.brush;
    PixelWriter writer(*dc);
    switch (rop) {
        case PATCOPY:
            if (!brush->hollow) writer.Rect(x, y, x + w, y + h, brush->colour);
            return TRUE;
        case PATINVERT:
            if (!brush->hollow) writer.Rect(x, y, x + w, y + h, brush->colour, RasterOp::kXor);
            return TRUE;
        case DSTINVERT:
            writer.Rect(x, y, x + w, y + h, 0, RasterOp::kInvert);
            return TRUE;
        default:
            return FALSE;
    }
}

BOOL WINAPI InvertRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !rect) return FALSE;
    PixelWriter(*dc).Rect(rect->left, rect->top, rect->right, rect->bottom, 0, RasterOp::kInvert);
    return TRUE;
}

// The dotted frame: every other pixel of the border inverted, so drawing it a
// second time takes it away again.
BOOL WINAPI DrawFocusRect(HDC hdc, const RECT* rect) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !rect) return FALSE;
    const RECT& r = *rect;
    if (r.right <= r.left || r.bottom <= r.top) return TRUE;
    PixelWriter writer(*dc);
    auto dot = [&](int x, int y) {
        if (((DeviceX(*dc, x) + DeviceY(*dc, y)) & 1) == 0) writer.Pixel(x, y, 0, RasterOp::kInvert);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.right - 1 > r.left) dot(r.right - 1, y);
    }
    return TRUE;
}

COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF colour) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return CLR_INVALID;
    PixelWriter writer(*dc);
    if (writer.Read(x, y) == CLR_INVALID) return CLR_INVALID;
    writer.Pixel(x, y, colour & 0xFFFFFF);
    return colour & 0xFFFFFF;
}

COLORREF WINAPI GetPixel(HDC hdc, int x, int y) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return CLR_INVALID;
    return PixelWriter(*dc).Read(x, y);
}
