// Moving a region of an ARGB32 image's pixels within the same image.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>

#include "platform/gdi/region.h"
#include "platform/win32.h"

namespace platform::gdi {

// Gives every pixel of `to` the one `shift` away from it (shift = destination
// - source), as all were before the move: rows go top down when the pixels
// move up and bottom up when they move down, and within a row the pieces go
// against a sideways move, so every pixel is read before it is overwritten.
void MovePixelsInPlace(unsigned char* data, int stride, const Region* to, POINT shift);

// A box of an image's pixels as they were, row after row, for moves whose
// sources are overwritten before the move is made.
struct SavedPixels {
    cairo_rectangle_int_t box{};
    std::unique_ptr<uint32_t[]> pixels;
};
SavedPixels SavePixels(const unsigned char* data, int stride, const cairo_rectangle_int_t& box);
// Gives every pixel of `to` the saved one `shift` away from it (shift =
// destination - source); every source lies in the saved box.
void PutSavedPixels(unsigned char* data, int stride, const SavedPixels& saved, const Region* to, POINT shift);

}  // namespace platform::gdi
