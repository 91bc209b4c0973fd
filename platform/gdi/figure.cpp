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

void PaintRowParts(PixelWriter& writer, int y, std::pair<int, int> row, std::pair<int, int> hole, COLORREF colour) {
    if (hole.first >= hole.second) {
        writer.Span(y, row.first, row.second, colour);
        return;
    }
    writer.Span(y, row.first, hole.first, colour);
    writer.Span(y, hole.second, row.second, colour);
}

}  // namespace

Figure RoundedFigure(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight) {
    Figure figure;
    figure.top = top;
    int width = right - left, height = bottom - top;
    if (width <= 0 || height <= 0) return figure;
    cornerWidth = std::clamp(cornerWidth, 0, width);
    cornerHeight = std::clamp(cornerHeight, 0, height);
    bool square = cornerWidth < 2 || cornerHeight < 2;
    for (int row = 0; row < height; ++row) {
        int inset = square ? 0 : CornerInset(row, height, cornerWidth, cornerHeight);
        figure.rows.emplace_back(left + inset, right - inset);
    }
    return figure;
}

Figure Inset(const Figure& figure, int thickness) {
    Figure current = figure;
    for (int pass = 0; pass < thickness; ++pass) {
        Figure next;
        next.top = current.top;
        size_t count = current.rows.size();
        for (size_t i = 0; i < count; ++i) {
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
    // Wider pens sit on the figure's border, half outside it, as GDI centres them.
    int grow = outlined ? (pen.width - 1) / 2 : 0;
    Figure outer = RoundedFigure(left - grow, top - grow, right + grow, bottom + grow, cornerWidth + 2 * grow,
                                 cornerHeight + 2 * grow);
    Figure inner = outlined ? Inset(outer, pen.width) : outer;
    PixelWriter writer(dc);
    for (size_t i = 0; i < outer.rows.size(); ++i) {
        int y = outer.top + static_cast<int>(i);
        if (!brush.hollow) writer.Span(y, inner.rows[i].first, inner.rows[i].second, brush.colour);
        if (outlined) PaintRowParts(writer, y, outer.rows[i], inner.rows[i], pen.colour);
    }
}

}  // namespace platform::gdi
