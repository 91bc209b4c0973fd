// Telling an X11 window manager what kind of window an SDL window is, and
// asking it what it has made of the window; and waiting on the connection SDL
// reads its events from.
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

// Puts a window that is not shown yet where a window manager that frames it
// leaves its client area at screen position (x, y). Window managers put the
// frame's corner where the window asks to be, so the window asks to be the
// frame's left and top extents further up and left; the extents are the
// window manager's own estimate (_NET_REQUEST_FRAME_EXTENTS). Without a
// window manager that gives one, the window stays where it is.
void PlaceClientArea(SDL_Window* window, int x, int y);

// Keeps an event sent to a window that is already gone from ending the
// process. SDL wakes its own event loop by sending an event to one of its
// windows over a second connection, and that window can be destroyed on the
// first connection before the server gets to the event; Xlib's default
// answer to the error would be to exit. Every other error goes on to the
// handler installed before.
void IgnoreEventsSentToGoneWindows();

// Whether the window manager holds the window maximised now, whatever SDL's
// own flags say. False on other drivers.
bool MaximisedOnDesktop(SDL_Window* window);
// Whether the window is mapped (shown by the window manager) now.
bool MappedOnDesktop(SDL_Window* window);

// Waits until the X connection of `window` has something to read, for at
// most `timeoutMs` (no limit when negative) and no longer than a signal.
// False, at once, when the window is not on X11.
bool WaitForX11Input(SDL_Window* window, int timeoutMs);

}  // namespace platform::sdl
