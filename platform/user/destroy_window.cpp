// DestroyWindow: owned windows first, then WM_DESTROY from the window down
// through its children (all still alive while the parent handles it), then
// WM_NCDESTROY from the deepest child up. After WM_NCDESTROY no message
// reaches the window and its handle is invalid for the rest of the run.
#include <algorithm>

#include "platform/user/backend_link.h"
#include "platform/user/focus.h"
#include "platform/user/message_queue.h"
#include "platform/user/timers.h"
#include "platform/user/update_region.h"

namespace platform::user {
namespace {

std::vector<HWND> ChildHandles(const Window* w) {
    std::vector<HWND> handles;
    for (const Window* c : w->children) handles.push_back(c->handle);
    return handles;
}

void MarkDestroying(Window* w) {
    w->destroying = true;
    for (Window* c : w->children) MarkDestroying(c);
}

// The window disappears from the screen without the messages of hiding.
void HideForDestroy(Window* w) {
    if (!(w->style & WS_VISIBLE)) return;
    w->style &= ~WS_VISIBLE;
    if (!w->parent) return;
    cairo_rectangle_int_t r{w->windowRect.left, w->windowRect.top, Width(w->windowRect), Height(w->windowRect)};
    Region* region = RegionCreateRectangle(&r);
    InvalidateRegion(w->parent, region, true, Children::kAll);
    RegionDestroy(region);
}

void ReleaseInputFrom(Window* w) {
    HWND h = w->handle;
    if (ActiveWindow() == w) ActivateOther(w);
    if (!(w = FromHandle(h))) return;
    if (Window* focus = FocusWindow(); focus && IsDescendantOrSelf(w, focus)) {
        // A child's focus falls back to its parent when the top-level keeps it.
        bool toParent = w->parent && ActiveWindow() == RootOf(w) && !w->parent->destroying;
        SetFocus(toParent ? w->parent->handle : nullptr);
    }
    if (!(w = FromHandle(h))) return;
    if (Window* capture = CaptureWindow(); capture && IsDescendantOrSelf(w, capture)) ReleaseCapture();
}

void SendDestroy(HWND h) {
    if (!FromHandle(h)) return;
    SendMessageW(h, WM_DESTROY, 0, 0);
    Window* w = FromHandle(h);
    if (!w) return;
    for (HWND child : ChildHandles(w)) SendDestroy(child);
}

void Unlink(Window* w) {
    auto& siblings = w->parent ? w->parent->children : TopLevels();
    auto it = std::find(siblings.begin(), siblings.end(), w);
    if (it != siblings.end()) siblings.erase(it);
    for (Window* t : TopLevels())
        if (t->owner == w) t->owner = nullptr;
}

void SendNcDestroy(HWND h) {
    Window* w = FromHandle(h);
    if (!w) return;
    for (HWND child : ChildHandles(w)) SendNcDestroy(child);
    if (!(w = FromHandle(h))) return;
    SendMessageW(h, WM_NCDESTROY, 0, 0);
    if (!(w = FromHandle(h))) return;
    w->dead = true;
    ForgetInFocusState(w);
    KillTimersOf(h);
    DropMessagesFor(h);
    Unlink(w);
    if (!w->parent) DestroyOnBackend(w);
    Unregister(w);
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI DestroyWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (w->destroying) return TRUE;
    std::vector<HWND> owned;
    for (Window* t : TopLevels())
        if (t->owner == w) owned.push_back(t->handle);
    for (HWND o : owned) DestroyWindow(o);
    if (!(w = FromHandle(hwnd)) || w->destroying) return TRUE;

    MarkDestroying(w);
    HideForDestroy(w);
    ReleaseInputFrom(w);
    SendDestroy(hwnd);
    SendNcDestroy(hwnd);
    return TRUE;
}
