// SDL's own X connection and X window for an SDL window, for the files that
// speak Xlib to it. Include only where ZUMBALO_SDL_X11 is defined, after the
// Win32 headers: Xlib's names (Bool, Status, None) are macros.
#pragma once

#include <SDL.h>
#include <X11/Xlib.h>

namespace platform::sdl {

// False when the window is on another video driver.
bool X11WindowOf(SDL_Window* window, Display*& display, ::Window& x11Window);

}  // namespace platform::sdl
