// Closing a window safely on SDL's Wayland driver.
//
// SDL 2.26's Wayland driver, when it draws the title bar itself through
// libdecor (on compositors that leave decorations to the program, such as
// weston), never lets go of a destroyed window's decoration frame: the
// desktop's window lives on, hidden, and the next event the compositor sends
// it (a change of focus is enough) is handed to memory SDL has freed, and the
// program crashes. A hidden SDL window cannot be reused instead: SDL shows it
// again without its title bar or contents.
#pragma once

#include <SDL.h>

namespace platform::sdl {

// Called just before SDL destroys the window: what the compositor sends the
// desktop's window from now on goes to an event queue that is never read. What
// has already arrived is handled first, while the window is still alive.
// Nothing is done on other drivers, or in builds without the Wayland client
// library.
void SilenceBeforeDestroy(SDL_Window* window);

}  // namespace platform::sdl
