// ShowWindow with every show command: hiding, showing, minimising,
// maximising and restoring, each with the messages Windows sends.
//
// Minimising empties the client area (WM_SIZE with SIZE_MINIMIZED and 0 x 0)
// and parks the window rectangle where Windows parks it; restoring brings back
// the rectangle it had, so the restored WM_SIZE carries the previous size.
#include "platform/user/backend_link.h"
#include "platform/user/focus.h"
#include "platform/user/geometry.h"
#include "platform/user/show_window.h"
#include "platform/user/update_region.h"
#include "platform/user/window_pos.h"

namespace platform::user {
namespace {

// Turns a show command into a change of visibility, placement and activation. ShowWindow settles
// the command and hands it to one helper; Hide and Show leave the rectangle alone, while Minimize,
// Maximize and Restore go through PlaceTopLevel when the state changes. WM_SHOWWINDOW goes out
// first, then the position change, then activation. Messages sent on the way can destroy the
// window, so the helpers keep the handle and look the window up again before going on.
constexpr RECT kIconRect{-32000, -32000, -32000 + 160, -32000 + 28};

bool g_firstShowDefault = true;

// Start-up information counts for one call only; later calls give SW_SHOWNORMAL until
// ResetShowDefault. A start-up value of SW_SHOWDEFAULT is passed over, since it names no concrete
// command.
int ShowDefaultCommand() {
    if (!g_firstShowDefault) return SW_SHOWNORMAL;
    g_firstShowDefault = false;
    STARTUPINFOW info{};
    info.cb = sizeof info;
    GetStartupInfoW(&info);
    if ((info.dwFlags & STARTF_USESHOWWINDOW) && info.wShowWindow != SW_SHOWDEFAULT) return info.wShowWindow;
    return SW_SHOWNORMAL;
}

bool Visible(const Window* w) { return (w->style & WS_VISIBLE) != 0; }

void SendShowWindow(Window* w, bool show) {
    if (Visible(w) != show) SendMessageW(w->handle, WM_SHOWWINDOW, show, 0);
}

// State and style bits change before ApplyWindowPos, so code it runs already sees the new state.
// Both bits are cleared first, which leaves at most one set.
void PlaceTopLevel(Window* w, const RECT& r, ShowState state) {
    HWND h = w->handle;
    w->showState = state;
    w->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
    if (state == ShowState::kMinimized) w->style |= WS_MINIMIZE;
    if (state == ShowState::kMaximized) w->style |= WS_MAXIMIZE;
    WINDOWPOS pos{h, nullptr, r.left, r.top, Width(r), Height(r),
                  SWP_SHOWWINDOW | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED};
    ApplyWindowPos(w, pos);
    if ((w = FromHandle(h))) SyncTop(w, kSyncVisibility);
}

void Hide(Window* w) {
    HWND h = w->handle;
    SendShowWindow(w, false);
    // Stops for a window destroyed by the message, and for one that was hidden already, which got
    // no message.
    if (!(w = FromHandle(h)) || !Visible(w)) return;
    WINDOWPOS pos{h, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
    if (!ApplyWindowPos(w, pos) || !(w = FromHandle(h))) return;
    if (!w->parent && ActiveWindow() == w) ActivateOther(w);
}

void Show(Window* w, bool activate) {
    HWND h = w->handle;
    if (!Visible(w)) {
        SendShowWindow(w, true);
        if (!(w = FromHandle(h))) return;
        WINDOWPOS pos{h, nullptr, 0, 0, 0, 0, SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
        if (!ApplyWindowPos(w, pos) || !(w = FromHandle(h))) return;
    }
    if (activate && !w->parent) Activate(w, WA_ACTIVE);
}

void Minimize(Window* w, bool activate) {
    HWND h = w->handle;
    if (w->showState != ShowState::kMinimized) {
        // Recorded only on entering the minimised state: a second minimise would find kMinimized
        // here and lose the memory of having been maximised.
        w->restoreToMaximized = w->showState == ShowState::kMaximized;
        SendShowWindow(w, true);
        if (!(w = FromHandle(h))) return;
        PlaceTopLevel(w, kIconRect, ShowState::kMinimized);
        if (!(w = FromHandle(h))) return;
    }
    if (activate) {
        Activate(w, WA_ACTIVE);
    } else if (ActiveWindow() == w) {
        ActivateOther(w);
    }
}

void Maximize(Window* w) {
    HWND h = w->handle;
    if (w->showState != ShowState::kMaximized) {
        SendShowWindow(w, true);
        if (!(w = FromHandle(h))) return;
        MINMAXINFO limits = QueryMinMax(w);
        if (!(w = FromHandle(h))) return;
        // Position and size become edges: position (-4, -4) with size 1032 x 776 gives right 1028
        // and bottom 772.
        RECT r{limits.ptMaxPosition.x, limits.ptMaxPosition.y, limits.ptMaxPosition.x + limits.ptMaxSize.x,
               limits.ptMaxPosition.y + limits.ptMaxSize.y};
        PlaceTopLevel(w, r, ShowState::kMaximized);
        if (!(w = FromHandle(h))) return;
    }
    Activate(w, WA_ACTIVE);
}

void Restore(Window* w, bool activate, bool allowMaximized) {
    HWND h = w->handle;
    // Only SW_RESTORE allows the way back to maximised; SW_SHOWNORMAL on the same window goes to
    // normalRect. The flag needs no clearing, as it is read only while minimised and Minimize sets
    // it anew on entering that state.
    if (w->showState == ShowState::kMinimized && w->restoreToMaximized && allowMaximized) {
        Maximize(w);
        return;
    }
    if (w->showState != ShowState::kNormal) {
        SendShowWindow(w, true);
        if (!(w = FromHandle(h))) return;
        PlaceTopLevel(w, w->normalRect, ShowState::kNormal);
        if (!(w = FromHandle(h))) return;
    }
    Show(w, activate);
}

}  // namespace

void ResetShowDefault() { g_firstShowDefault = true; }

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI ShowWindow(HWND hwnd, int cmdShow) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // Read before messages can change the style or destroy the window; the result is the earlier
    // visibility, not success.
    BOOL wasVisible = (w->style & WS_VISIBLE) != 0;
    if (cmdShow == SW_SHOWDEFAULT) cmdShow = ShowDefaultCommand();
    if (w->parent && cmdShow != SW_HIDE) cmdShow = SW_SHOWNA;  // child windows are not minimised here
    switch (cmdShow) {
    case SW_HIDE: Hide(w); break;
    case SW_SHOWMINIMIZED: Minimize(w, true); break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: Minimize(w, false); break;
    case SW_SHOWMAXIMIZED: Maximize(w); break;
    case SW_SHOWNORMAL: Restore(w, true, false); break;
    case SW_RESTORE: Restore(w, true, true); break;
    case SW_SHOWNOACTIVATE: Restore(w, false, false); break;
    case SW_SHOWNA: Show(w, false); break;
    default: Show(w, true); break;
    }
    return wasVisible;
}
