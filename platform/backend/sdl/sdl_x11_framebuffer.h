// A window's pixels in memory shared with the X server, kept by the backend
// instead of by SDL.
//
// SDL's window surface on X11 is such memory too, but SDL makes a new one at
// every size the window takes: a new segment, its attachment to the server
// and the first touch of every page, on each step of a border drag. This one
// is made with room to spare, and a new size that fits keeps the same memory
// and the same rows: the pixels stay where they are and nothing is copied.
// It also lets the X server move pixels it already shows (a scroll) instead
// of being handed them again.
//
// Only on the X11 video driver with the MIT-SHM extension of a local server;
// elsewhere Make gives nothing and the window keeps SDL's own surface.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/win32.h"

typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_region cairo_region_t;

namespace platform::sdl {

class X11Framebuffer {
public:
    // nullptr when the window is not on X11, or the server cannot share
    // memory with this process.
    static std::unique_ptr<X11Framebuffer> Make(SDL_Window* window, int width, int height);
    virtual ~X11Framebuffer() = default;

    // The image of width x height over the framebuffer. While the new size
    // fits, the rows stay as they were, so the old pixels are still at the
    // top left; a larger one takes new memory, into which the old pixels are
    // copied. The image given before is freed either way. nullptr when no
    // memory could be had (the old image then stays valid).
    virtual cairo_surface_t* Image(int width, int height) = 0;
    virtual cairo_surface_t* CurrentImage() const = 0;

    // Shows `dirty` (image coordinates) of the image in the window, and waits
    // until the server has read it, so the image may be drawn into again.
    virtual void Present(const RECT& dirty) = 0;
    // Moves what the window shows at `to` minus `shift` to `to`, on the server.
    virtual void Move(const cairo_region_t* to, POINT shift) = 0;
    // Whether an X event (an XEvent, as SDL's window-manager events carry it)
    // says the server could not move some of the pixels: parts of the window
    // were covered, and what the server put there is not the window's.
    virtual bool MoveFellShort(const void* xevent) const = 0;
};

}  // namespace platform::sdl
