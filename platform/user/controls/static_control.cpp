// The "STATIC" window procedure and its painting. The brush the parent returns
// fills the whole control, so a label on a coloured window takes that colour;
// the text keeps the colour and background mode the parent set.
#include "platform/user/controls/static_control.h"

#include "platform/user/controls/control_support.h"

namespace platform::controls {

namespace {

constexpr DWORD kAlignmentMask = SS_CENTER | SS_RIGHT;

void Paint(HWND hwnd, HDC hdc, const StaticState& s) {
    HBRUSH background = AskParentForColours(hwnd, hdc, WM_CTLCOLORSTATIC);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, background);
    SelectedFont font(hdc, s.font);
    if (!IsWindowEnabled(hwnd)) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    std::u16string text = WindowText(hwnd);
    DrawTextW(hdc, text.c_str(), static_cast<int>(text.size()), &client, StaticTextFormat(StyleOf(hwnd)));
}

}  // namespace

UINT StaticTextFormat(DWORD style) {
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    switch (style & kAlignmentMask) {
    case SS_CENTER:
        format |= DT_CENTER;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT;
        break;
    default:
        format |= DT_LEFT;
        break;
    }
    if (style & SS_NOPREFIX) format |= DT_NOPREFIX;
    return format;
}

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    StaticState* s = ControlState<StaticState>(hwnd, message);
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (auto result = LabelMessage(hwnd, s->font, message, wParam, lParam)) return *result;
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the control with the parent's brush
    case WM_PAINT:
        return PaintControl(hwnd, [&](HDC hdc) { Paint(hwnd, hdc, *s); });
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls
