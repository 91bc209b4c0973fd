// The key table of the SDL backend. Modifiers are reported without their side
// (VK_SHIFT, not VK_LSHIFT), as WM_KEYDOWN reports them; the window manager
// keeps GetKeyState from those.
#include "platform/backend/sdl/sdl_keys.h"

#include "platform/win32.h"

namespace platform::sdl {

namespace {

struct KeyEntry {
    SDL_Keycode key;
    int vk;
};

constexpr KeyEntry kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_RETURN2, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},
    {SDLK_SPACE, VK_SPACE},      {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},
    {SDLK_END, VK_END},          {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},            {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, VK_INSERT},    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},
    {SDLK_RSHIFT, VK_SHIFT},     {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},        {SDLK_RALT, VK_MENU},       {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_PAUSE, VK_PAUSE},
};

// F1 is VK_F1 (0x70) and the rest follow in order up to F24 (0x87).
int FunctionKey(SDL_Keycode key) {
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + static_cast<int>(key - SDLK_F1);
    if (key >= SDLK_F13 && key <= SDLK_F24) return VK_F1 + 12 + static_cast<int>(key - SDLK_F13);
    return 0;
}

int LetterOrDigit(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + static_cast<int>(key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + static_cast<int>(key - SDLK_0);
    return 0;
}

int LetterOrDigitAt(SDL_Scancode position) {
    if (position >= SDL_SCANCODE_A && position <= SDL_SCANCODE_Z) return 'A' + (position - SDL_SCANCODE_A);
    if (position >= SDL_SCANCODE_1 && position <= SDL_SCANCODE_9) return '1' + (position - SDL_SCANCODE_1);
    if (position == SDL_SCANCODE_0) return '0';
    return 0;
}

}  // namespace

int VirtualKeyFor(SDL_Keycode key, SDL_Scancode position) {
    for (const KeyEntry& entry : kKeys)
        if (entry.key == key) return entry.vk;
    if (int vk = FunctionKey(key)) return vk;
    if (int vk = LetterOrDigit(key)) return vk;
    return LetterOrDigitAt(position);
}

}  // namespace platform::sdl
