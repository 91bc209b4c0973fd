// A top-level window drawing straight into its backend's framebuffer.
//
// Where the backend offers an image of the window's size that it presents
// without copying (SDL's window surface), the window manager paints into that
// image instead of an image of its own: presenting then copies nothing, and
// the process holds one image per window, not two. The backend may have to
// make a new framebuffer (after a resize), which frees the old one; so before
// asking for one the window manager moves its pixels into an image of its
// own, and adopts the new framebuffer with those pixels; unless the backend
// keeps them itself (a framebuffer with room to spare keeps its rows).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// Makes top->surface the backend's image of width x height if the backend has
// one, keeping the pixels (old ones at the top left, white elsewhere). Returns
// false, leaving top->surface an image of the layer's own (possibly of the
// wrong size), when the backend has none.
bool UseWindowImage(Window* top, int width, int height);

// Lets go of the backend's image, keeping the pixels in one of the layer's own
// (before the backend window goes away).
void LeaveWindowImage(Window* top);

// Makes top->surface the backend's image scrolled by `rows` without its
// pixels moving (Backend::ScrolledWindowImage); false, leaving the image as
// it was, when top->surface is not the backend's or the backend cannot.
bool ScrollWindowImage(Window* top, int rows);

}  // namespace platform::user
