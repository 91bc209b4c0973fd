// Keyboard and text input from the backend.
//
// Keys and characters go to the focus window at the time they are taken from
// the queue, or to the active top-level window when nothing has the focus. With Alt held (and not Ctrl, which makes
// AltGr) a key is a system key: WM_SYSKEYDOWN, which DefWindowProcW turns into
// closing the window for Alt+F4. Characters come only from text input, one
// WM_CHAR per UTF-16 unit, so dead keys and input methods work.
#include "platform/user/input_keys.h"

#include "platform/backend/backend.h"
#include "platform/user/focus.h"
#include "platform/user/input_state.h"
#include "platform/user/message_queue.h"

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

}  // namespace platform::input
