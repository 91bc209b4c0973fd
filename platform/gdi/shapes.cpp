// The GDI shape calls: Rectangle, RoundRect, Ellipse, Polygon, MoveToEx and
// LineTo, aliased as GDI draws them.
//
// Styled pens (PS_DOT, PS_DASH) are honoured on lines; closed figures draw
// their outline solid.
#include <algorithm>
#include <cmath>

#include "platform/gdi/figure.h"
#include "platform/gdi/raster.h"

namespace platform::gdi {
namespace {

// Windows' cosmetic pen patterns, in pixels on and off.
bool PatternOn(int style, int step) {
    switch (style) {
        case PS_DOT: return step % 6 < 3;
        case PS_DASH: return step % 24 < 18;
        default: return true;
    }
}

// Stamps a square of the pen's width at one step of a line. In a pattern's gap the square takes
// the background colour if the mode is OPAQUE; otherwise the pixels stay as they were.
void PlotPen(PixelWriter& writer, const DeviceContext& dc, int x, int y, int step) {
    const Pen& pen = *dc.state.pen;
    // A pen 3 wide reaches one pixel to either side of x; a pen 2 wide starts at x itself, so even
    // widths lean right and down.
    int half = (pen.width - 1) / 2;
    if (PatternOn(pen.style, step)) {
        writer.Rect(x - half, y - half, x - half + pen.width, y - half + pen.width, pen.colour);
    } else if (dc.state.bkMode == OPAQUE) {
        writer.Rect(x - half, y - half, x - half + pen.width, y - half + pen.width, dc.state.bkColour);
    }
}

// A line from (x0, y0) towards (x1, y1), the end point itself left out so that
// joined segments do not draw their shared corner twice.
void DrawLine(DeviceContext& dc, PixelWriter& writer, int x0, int y0, int x1, int y1) {
    if (dc.state.pen->style == PS_NULL) return;
    // Bresenham's algorithm, with dy kept negative so that one error term serves all directions.
    // From (0, 0) to (3, 1) the error starts at 2 and the pixels are (0, 0), (1, 0) and (2, 1).
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    for (int step = 0; x0 != x1 || y0 != y1; ++step) {
        PlotPen(writer, dc, x0, y0, step);
        // Taken before either update, so both tests judge the same error and a diagonal step can
        // move x and y together.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x0 += sx;
        }
        if (twice <= dx) {
            error += dx;
            y0 += sy;
        }
    }
}

// Even-odd fill of the polygon: the pixels whose centres lie inside.
void FillPolygon(PixelWriter& writer, const POINT* points, int count, COLORREF colour) {
    int top = points[0].y, bottom = points[0].y;
    for (int i = 1; i < count; ++i) {
        top = std::min<int>(top, points[i].y);
        bottom = std::max<int>(bottom, points[i].y);
    }
    std::vector<double> crossings;
    for (int y = top; y < bottom; ++y) {
        // Vertices are whole numbers, so a row's centre never meets one. Horizontal edges fail the
        // test below, which also keeps its division from zero, and a closed outline gives an even
        // number of crossings.
        double cy = y + 0.5;
        crossings.clear();
        for (int i = 0; i < count; ++i) {
            const POINT& a = points[i];
            const POINT& b = points[(i + 1) % count];
            if ((a.y <= cy) == (b.y <= cy)) continue;
            crossings.push_back(a.x + (cy - a.y) * (b.x - a.x) / double(b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            // The first pixel whose centre is at or right of the crossing: 2.5 gives 2, 2.6 gives
            // 3.
            int from = static_cast<int>(std::ceil(crossings[i] - 0.5));
            int to = static_cast<int>(std::ceil(crossings[i + 1] - 0.5));
            writer.Span(y, from, to, colour);
        }
    }
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    DrawFigure(*dc, left, top, right, bottom, 0, 0);
    return TRUE;
}

BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    DrawFigure(*dc, left, top, right, bottom, std::abs(width), std::abs(height));
    return TRUE;
}

BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    // An ellipse is a rounded rectangle whose corners are as large as its box: 10, 10, 50, 30
    // gives corners of 40 by 20.
    DrawFigure(*dc, left, top, right, bottom, std::abs(right - left), std::abs(bottom - top));
    return TRUE;
}

BOOL WINAPI Polygon(HDC hdc, const POINT* points, int count) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !points || count < 2) return FALSE;
    PixelWriter writer(*dc);
    // Filled first, so that the outline lies on top.
    if (!dc->state.brush->hollow) FillPolygon(writer, points, count, dc->state.brush->colour);
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        // The last point joins back to the first. Each edge omits its end point, which the next
        // edge draws as its start.
        const POINT& b = points[(i + 1) % count];
        DrawLine(*dc, writer, a.x, a.y, b.x, b.y);
    }
    return TRUE;
}

BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.position;
    dc->state.position = POINT{x, y};
    return TRUE;
}

BOOL WINAPI LineTo(HDC hdc, int x, int y) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    PixelWriter writer(*dc);
    // The end point is left undrawn but becomes the position, so a following LineTo starts by
    // drawing it. The position moves even with a PS_NULL pen.
    DrawLine(*dc, writer, dc->state.position.x, dc->state.position.y, x, y);
    dc->state.position = POINT{x, y};
    return TRUE;
}
