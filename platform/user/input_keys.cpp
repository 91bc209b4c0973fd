// Keyboard and text input from the backend, and the window operations the
// user does with the frame (sizing, minimising, closing, activation).
//
// Keys and characters go to the focus window at the time they are taken from
// the queue, or to the active top-level window when nothing has the focus. With Alt held (and not Ctrl, which makes
// AltGr) a key is a system key: WM_SYSKEYDOWN, which DefWindowProcW turns into
// closing the window for Alt+F4. Characters come only from text input, one
// WM_CHAR per UTF-16 unit, so dead keys and input methods work.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/backend_link.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/input_state.h"
#include "platform/user/message_queue.h"
#include "platform/user/painting.h"
#include "platform/user/window_surface.h"
#include "platform/user/window_ops.h"

namespace platform::user {
namespace {

constexpr int kVkF10 = 0x79;

Window* KeyboardTarget() {
    Window* w = FocusWindow() ? FocusWindow() : ActiveWindow();
    if (!w || !IsEnabledChain(w)) return nullptr;
    return w;
}

LPARAM KeyLParam(bool down, bool wasDown, bool alt) {
    DWORD l = 1;
    if (alt) l |= 1u << 29;
    if (!down || wasDown) l |= 1u << 30;
    if (!down) l |= 1u << 31;
    return LPARAM(l);
}

void PostKeyboard(UINT msg, WPARAM wParam, LPARAM lParam, KeyUpdate key = {}) {
    PostInput(RawInput{RawInput::kKeyboard, nullptr, {}, msg, wParam, lParam}, key);
}

void PostSysCommand(HWND top, WPARAM command) {
    Window* t = FromHandle(top);
    if (t && !t->parent) PostToQueue(top, WM_SYSCOMMAND, command, 0);
}

}  // namespace

bool ResolveKeyboard(const RawInput& input, MSG* out) {
    Window* target = KeyboardTarget();
    if (!target) return false;
    *out = MSG{target->handle, input.msg, input.wParam, input.lParam, 0, {}};
    return true;
}

}  // namespace platform::user

namespace platform::input {

using namespace platform;
using namespace platform::user;

void Key(int vk, bool down, bool repeat) {
    bool wasDown = AsyncKeyDown(vk) || repeat;
    ApplyAsyncKey(vk, down);
    bool alt = AsyncKeyDown(VK_MENU) || ((vk == VK_MENU || vk == VK_LMENU || vk == VK_RMENU) && !down);
    bool system = (alt && !AsyncKeyDown(VK_CONTROL)) || vk == kVkF10;
    UINT msg = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    PostKeyboard(msg, WPARAM(vk), KeyLParam(down, wasDown, alt && vk != kVkF10), KeyUpdate{vk, down});
}

void Text(const std::u16string& text) {
    for (char16_t unit : text) PostKeyboard(WM_CHAR, WPARAM(unit), 1);
}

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
    MarkChangedRect(t, RECT{0, 0, Width(t->clientRect), Height(t->clientRect)});
    PresentWindow(t);
}

}  // namespace platform::input
