// Pixel outlines of GDI's closed figures (Rectangle, RoundRect, Ellipse) as
// rows of spans, and the drawing of a figure with the DC's pen and brush.
//
// A figure from (left, top) to (right, bottom) covers the pixels left..right-1
// and top..bottom-1. The pen's outline is the figure's own border pixels, so it
// stays inside the bounding box; the brush fills what is inside the outline.
// With the null pen the figure is one pixel narrower and shorter, and all of
// it is filled, as on Windows.
#pragma once

#include <climits>
#include <vector>

#include "platform/gdi/dc.h"

namespace platform::gdi {

// Some rows of a figure, or all of them: a drawing works out only the rows
// its clip reaches.
struct Figure {
    int top = 0;                            // the first row held
    std::vector<std::pair<int, int>> rows;  // [left, right) for each row from top
    // Whether rows of the figure lie above or below those held.
    bool cutAbove = false, cutBelow = false;
};

// A rectangle with corners rounded by an ellipse of cornerWidth x cornerHeight
// (0 gives square corners; the whole box gives an ellipse): the rows from
// `from` to `to` (exclusive) of it, or all.
Figure RoundedFigure(int left, int top, int right, int bottom, int cornerWidth, int cornerHeight, int from = INT_MIN,
                     int to = INT_MAX);
// The figure without its border of the given thickness (4-neighbour erosion).
// Where it was cut, `thickness` rows fewer are held: their neighbours outside
// are not known.
Figure Inset(const Figure& figure, int thickness);

void DrawFigure(DeviceContext& dc, int left, int top, int right, int bottom, int cornerWidth, int cornerHeight);

}  // namespace platform::gdi
