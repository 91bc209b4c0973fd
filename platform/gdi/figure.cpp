// Rasterising the rounded figures: pixel centres inside the corner ellipses.
#include "platform/gdi/figure.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/raster.h"

namespace platform::gdi {
namespace {

// How far a row of a corner ellipse starts from the box edge: the first pixel
// whose centre lies inside the ellipse.
int CornerInset(int row, int height, int cornerWidth, int cornerHeight) {
    double centre = row + 0.5;
    double a = cornerWidth / 2.0, b = cornerHeight / 2.0, dy = 0;
    if (centre < b) dy = b - centre;
    else if (centre > height - b) dy = centre - (height - b);
    if (dy <= 0) return 0;
    double dx = a * std::sqrt(std::max(0.0, 1.0 - (dy / b) * (dy / b)));
    return static_cast<int>(std::ceil(a - dx - 0.5));
}

void Normalise(int& left, int& top, int& right, int& bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
}

// Rows [top, bottom) alike: `row` less `hole`.
void PaintRowParts(PixelWriter& writer, int top, int bottom, std::pair<int, int> row, std::pair<int, int> hole,
                   COLORREF colour) {
    if (hole.first >= hole.second) {
        writer.Rect(row.first, top, row.second, bottom, colour);
        return;
    }
    writer.Rect(row.first, top, hole.first, bottom, colour);
    writer.Rect(hole.second, top, row.second, bottom, colour);
}

}  // namespace

Figure RoundedFigure(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight, int from, int to) {
    Figure figure;
    int width = right - left, height = bottom - top;
    from = std::max(from, top);
    to = std::min(to, bottom);
    figure.top = from;
    if (width <= 0 || height <= 0 || from >= to) return figure;
    figure.cutAbove = from > top;
    figure.cutBelow = to < bottom;
    cornerWidth = std::clamp(cornerWidth, 0, width);
    cornerHeight = std::clamp(cornerHeight, 0, height);
    bool square = cornerWidth < 2 || cornerHeight < 2;
    figure.rows.reserve(static_cast<size_t>(to - from));
    for (int row = from - top; row < to - top; ++row) {
        int inset = square ? 0 : CornerInset(row, height, cornerWidth, cornerHeight);
        figure.rows.emplace_back(left + inset, right - inset);
    }
    return figure;
}

Figure Inset(const Figure& figure, int thickness) {
    Figure current = figure;
    for (int pass = 0; pass < thickness; ++pass) {
        Figure next;
        next.cutAbove = current.cutAbove;
        next.cutBelow = current.cutBelow;
        // A row at a cut has an unknown neighbour: it is not held any more.
        size_t first = current.cutAbove ? 1 : 0;
        size_t count = current.rows.size();
        size_t end = current.cutBelow && count > 0 ? count - 1 : count;
        next.top = current.top + static_cast<int>(first);
        if (first < end) next.rows.reserve(end - first);
        for (size_t i = first; i < end; ++i) {
            auto [l, r] = current.rows[i];
            if (i == 0 || i + 1 == count) {
                next.rows.emplace_back(l, l);
                continue;
            }
            int left = std::max({l + 1, current.rows[i - 1].first, current.rows[i + 1].first});
            int right = std::min({r - 1, current.rows[i - 1].second, current.rows[i + 1].second});
            next.rows.emplace_back(left, std::max(left, right));
        }
        current = std::move(next);
    }
    return current;
}

void DrawFigure(DeviceContext& dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    Normalise(left, top, right, bottom);
    const Pen& pen = *dc.state.pen;
    const Brush& brush = *dc.state.brush;
    bool outlined = pen.style != PS_NULL;
    if (!outlined) {
        --right;
        --bottom;
    }
    PixelWriter writer(dc);
    auto [clipTop, clipBottom] = writer.ClipRows();
    if (clipTop >= clipBottom) return;
    // Wider pens sit on the figure's border, half outside it, as GDI centres them.
    int grow = outlined ? (pen.width - 1) / 2 : 0;
    int thickness = outlined ? pen.width : 0;
    // The outline's inner edge at a row depends on the rows up to `thickness` away.
    Figure outer = RoundedFigure(left - grow, top - grow, right + grow, bottom + grow, cornerWidth + 2 * grow,
                                 cornerHeight + 2 * grow, clipTop - thickness, clipBottom + thickness);
    // Filled and outlined in one colour (a shape with no visible border):
    // the inside and the outline of a row make up its whole span.
    bool oneColour = outlined && !brush.hollow && brush.colour == pen.colour;
    Figure inner = outlined && !oneColour ? Inset(outer, thickness) : outer;
    int from = std::max(clipTop, inner.top);
    int to = std::min(clipBottom, inner.top + static_cast<int>(inner.rows.size()));
    auto inAt = [&](int y) { return inner.rows[static_cast<size_t>(y - inner.top)]; };
    auto outAt = [&](int y) { return outer.rows[static_cast<size_t>(y - outer.top)]; };
    // Rows alike (all of a figure's rows between its corners) are painted as one
    // block; fill and outline never share a pixel, so the order is free.
    for (int y = from, next; y < to; y = next) {
        auto in = inAt(y), out = outAt(y);
        for (next = y + 1; next < to && inAt(next) == in && outAt(next) == out;) ++next;
        if (oneColour) {
            writer.Rect(out.first, y, out.second, next, pen.colour);
            continue;
        }
        if (!brush.hollow) writer.Rect(in.first, y, in.second, next, brush.colour);
        if (outlined) PaintRowParts(writer, y, next, out, in, pen.colour);
    }
}

}  // namespace platform::gdi
