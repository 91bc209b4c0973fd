// A scroll's in-place move of pixels; see move_pixels.h.
#include "platform/gdi/move_pixels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace platform::gdi {

void MovePixelsInPlace(unsigned char* data, int stride, const Region* to, POINT shift) {
    std::vector<cairo_rectangle_int_t> rects(static_cast<size_t>(RegionNumRectangles(to)));
    for (size_t i = 0; i < rects.size(); ++i) RegionGetRectangle(to, static_cast<int>(i), &rects[i]);
    if (shift.x > 0) std::reverse(rects.begin(), rects.end());  // within a row, right to left
    // A region's rectangles come in bands of equal rows; each band's rows go in turn.
    std::vector<std::pair<size_t, size_t>> bands;
    for (size_t i = 0; i < rects.size();) {
        size_t j = i;
        while (j < rects.size() && rects[j].y == rects[i].y) ++j;
        bands.push_back({i, j});
        i = j;
    }
    if (shift.y > 0) std::reverse(bands.begin(), bands.end());
    auto row = [&](int y) { return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride); };
    // Every row of a wide image starts a page of its own, and after a pause
    // between two scroll steps neither its address nor its pixels are at hand.
    // Asking for the start of every row first lets the processor fetch them
    // side by side, instead of one row at a time as the copy reaches it.
    for (auto [first, last] : bands) {
        const cairo_rectangle_int_t& r = rects[first];
        for (int y = r.y; y < r.y + r.height; ++y) {
            __builtin_prefetch(row(y - shift.y) + r.x - shift.x, 0);
            __builtin_prefetch(row(y) + r.x, 1);
        }
    }
    for (auto [first, last] : bands) {
        int top = rects[first].y, rows = rects[first].height;
        for (int k = 0; k < rows; ++k) {
            int y = shift.y > 0 ? top + rows - 1 - k : top + k;
            for (size_t i = first; i < last; ++i) {
                const cairo_rectangle_int_t& r = rects[i];
                std::memmove(row(y) + r.x, row(y - shift.y) + r.x - shift.x, static_cast<size_t>(r.width) * 4);
            }
        }
    }
}

}  // namespace platform::gdi
