// The "BUTTON" window procedure: presses, clicks, check state and messages.
//
// A press is tracked with the mouse captured, so the button sees the release
// wherever it happens and clicks only when it happens over the button; while
// the pointer is outside, the button is drawn up again. Every change of the
// pushed, checked or focus state is drawn at once (an owner-drawn button's
// parent gets a WM_DRAWITEM for each), so a parent sees the pressed look even
// when press and release come in one burst of input.
//
// BN_CLICKED goes out last in every path: the parent may destroy the button
// while handling it, so nothing touches the button's state afterwards.
#include "platform/user/controls/button.h"

#include "platform/user/controls/button_painter.h"
#include "platform/user/controls/control_support.h"

namespace platform::controls {

namespace {

bool IsCheckBox(HWND hwnd) { return KindOf(StyleOf(hwnd)) == ButtonKind::kCheckBox; }

// Owner-drawn, radio and user buttons always tell the parent about double
// clicks; the other kinds only with BS_NOTIFY.
bool SendsDoubleClicks(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_OWNERDRAW || type == BS_RADIOBUTTON || type == BS_USERBUTTON || (style & BS_NOTIFY);
}

void Redraw(HWND hwnd, const ButtonState* s, UINT action) {
    if (!IsWindowVisible(hwnd)) return;
    WindowDC dc(hwnd);
    if (dc.get()) PaintButton(hwnd, dc.get(), *s, action);
}

void SetPushed(HWND hwnd, ButtonState* s, bool pushed) {
    if (s->pushed == pushed) return;
    s->pushed = pushed;
    Redraw(hwnd, s, ODA_SELECT);
}

bool PointerInside(HWND hwnd, LPARAM lParam) {
    RECT client;
    GetClientRect(hwnd, &client);
    return PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

// A completed click: an auto check box flips first, then the parent hears of it.
void Click(HWND hwnd, ButtonState* s) {
    if ((StyleOf(hwnd) & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
        s->check = s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
        Redraw(hwnd, s, ODA_SELECT);
    }
    NotifyParent(hwnd, BN_CLICKED);
}

void StopTracking(HWND hwnd, ButtonState* s) {
    if (!s->tracking) return;
    s->tracking = false;
    if (GetCapture() == hwnd) ReleaseCapture();
    SetPushed(hwnd, s, false);
}

void OnPress(HWND hwnd, ButtonState* s) {
    if (!HasFocus(hwnd)) SetFocus(hwnd);
    SetCapture(hwnd);
    s->tracking = true;
    s->spaceDown = false;
    SetPushed(hwnd, s, true);
}

LRESULT OnDoubleClick(HWND hwnd, ButtonState* s) {
    if (SendsDoubleClicks(StyleOf(hwnd))) {
        NotifyParent(hwnd, BN_DOUBLECLICKED);
        if (!kDoubleClickAlsoPresses) return 0;
        s = StateOf<ButtonState>(hwnd);  // the parent may have destroyed us
        if (!s) return 0;
    }
    OnPress(hwnd, s);
    return 0;
}

LRESULT OnRelease(HWND hwnd, ButtonState* s, LPARAM lParam) {
    if (!s->tracking) return 0;
    bool inside = PointerInside(hwnd, lParam);
    StopTracking(hwnd, s);
    if (inside) Click(hwnd, s);
    return 0;
}

void OnFocusChange(HWND hwnd, ButtonState* s, bool gained) {
    if (!gained) {
        s->spaceDown = false;
        StopTracking(hwnd, s);
        SetPushed(hwnd, s, false);
    }
    Redraw(hwnd, s, ODA_FOCUS);
    if (StyleOf(hwnd) & BS_NOTIFY) NotifyParent(hwnd, gained ? BN_SETFOCUS : BN_KILLFOCUS);
}

LRESULT OnKey(HWND hwnd, ButtonState* s, UINT message, WPARAM vk) {
    if (vk != VK_SPACE) return DefWindowProcW(hwnd, message, vk, 0);
    if (message == WM_KEYDOWN) {
        if (!s->tracking && !s->spaceDown) {
            s->spaceDown = true;
            SetPushed(hwnd, s, true);
        }
    } else if (s->spaceDown) {
        s->spaceDown = false;
        SetPushed(hwnd, s, false);
        Click(hwnd, s);
    }
    return 0;
}

LRESULT OnSetCheck(HWND hwnd, ButtonState* s, WPARAM check) {
    if (!IsCheckBox(hwnd)) return 0;
    UINT value = check == BST_CHECKED ? BST_CHECKED : BST_UNCHECKED;
    if (value != s->check) {
        s->check = value;
        Redraw(hwnd, s, ODA_SELECT);
    }
    return 0;
}

LRESULT OnSetStyle(HWND hwnd, WPARAM style, LPARAM redraw) {
    DWORD windowPart = StyleOf(hwnd) & 0xFFFF0000u;
    SetWindowLongW(hwnd, GWL_STYLE, static_cast<LONG>(windowPart | (style & 0xFFFFu)));
    if (LOWORD(redraw)) InvalidateRect(hwnd, nullptr, TRUE);
    return 0;
}

LRESULT DialogCode(HWND hwnd) {
    DWORD type = StyleOf(hwnd) & BS_TYPEMASK;
    if (type == BS_DEFPUSHBUTTON) return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    if (type == BS_PUSHBUTTON) return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    return DLGC_BUTTON;
}

}  // namespace

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    ButtonState* s = ControlState<ButtonState>(hwnd, message);
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    if (auto result = LabelMessage(hwnd, s->font, message, wParam, lParam)) return *result;
    switch (message) {
    case WM_LBUTTONDOWN:
        OnPress(hwnd, s);
        return 0;
    case WM_LBUTTONDBLCLK:
        return OnDoubleClick(hwnd, s);
    case WM_MOUSEMOVE:
        if (s->tracking) SetPushed(hwnd, s, PointerInside(hwnd, lParam));
        return 0;
    case WM_LBUTTONUP:
        return OnRelease(hwnd, s, lParam);
    case WM_CAPTURECHANGED:
        if (s->tracking && reinterpret_cast<HWND>(lParam) != hwnd) {
            s->tracking = false;
            SetPushed(hwnd, s, false);
        }
        return 0;
    case WM_CANCELMODE:
        s->spaceDown = false;
        StopTracking(hwnd, s);
        SetPushed(hwnd, s, false);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocusChange(hwnd, s, message == WM_SETFOCUS);
        return 0;
    case WM_KEYDOWN:
    case WM_KEYUP:
        return OnKey(hwnd, s, message, wParam);
    case BM_GETCHECK:
        return IsCheckBox(hwnd) ? s->check : BST_UNCHECKED;
    case BM_SETCHECK:
        return OnSetCheck(hwnd, s, wParam);
    case BM_GETSTATE:
        return (IsCheckBox(hwnd) ? s->check : 0) | (s->pushed ? BST_PUSHED : 0) | (HasFocus(hwnd) ? BST_FOCUS : 0);
    case BM_SETSTATE:
        SetPushed(hwnd, s, wParam != 0);
        return 0;
    case BM_SETSTYLE:
        return OnSetStyle(hwnd, wParam, lParam);
    case BM_CLICK:
        Click(hwnd, s);
        return 0;
    case WM_GETDLGCODE:
        return DialogCode(hwnd);
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        return PaintControl(hwnd, [&](HDC hdc) { PaintButton(hwnd, hdc, *s, ODA_DRAWENTIRE); });
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls
