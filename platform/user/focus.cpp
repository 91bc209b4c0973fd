// Activation, keyboard focus, mouse capture and enabling windows.
//
// One top-level window is active; the focus is that window or one inside it.
// A disabled window and everything inside it take no input, so disabling
// takes the focus and the capture away from it.
#include <algorithm>

#include "platform/user/backend_link.h"
#include "platform/user/focus.h"

namespace platform::user {
namespace {

// These pointers do not own their windows; ForgetInFocusState clears them during destruction.
// Sending a message can run code that destroys windows or calls back into these functions, so
// state is changed before the messages about it go out, and handles are looked up again
// afterwards.
Window* g_active = nullptr;
Window* g_focus = nullptr;
Window* g_capture = nullptr;
Window* g_focusTarget = nullptr;  // SetFocus is activating this window's top-level
// Kept as a handle because the window may be destroyed meanwhile and ForgetInFocusState does not
// clear it.
HWND g_suspendedFocus = nullptr;  // the focus while another application is active

HWND HandleOf(const Window* w) { return w ? w->handle : nullptr; }

// Brings a top-level window to the front, its owned windows staying above it.
void BringToFront(Window* top) {
    // The front of the list is the top of the z-order, and top must already be in it.
    auto& list = TopLevels();
    list.erase(std::find(list.begin(), list.end(), top));
    list.insert(list.begin(), top);
    // Collected first, because the moves below would invalidate iterators into the list.
    std::vector<Window*> owned;
    for (Window* t : list)
        if (t->owner == top) owned.push_back(t);
    // Going backwards keeps the owned windows in their order: with P in front and o1 before o2
    // behind it, o2 moves first, then o1, giving o1, o2, P.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
        list.erase(std::find(list.begin(), list.end(), *it));
        list.insert(list.begin(), *it);
    }
}

// Callers change g_active first, so handlers of these messages already see the new active window,
// or none.
void Deactivate(Window* old, Window* next) {
    if (!old || !FromHandle(old->handle)) return;
    HWND h = old->handle;
    SendMessageW(h, WM_NCACTIVATE, FALSE, 0);
    if (FromHandle(h)) SendMessageW(h, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(HandleOf(next)));
}

// The focus lives in the active window; anything else loses it.
void DropFocusOutside(Window* active) {
    if (g_focus && (!active || !IsDescendantOrSelf(active, g_focus))) SetFocus(nullptr);
}

bool Candidate(const Window* t, const Window* leaving) {
    return t != leaving && !t->destroying && (t->style & WS_VISIBLE) && !(t->style & WS_DISABLED) &&
           t->showState != ShowState::kMinimized;
}

}  // namespace

Window* ActiveWindow() { return g_active; }
Window* FocusWindow() { return g_focus; }
Window* CaptureWindow() { return g_capture; }

bool FocusPendingWithin(const Window* top) { return g_focusTarget && IsDescendantOrSelf(top, g_focusTarget); }

void Activate(Window* top, WORD how) {
    // Children and windows being destroyed are ignored without an error.
    if (!top || top->parent || top->destroying) return;
    BringToFront(top);
    // An already active window is only raised and synced; no activation messages are repeated.
    if (top == g_active) {
        SyncTop(top, kSyncActivate);
        return;
    }
    Window* old = g_active;
    g_active = top;
    HWND h = top->handle;
    Deactivate(old, top);
    // A handler may have destroyed this window or activated another one. The newer activation then
    // stands and this one stops, here and after each later message.
    if (!(top = FromHandle(h)) || g_active != top) return;
    SendMessageW(h, WM_NCACTIVATE, TRUE, 0);
    if (!(top = FromHandle(h)) || g_active != top) return;
    WORD minimized = top->showState == ShowState::kMinimized ? 1 : 0;
    SendMessageW(h, WM_ACTIVATE, MAKEWPARAM(how, minimized), reinterpret_cast<LPARAM>(HandleOf(old)));
    if (!(top = FromHandle(h)) || g_active != top) return;
    // When SetFocus started this activation, the old focus is left for it to move, so WM_KILLFOCUS
    // can name the window that gains the focus.
    if (!FocusPendingWithin(top)) DropFocusOutside(top);
    SyncTop(top, kSyncActivate);
}

void ActivateOther(Window* leaving) {
    Window* next = nullptr;
    // The owner comes first, so closing a dialog returns to the window behind it. It must be
    // enabled again by then, or the frontmost other candidate is activated.
    if (leaving->owner && Candidate(leaving->owner, leaving)) next = leaving->owner;
    for (Window* t : TopLevels()) {
        if (next) break;
        if (Candidate(t, leaving)) next = t;
    }
    if (next) {
        Activate(next, WA_ACTIVE);
        return;
    }
    // With no candidate, a window that was not active leaves the state untouched.
    if (g_active != leaving) return;
    g_active = nullptr;
    Deactivate(leaving, nullptr);
    DropFocusOutside(nullptr);
}

void DeactivateApplication() {
    Window* old = g_active;
    if (!old) return;
    // Saved before the calls below, which clear the focus.
    g_suspendedFocus = g_focus ? g_focus->handle : nullptr;
    g_active = nullptr;
    Deactivate(old, nullptr);
    DropFocusOutside(nullptr);
}

void ReactivateApplication(Window* top) {
    // Taken and cleared before any message is sent, so a deactivation during the calls below can
    // store a new value.
    HWND remembered = g_suspendedFocus;
    g_suspendedFocus = nullptr;
    Window* focus = FromHandle(remembered);
    if (focus && RootOf(focus) == top && IsEnabledChain(focus)) {
        // SetFocus activates the top-level window itself if needed, so Activate is not called as
        // well.
        SetFocus(remembered);
        return;
    }
    Activate(top, WA_ACTIVE);
}

// Matches only this exact window and sends nothing. Its children have gone through here before it,
// as WM_NCDESTROY runs from the deepest child up.
void ForgetInFocusState(Window* w) {
    if (g_focus == w) g_focus = nullptr;
    if (g_capture == w) g_capture = nullptr;
    if (g_active == w) g_active = nullptr;
    if (g_focusTarget == w) g_focusTarget = nullptr;
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

HWND WINAPI SetFocus(HWND hwnd) {
    HWND previous = HandleOf(g_focus);
    if (!hwnd) {
        if (Window* old = g_focus) {
            // Cleared before the message, so GetFocus in the handler returns null.
            g_focus = nullptr;
            SendMessageW(old->handle, WM_KILLFOCUS, 0, 0);
        }
        return previous;
    }
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    if (!IsEnabledChain(w)) return nullptr;
    if (w == g_focus) return previous;
    Window* root = RootOf(w);
    // The focus must lie in the active window, so activation comes first. If it fails or is
    // overtaken by another, the focus is not moved.
    if (root != g_active) {
        g_focusTarget = w;
        Activate(root, WA_ACTIVE);
        g_focusTarget = nullptr;
        if (!(w = FromHandle(hwnd)) || g_active != RootOf(w)) return nullptr;
    }
    // Read again after activation, whose handlers may have moved the focus since previous was
    // taken.
    Window* old = g_focus;
    g_focus = w;
    if (old) SendMessageW(old->handle, WM_KILLFOCUS, WPARAM(hwnd), 0);
    // A WM_KILLFOCUS handler may give the focus to another window or destroy this one; WM_SETFOCUS
    // is then skipped.
    if (g_focus == w && FromHandle(hwnd)) SendMessageW(hwnd, WM_SETFOCUS, WPARAM(HandleOf(old)), 0);
    return previous;
}

HWND WINAPI GetFocus(void) { return HandleOf(g_focus); }

HWND WINAPI SetActiveWindow(HWND hwnd) {
    HWND previous = HandleOf(g_active);
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    Activate(RootOf(w), WA_ACTIVE);
    return previous;
}

HWND WINAPI GetActiveWindow(void) { return HandleOf(g_active); }

BOOL WINAPI SetForegroundWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    // The layer is the whole desktop here, so the request is simply granted.
    Activate(RootOf(w), WA_ACTIVE);
    return TRUE;
}

HWND WINAPI SetCapture(HWND hwnd) {
    HWND previous = HandleOf(g_capture);
    Window* w = FromHandle(hwnd);
    // An unknown handle leaves the capture as it is.
    if (!w || w == g_capture) return previous;
    Window* old = g_capture;
    g_capture = w;
    if (old) SendMessageW(old->handle, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hwnd));
    return previous;
}

BOOL WINAPI ReleaseCapture(void) {
    if (Window* old = g_capture) {
        // Cleared first, so a WM_CAPTURECHANGED handler that calls ReleaseCapture finds nothing to
        // release and cannot recurse.
        g_capture = nullptr;
        SendMessageW(old->handle, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

HWND WINAPI GetCapture(void) { return HandleOf(g_capture); }

// The result is the previous state, not success: nonzero if the window was disabled before the
// call.
BOOL WINAPI EnableWindow(HWND hwnd, BOOL enable) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    BOOL wasDisabled = (w->style & WS_DISABLED) != 0;
    bool changes = enable ? wasDisabled : !wasDisabled;
    if (!changes) return wasDisabled;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        // Sent while the window is still enabled, so it can end a drag or other mode before input
        // stops.
        SendMessageW(hwnd, WM_CANCELMODE, 0, 0);
        if (!(w = FromHandle(hwnd))) return wasDisabled;
        // Set before focus and capture are taken away, so a handler that tries to focus this
        // window again is refused.
        w->style |= WS_DISABLED;
        if (g_focus && IsDescendantOrSelf(w, g_focus)) SetFocus(nullptr);
        if (g_capture && IsDescendantOrSelf(w, g_capture)) ReleaseCapture();
    }
    if (!(w = FromHandle(hwnd))) return wasDisabled;
    SendMessageW(hwnd, WM_ENABLE, enable, 0);
    if ((w = FromHandle(hwnd))) SyncTop(w, kSyncEnabled);
    return wasDisabled;
}
