// Where an edit control's text sits: the line inside the margins, text widths
// measured with the control's font (the very measurement painting uses, so the
// caret stands exactly at the glyph edges), the horizontal scroll that keeps
// the caret in view, and the character position nearest a point.
#pragma once

#include <functional>
#include <string_view>

#include "platform/user/controls/control_support.h"
#include "platform/win32.h"

namespace platform::controls {

// The classic single-line edit draws its one line at the top of the client
// area, a little in from the sides.
inline constexpr int kEditSideMargin = 2;
inline constexpr int kEditTopMargin = 1;

// The text line in client coordinates: left and right bound the visible text.
struct EditLine {
    int left = 0;
    int right = 0;
    int top = 0;
    int height = 0;
    int Width() const { return right - left; }
};

EditLine LineOf(HWND hwnd, HDC hdc);  // hdc with the control's font selected
int TextWidth(HDC hdc, std::u16string_view text);

// The scroll offset (pixels hidden at the left) after the caret moved or the
// text changed: the least movement that shows the caret, and no blank space
// left at the right while text is hidden at the left.
int ScrollToShow(int scroll, int caretX, int textWidth, int viewWidth);

// The boundary position whose offset from the start of the text is nearest x;
// widthBefore(n) is the width of the first n units. Widths grow with n, so
// this takes a logarithmic number of measurements.
size_t NearestPosition(std::u16string_view text, int x, const std::function<int(size_t)>& widthBefore);

// A DC on the control with its font selected, for measuring outside WM_PAINT.
class EditMeasure {
public:
    EditMeasure(HWND hwnd, HFONT font) : hwnd_(hwnd), dc_(hwnd), font_(dc_.get(), font) {}
    int Width(std::u16string_view text) const { return TextWidth(dc_.get(), text); }
    EditLine Line() const { return LineOf(hwnd_, dc_.get()); }

private:
    HWND hwnd_;
    WindowDC dc_;
    SelectedFont font_;
};

}  // namespace platform::controls
