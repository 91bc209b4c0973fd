// Faulting in a fresh framebuffer's pages before they are drawn.
#pragma once

#include <cstddef>

namespace platform::sdl {

// A new framebuffer is fresh shared memory: the window manager writes all of
// it at once, and faulting its pages in one call costs a fraction of faulting
// them one by one as they are first written. Where the kernel cannot, the
// pages fault as usual.
void PrefaultForWriting(void* start, size_t bytes);

}  // namespace platform::sdl
