// Mouse input from the backend: moves, buttons and the wheel, routed as
// Windows routes them when the event is taken from the queue (so a press that
// takes the capture already holds it for the moves queued behind it).
//
// A mouse message goes to the capture window, or else to the deepest visible,
// enabled window under the pointer (a disabled child leaves it to its parent;
// a disabled top-level window takes nothing and beeps on a press). A press on
// an inactive top-level window activates it first. The second press within
// the double-click time and distance on a window whose class has CS_DBLCLKS
// becomes a double click. The wheel goes to the window under the pointer.
#include "platform/user/input_mouse.h"

#include <cstdlib>

#include "platform/backend/backend.h"
#include "platform/user/focus.h"
#include "platform/user/geometry.h"
#include "platform/user/input_state.h"
#include "platform/user/nonclient.h"

namespace platform::user {
namespace {

struct LastPress {
    HWND hwnd = nullptr;
    int button = -1;
    DWORD time = 0;
    POINT at{};
};

LastPress g_lastPress;

constexpr int kButtonVk[] = {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON};
constexpr UINT kDownMsg[] = {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MBUTTONDOWN};
constexpr UINT kUpMsg[] = {WM_LBUTTONUP, WM_RBUTTONUP, WM_MBUTTONUP};
constexpr UINT kDoubleMsg[] = {WM_LBUTTONDBLCLK, WM_RBUTTONDBLCLK, WM_MBUTTONDBLCLK};

POINT ScreenPoint(const Window* top, int x, int y) { return POINT{top->clientRect.left + x, top->clientRect.top + y}; }

LPARAM ClientLParam(const Window* w, POINT screen) {
    POINT p = screen;
    ScreenToClient(w->handle, &p);
    return MAKELPARAM(WORD(short(p.x)), WORD(short(p.y)));
}

bool IsDoubleClick(const Window* w, int button, POINT screen, DWORD now) {
    if (!w->cls || !(w->cls->wc.style & CS_DBLCLKS)) return false;
    if (g_lastPress.hwnd != w->handle || g_lastPress.button != button) return false;
    if (now - g_lastPress.time > GetDoubleClickTime()) return false;
    return std::abs(screen.x - g_lastPress.at.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
           std::abs(screen.y - g_lastPress.at.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
}

// Which window takes a mouse event at a screen point, or nullptr.
Window* MouseTarget(Window* top, POINT screen, bool press) {
    if (Window* capture = CaptureWindow()) return capture;
    if (!(top->style & WS_VISIBLE) || top->showState == ShowState::kMinimized) return nullptr;
    if (top->style & WS_DISABLED) {
        if (press) CurrentBackend().Beep();
        return nullptr;
    }
    return ChildFromScreenPoint(top, screen);
}

void SetCursorOver(Window* w, WPARAM hit, UINT msg) {
    SendMessageW(w->handle, WM_SETCURSOR, WPARAM(w->handle), MAKELPARAM(hit, msg));
}

UINT NonClientMessage(UINT msg) {
    switch (msg) {
    case WM_MOUSEMOVE: return kNcMouseMove;
    case WM_LBUTTONDOWN: return kNcLButtonDown;
    case WM_LBUTTONUP: return kNcLButtonUp;
    case WM_LBUTTONDBLCLK: return kNcLButtonDblClk;
    default: return 0;  // the other buttons' non-client messages are not used
    }
}

// The message a mouse event becomes for the window it reaches: client
// coordinates inside the client area (or with the capture), else the
// non-client message with screen coordinates.
bool MessageFor(Window* w, UINT msg, WPARAM flags, POINT screen, MSG* out) {
    bool captured = CaptureWindow() == w;
    WPARAM hit = captured ? kHitClient : HitTest(w, screen);
    if (hit == kHitClient) {
        *out = MSG{w->handle, msg, flags, ClientLParam(w, screen), 0, {}};
        return true;
    }
    UINT nc = NonClientMessage(msg);
    if (!nc) return false;
    *out = MSG{w->handle, nc, hit, MAKELPARAM(WORD(short(screen.x)), WORD(short(screen.y))), 0, {}};
    return true;
}

int ButtonOf(UINT msg) {
    for (int b = 0; b < 3; ++b)
        if (msg == kDownMsg[b] || msg == kUpMsg[b]) return b;
    return -1;
}

}  // namespace

bool ResolveMouse(const RawInput& input, DWORD time, MSG* out) {
    Window* t = FromHandle(input.top);
    bool press = input.msg == WM_LBUTTONDOWN || input.msg == WM_RBUTTONDOWN || input.msg == WM_MBUTTONDOWN;
    Window* w = t ? MouseTarget(t, input.screen, press) : CaptureWindow();
    if (!w) return false;
    HWND h = w->handle;
    Window* root = RootOf(w);
    if (press && !CaptureWindow() && ActiveWindow() != root) Activate(root, WA_CLICKACTIVE);
    if (input.msg == WM_MOUSEMOVE && !CaptureWindow() && (w = FromHandle(h)))
        SetCursorOver(w, HitTest(w, input.screen), WM_MOUSEMOVE);
    if (!(w = FromHandle(h))) return false;
    UINT msg = input.msg;
    if (press) {
        int b = ButtonOf(msg);
        if (IsDoubleClick(w, b, input.screen, time)) {
            msg = kDoubleMsg[b];
            g_lastPress = LastPress{};  // a third press starts over
        } else {
            g_lastPress = LastPress{h, b, time, input.screen};
        }
    }
    return MessageFor(w, msg, input.wParam, input.screen, out);
}

bool ResolveWheel(const RawInput& input, MSG* out) {
    Window* t = FromHandle(input.top);
    if (!t || !(t->style & WS_VISIBLE) || (t->style & WS_DISABLED)) return false;
    Window* w = ChildFromScreenPoint(t, input.screen);
    *out = MSG{w->handle, WM_MOUSEWHEEL, input.wParam,
               MAKELPARAM(WORD(short(input.screen.x)), WORD(short(input.screen.y))), 0, {}};
    return true;
}

void ResetMouseState() { g_lastPress = LastPress{}; }

}  // namespace platform::user

namespace platform::input {

using namespace platform;
using namespace platform::user;

void MouseMove(HWND top, int x, int y) {
    Window* t = FromHandle(top);
    if (!t) return;
    POINT screen = ScreenPoint(t, x, y);
    SetCursorPosInternal(screen);
    PostInput(RawInput{RawInput::kMouse, top, screen, WM_MOUSEMOVE, MouseKeyFlags(), 0});
}

void MouseButtonEvent(HWND top, int x, int y, MouseButton button, bool down) {
    Window* t = FromHandle(top);
    int b = int(button);
    if (!t || b < 0 || b > 2) return;
    POINT screen = ScreenPoint(t, x, y);
    SetCursorPosInternal(screen);
    ApplyAsyncKey(kButtonVk[b], down);
    UINT msg = down ? kDownMsg[b] : kUpMsg[b];
    PostInput(RawInput{RawInput::kMouse, top, screen, msg, MouseKeyFlags(), 0}, KeyUpdate{kButtonVk[b], down});
}

void MouseWheel(HWND top, int x, int y, int delta) {
    Window* t = FromHandle(top);
    if (!t) return;
    POINT screen = ScreenPoint(t, x, y);
    WPARAM wParam = MAKEWPARAM(MouseKeyFlags(), WORD(short(delta)));
    PostInput(RawInput{RawInput::kWheel, top, screen, WM_MOUSEWHEEL, wParam, 0});
}

void MouseLeft(HWND) {
    // Nothing here tracks hovering; the next move finds the window again.
}

}  // namespace platform::input
