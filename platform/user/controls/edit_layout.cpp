// Measuring and placing the edit control's line.
#include "platform/user/controls/edit_layout.h"

#include <algorithm>
#include <vector>

#include "platform/user/controls/edit_text.h"

namespace platform::controls {

// The control's font must already be selected into hdc, since the height comes from its metrics.
// In a box narrower than its margins right is raised to left, so the width is never negative.
EditLine LineOf(HWND hwnd, HDC hdc) {
    RECT client;
    GetClientRect(hwnd, &client);
    TEXTMETRICW metrics{};
    GetTextMetricsW(hdc, &metrics);
    EditLine line;
    line.left = client.left + kEditSideMargin;
    line.right = std::max(line.left, static_cast<int>(client.right) - kEditSideMargin);
    line.top = client.top + kEditTopMargin;
    line.height = metrics.tmHeight;
    return line;
}

int TextWidth(HDC hdc, std::u16string_view text) {
    if (text.empty() || !hdc) return 0;
    SIZE size{};
    GetTextExtentPoint32W(hdc, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// With a view of 100 and the caret at the end of 250 pixels, scroll becomes 151, which puts the
// caret on the last column. If the text then shrinks to 60, the final clamp brings scroll back to
// 0.
int ScrollToShow(int scroll, int caretX, int textWidth, int viewWidth) {
    if (viewWidth <= 0) return std::max(0, caretX);
    // The caret is one pixel wide and must stay inside the view.
    if (caretX < scroll) scroll = caretX;
    if (caretX > scroll + viewWidth - 1) scroll = caretX - viewWidth + 1;
    int mostUseful = std::max(0, textWidth - viewWidth + 1);
    return std::clamp(scroll, 0, mostUseful);
}

size_t NearestPosition(std::u16string_view text, int x, const std::function<int(size_t)>& widthBefore) {
    std::vector<size_t> bounds{0};
    for (size_t pos = 0; pos < text.size();) {
        pos = NextCharBoundary(text, pos);
        bounds.push_back(pos);
    }
    // The last boundary at or left of x, then whichever neighbour is nearer.
    size_t low = 0, high = bounds.size() - 1;
    if (x <= 0) return 0;
    if (x >= widthBefore(bounds[high])) return bounds[high];
    // Bisection relies on prefix widths growing with the position. It keeps low at or left of x
    // and high to the right of it.
    while (high - low > 1) {
        size_t middle = (low + high) / 2;
        if (widthBefore(bounds[middle]) <= x) {
            low = middle;
        } else {
            high = middle;
        }
    }
    int leftGap = x - widthBefore(bounds[low]);
    int rightGap = widthBefore(bounds[high]) - x;
    // A tie goes left: between boundaries at 10 and 20, x = 15 picks 10 and 16 picks 20.
    return rightGap < leftGap ? bounds[high] : bounds[low];
}

}  // namespace platform::controls
