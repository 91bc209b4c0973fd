// A window's pixels in memory shared with the X server, kept by the backend
// instead of by SDL.
//
// SDL's window surface on X11 is such memory too, but SDL makes a new one at
// every size the window takes: a new segment, its attachment to the server
// and the first touch of every page, on each step of a border drag. This one
// is made with room to spare, and a new size that fits keeps the same memory
// and the same rows: the pixels stay where they are and nothing is copied.
//
// Its rows are a ring, mapped twice one after the other, so that any stretch
// of them as long as the ring is one image in memory: a scroll starts the
// image further on in the ring instead of moving its pixels, and the server,
// which sees the ring once, is given what lies across its end in two pieces.
//
// Only on the X11 video driver with the MIT-SHM extension of a local server;
// elsewhere Make gives nothing and the window keeps SDL's own surface.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/win32.h"

typedef struct _cairo_surface cairo_surface_t;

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
    // The image scrolled by `rows`, its memory unmoved: it starts `rows`
    // rows further on, and the old image's rows stay where they were, `rows`
    // rows before its own (the backend's ScrolledWindowImage). The image
    // given before is freed. nullptr when the framebuffer has not that much
    // room (the old image then stays valid).
    virtual cairo_surface_t* Scrolled(int rows) = 0;

    // Shows `dirty` (image coordinates) of the image in the window. The
    // server reads the pixels when it gets to them: the image is not drawn
    // into again before Finish.
    virtual void Present(const RECT& dirty) = 0;
    // Waits until the server has read everything presented.
    virtual void Finish() = 0;
};

}  // namespace platform::sdl
