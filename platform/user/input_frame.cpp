// The window operations the user does with a real window's frame, as the
// backend reports them: sizing, moving, minimising, maximising, restoring,
// closing, activation and lost pixels.
//
// Sizes and places the backend already shows are applied without echoing them
// back; only what the window manager does not accept (a size below the
// minimum) is synced to the backend.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/backend_link.h"
#include "platform/user/focus.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/geometry.h"
#include "platform/user/message_queue.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

void PostSysCommand(HWND top, WPARAM command) {
    Window* t = FromHandle(top);
    if (t && !t->parent) PostToQueue(top, WM_SYSCOMMAND, command, 0);
}

}  // namespace
}  // namespace platform::user

namespace platform::input {

using namespace platform;
using namespace platform::user;

void ClientResized(HWND top, int width, int height) {
    Window* t = FromHandle(top);
    if (!t || t->parent || t->showState == ShowState::kMinimized) return;
    MINMAXINFO limits = QueryMinMax(t);
    if (!(t = FromHandle(top))) return;
    RECT f = FrameInsets(t->style, t->exStyle);
    int outerW = std::clamp<int>(width + f.left + f.right, limits.ptMinTrackSize.x, limits.ptMaxTrackSize.x);
    int outerH = std::clamp<int>(height + f.top + f.bottom, limits.ptMinTrackSize.y, limits.ptMaxTrackSize.y);
    bool clamped = outerW != width + f.left + f.right || outerH != height + f.top + f.bottom;
    WINDOWPOS pos{top, nullptr, t->clientRect.left - f.left, t->clientRect.top - f.top, outerW, outerH,
                  SWP_NOZORDER | SWP_NOACTIVATE};
    {
        FromBackendScope scope;
        if (!ApplyWindowPos(t, pos)) return;
    }
    // The real window is told the size it may have when the limits cut it.
    if (clamped && (t = FromHandle(top))) SyncTop(t, kSyncGeometry);
}

void Moved(HWND top, int x, int y) {
    Window* t = FromHandle(top);
    if (!t || t->parent || t->showState == ShowState::kMinimized) return;
    RECT f = FrameInsets(t->style, t->exStyle);
    WINDOWPOS pos{top, nullptr, x - f.left, y - f.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE};
    FromBackendScope scope;
    ApplyWindowPos(t, pos);
}

void Minimized(HWND top) { PostSysCommand(top, SC_MINIMIZE); }
void Maximized(HWND top) { PostSysCommand(top, SC_MAXIMIZE); }
void Restored(HWND top) { PostSysCommand(top, SC_RESTORE); }

void CloseRequested(HWND top) {
    Window* t = FromHandle(top);
    // A window disabled by a modal popup cannot be closed under it.
    if (!t || (t->style & WS_DISABLED)) return;
    PostSysCommand(top, SC_CLOSE);
}

void Activated(HWND top, bool active) {
    Window* t = FromHandle(top);
    if (!t || t->parent) return;
    if (!active) {
        if (ActiveWindow() == t) {
            FromBackendScope scope;
            DeactivateApplication();
        }
        return;
    }
    // A window disabled under a modal popup hands the activation to the popup,
    // which the backend is then asked to raise.
    if (t->style & WS_DISABLED) {
        for (Window* other : TopLevels())
            if (other->owner == t && (other->style & WS_VISIBLE) && !(other->style & WS_DISABLED)) {
                Activate(other, WA_ACTIVE);
                return;
            }
        return;
    }
    FromBackendScope scope;
    ReactivateApplication(t);
}

void Exposed(HWND top) {
    Window* t = FromHandle(top);
    if (!t || t->parent) return;
    // Presented with whatever the events that came with it make the window
    // paint (a resize does), before the program waits again: one image, not
    // the old pixels first and the new ones after.
    MarkChangedRect(t, RECT{0, 0, Width(t->clientRect), Height(t->clientRect)});
}

}  // namespace platform::input
