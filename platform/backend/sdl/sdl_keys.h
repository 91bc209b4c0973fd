// From SDL's keys to Windows virtual-key codes.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// The Windows virtual-key code for a key, or 0 for a key the layer has no code
// for (punctuation, media keys): such keys still type their characters through
// text input, they just send no WM_KEYDOWN.
//
// Letters and digits follow the keyboard layout, as Windows' do: on AZERTY the
// key that types 'a' gives 'A'. A key that types no Latin letter or digit
// falls back to its position, so the number row of AZERTY still gives '1' to
// '0', and Ctrl+C still copies on a layout whose C key types something else.
int VirtualKeyFor(SDL_Keycode key, SDL_Scancode position);

}  // namespace platform::sdl
