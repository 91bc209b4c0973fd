// GetKeyState, GetAsyncKeyState, GetCursorPos and the state behind them.
#include "platform/user/input_state.h"

#include <array>

namespace platform::user {
namespace {

// Keeps two key tables and the pointer position. Backend events change the asynchronous table at
// once, while the synchronous one changes when the queue removes or drops the message carrying the
// key. Both go through the same update, so they differ only in timing.
struct KeyTable {
    std::array<bool, 256> down{};
    std::array<bool, 256> toggled{};
};

KeyTable g_sync;
KeyTable g_async;
POINT g_cursor{0, 0};

// The left and right modifier keys also move the generic one.
int Generic(int vk) {
    switch (vk) {
    case VK_LSHIFT:
    case VK_RSHIFT: return VK_SHIFT;
    case VK_LCONTROL:
    case VK_RCONTROL: return VK_CONTROL;
    case VK_LMENU:
    case VK_RMENU: return VK_MENU;
    default: return 0;
    }
}

void Apply(KeyTable& table, int vk, bool down) {
    if (vk <= 0 || vk > 255) return;
    // Must run before the down flag is overwritten: only a change from up to down flips the
    // toggle, so down, down, up, down gives 1, 1, 1, 0.
    if (down && !table.down[vk]) table.toggled[vk] = !table.toggled[vk];
    table.down[vk] = down;
    // Goes one level deep at most, since the generic codes themselves map to 0.
    if (int g = Generic(vk)) Apply(table, g, down);
}

SHORT StateOf(const KeyTable& table, int vk) {
    if (vk <= 0 || vk > 255) return 0;
    return SHORT((table.down[vk] ? 0x8000 : 0) | (table.toggled[vk] ? 1 : 0));
}

}  // namespace

void ApplySyncKey(int vk, bool down) { Apply(g_sync, vk, down); }
void ApplyAsyncKey(int vk, bool down) { Apply(g_async, vk, down); }
bool AsyncKeyDown(int vk) { return vk > 0 && vk <= 255 && g_async.down[vk]; }

// Button events update the asynchronous table first, so a press includes its own flag and a
// release does not.
WPARAM MouseKeyFlags() {
    WPARAM flags = 0;
    if (AsyncKeyDown(VK_LBUTTON)) flags |= MK_LBUTTON;
    if (AsyncKeyDown(VK_RBUTTON)) flags |= MK_RBUTTON;
    if (AsyncKeyDown(VK_MBUTTON)) flags |= MK_MBUTTON;
    if (AsyncKeyDown(VK_SHIFT)) flags |= MK_SHIFT;
    if (AsyncKeyDown(VK_CONTROL)) flags |= MK_CONTROL;
    return flags;
}

POINT CursorPos() { return g_cursor; }
void SetCursorPosInternal(POINT screen) { g_cursor = screen; }

void ResetInputState() {
    g_sync = KeyTable{};
    g_async = KeyTable{};
    g_cursor = POINT{0, 0};
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

SHORT WINAPI GetKeyState(int virtKey) { return StateOf(g_sync, virtKey); }

// Masks off the toggle bit, leaving only whether the key is down.
SHORT WINAPI GetAsyncKeyState(int virtKey) { return SHORT(StateOf(g_async, virtKey) & 0x8000); }

BOOL WINAPI GetCursorPos(LPPOINT point) {
    if (!point) return FALSE;
    *point = g_cursor;
    return TRUE;
}
