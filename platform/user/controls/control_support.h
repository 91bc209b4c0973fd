// What the standard controls share: their state behind the window's extra
// bytes, notifications to the parent, the colours a parent picks for a
// control, and small queries about the control's window.
#pragma once

#include <optional>
#include <string>

#include "platform/win32.h"

namespace platform::controls {

// Each control keeps one heap struct at GetWindowLongPtrW(hwnd, 0). It is made
// on WM_NCCREATE and freed on WM_NCDESTROY; messages that come before or after
// find no state and go to DefWindowProcW.
inline constexpr int kStateBytes = sizeof(void*);

template <typename State>
State* StateOf(HWND hwnd) {
    return reinterpret_cast<State*>(GetWindowLongPtrW(hwnd, 0));
}

// The state for a message to a control's window procedure: made on
// WM_NCCREATE, freed on WM_NCDESTROY (which then finds none, like every
// message after it).
template <typename State>
State* ControlState(HWND hwnd, UINT message) {
    if (message == WM_NCCREATE) {
        auto* state = new State();
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(state));
        return state;
    }
    if (message == WM_NCDESTROY) {
        delete StateOf<State>(hwnd);
        SetWindowLongPtrW(hwnd, 0, 0);
        return nullptr;
    }
    return StateOf<State>(hwnd);
}

// WM_PAINT for a control: paint(hdc) draws between BeginPaint and EndPaint.
template <typename Painter>
LRESULT PaintControl(HWND hwnd, Painter paint) {
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    if (hdc) paint(hdc);
    EndPaint(hwnd, &ps);
    return 0;
}

// The messages a button and a static answer alike: the font they keep, and a
// redraw when the text or the enabled state changes. The result, or nothing
// when the message is not one of them.
std::optional<LRESULT> LabelMessage(HWND hwnd, HFONT& font, UINT message, WPARAM wParam, LPARAM lParam);

// WM_COMMAND to the parent: the control's identifier and the code in wParam,
// the control in lParam.
void NotifyParent(HWND control, WORD code);

// Asks the parent for the control's colours with a WM_CTLCOLOR* message. The DC
// first gets the system defaults for that message (text, background colour,
// opaque mode), so a parent that only returns a brush, or a parent that does not
// answer at all, still leaves the DC ready; the brush falls back likewise.
HBRUSH AskParentForColours(HWND control, HDC hdc, UINT ctlColorMessage);

DWORD StyleOf(HWND hwnd);
bool HasFocus(HWND hwnd);
std::u16string WindowText(HWND hwnd);

// Selects a control's font into a DC for the lifetime of the object; a null
// font leaves the DC's own (the system font), as Windows does for a control
// that was never given one.
class SelectedFont {
public:
    SelectedFont(HDC hdc, HFONT font);
    ~SelectedFont();
    SelectedFont(const SelectedFont&) = delete;
    SelectedFont& operator=(const SelectedFont&) = delete;

private:
    HDC hdc_;
    HGDIOBJ previous_;
};

// A DC on a control's client area outside WM_PAINT (for drawing a state change
// at once, or for measuring text), released when the object ends.
class WindowDC {
public:
    explicit WindowDC(HWND hwnd) : hwnd_(hwnd), hdc_(GetDC(hwnd)) {}
    ~WindowDC() {
        if (hdc_) ReleaseDC(hwnd_, hdc_);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return hdc_; }

private:
    HWND hwnd_;
    HDC hdc_;
};

}  // namespace platform::controls
