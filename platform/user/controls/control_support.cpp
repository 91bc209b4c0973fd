// Notifications, parent colours and window queries shared by the controls.
#include "platform/user/controls/control_support.h"

namespace platform::controls {

void NotifyParent(HWND control, WORD code) {
    HWND parent = GetParent(control);
    if (!parent) return;
    WORD id = static_cast<WORD>(GetDlgCtrlID(control));
    SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control));
}

HBRUSH AskParentForColours(HWND control, HDC hdc, UINT ctlColorMessage) {
    // An edit's interior is window-coloured; everything else sits on the face.
    int background = ctlColorMessage == WM_CTLCOLOREDIT ? COLOR_WINDOW : COLOR_BTNFACE;
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(background));
    SetBkMode(hdc, OPAQUE);
    HBRUSH brush = nullptr;
    if (HWND parent = GetParent(control)) {
        brush = reinterpret_cast<HBRUSH>(
            SendMessageW(parent, ctlColorMessage, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(control)));
    }
    return brush ? brush : GetSysColorBrush(background);
}

std::optional<LRESULT> LabelMessage(HWND hwnd, HFONT& font, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFONT:
        font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(font);
    case WM_SETTEXT: {
        LRESULT result = DefWindowProcW(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    default:
        return std::nullopt;
    }
}

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)); }

bool HasFocus(HWND hwnd) { return GetFocus() == hwnd; }

std::u16string WindowText(HWND hwnd) {
    int length = GetWindowTextLengthW(hwnd);
    if (length <= 0) return {};
    // Read straight into the string: the copy writes its NUL over the one the
    // string keeps, and the painters call this on every paint.
    std::u16string text(static_cast<size_t>(length), u'\0');
    int copied = GetWindowTextW(hwnd, text.data(), length + 1);
    text.resize(static_cast<size_t>(copied > 0 ? copied : 0));
    return text;
}

SelectedFont::SelectedFont(HDC hdc, HFONT font)
    : hdc_(hdc), previous_(font ? SelectObject(hdc, font) : nullptr) {}

SelectedFont::~SelectedFont() {
    if (previous_) SelectObject(hdc_, previous_);
}

}  // namespace platform::controls
