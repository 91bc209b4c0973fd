// Moving a region of an ARGB32 image's pixels within the same image.
#pragma once

#include <cairo.h>

#include "platform/gdi/region.h"
#include "platform/win32.h"

namespace platform::gdi {

// Gives every pixel of `to` the one `shift` away from it (shift = destination
// - source), as all were before the move: rows go top down when the pixels
// move up and bottom up when they move down, and within a row the pieces go
// against a sideways move, so every pixel is read before it is overwritten.
void MovePixelsInPlace(unsigned char* data, int stride, const Region* to, POINT shift);

}  // namespace platform::gdi
