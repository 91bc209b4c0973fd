// The SDL key table: every key the program and the controls react to has its
// Windows code, and layouts that move letters around still give letters.
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_keys.h"
#include "platform/win32.h"

namespace {

using platform::sdl::VirtualKeyFor;

TEST(VirtualKeyForTest, MapsTheKeysWindowsHasCodesFor) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        SDL_Scancode position;
        int vk;
    };
    const Case cases[] = {
        {"a", SDLK_a, SDL_SCANCODE_A, 'A'},
        {"z", SDLK_z, SDL_SCANCODE_Z, 'Z'},
        {"0", SDLK_0, SDL_SCANCODE_0, '0'},
        {"9", SDLK_9, SDL_SCANCODE_9, '9'},
        {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, VK_LEFT},
        {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, VK_RIGHT},
        {"up", SDLK_UP, SDL_SCANCODE_UP, VK_UP},
        {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, VK_DOWN},
        {"home", SDLK_HOME, SDL_SCANCODE_HOME, VK_HOME},
        {"end", SDLK_END, SDL_SCANCODE_END, VK_END},
        {"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, VK_PRIOR},
        {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, VK_NEXT},
        {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK},
        {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE},
        {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT},
        {"enter", SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN},
        {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
        {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE},
        {"tab", SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB},
        {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, VK_SPACE},
        {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, VK_SHIFT},
        {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, VK_SHIFT},
        {"left ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, VK_CONTROL},
        {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, VK_CONTROL},
        {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, VK_MENU},
        {"right alt", SDLK_RALT, SDL_SCANCODE_RALT, VK_MENU},
        {"F1", SDLK_F1, SDL_SCANCODE_F1, VK_F1},
        {"F4", SDLK_F4, SDL_SCANCODE_F4, VK_F4},
        {"F12", SDLK_F12, SDL_SCANCODE_F12, 0x7B},
        {"F13", SDLK_F13, SDL_SCANCODE_F13, 0x7C},
        {"F24", SDLK_F24, SDL_SCANCODE_F24, 0x87},
        // AZERTY: the key in Q's place types 'a' and is VK 'A'.
        {"layout letter wins over position", SDLK_a, SDL_SCANCODE_Q, 'A'},
        // AZERTY number row: '&' on the 1 key is still VK '1'.
        {"symbol on a digit key", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
        // A Cyrillic layout: the C key types U+0441 and is still VK 'C'.
        {"non-Latin letter key", 0x0441, SDL_SCANCODE_C, 'C'},
        {"cedilla key has no code", 0x00E7, SDL_SCANCODE_SEMICOLON, 0},
        {"media key has no code", SDLK_AUDIOPLAY, SDL_SCANCODE_AUDIOPLAY, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(VirtualKeyFor(c.key, c.position), c.vk);
    }
}

}  // namespace
