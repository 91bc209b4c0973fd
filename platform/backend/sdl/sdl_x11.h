// Telling an X11 window manager what kind of window an SDL window is.
//
// Only the X11 video driver has these properties; on Wayland and the other
// drivers, and in builds without Xlib, this does nothing and the desktop
// decorates the window as SDL asked.
#pragma once

#include <SDL.h>

#include "platform/backend/sdl/sdl_frame_hints.h"

namespace platform::sdl {

// Sets the window type and the Motif hints. Best before the window is first
// shown: some window managers read the type only when a window is mapped.
void TellWindowManager(SDL_Window* window, const FrameHints& hints);

}  // namespace platform::sdl
