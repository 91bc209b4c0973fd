// The order in which moved windows' pixels can be copied within one image
// without saving them first.
//
// Tiles that move by different amounts (a search that leaves fewer folders)
// each land where another was. Copied one after the other, a copy must come
// before every copy that writes where it reads, so that it still finds the
// pixels as they were. Where two copies write the same place, the later one
// of the batch must win, as it would through a saved copy. Copies that read
// their own destination are left to the in-place move, which orders its rows.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <vector>

namespace platform::user {

struct CopyBoxes {
    cairo_rectangle_int_t to;    // the bounds of what the copy writes
    cairo_rectangle_int_t from;  // the bounds of what it reads
};

// An order of the copies (indices into `copies`, given in batch order) that
// meets both rules, or an empty one when none does (two tiles that trade
// places) or there are too many copies to order cheaply.
std::vector<std::size_t> InPlaceCopyOrder(const std::vector<CopyBoxes>& copies);

}  // namespace platform::user
