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

SavedPixels SavePixels(const unsigned char* data, int stride, const cairo_rectangle_int_t& box) {
    // Not cleared first: every pixel of it is written.
    SavedPixels saved{box, std::unique_ptr<uint32_t[]>(new uint32_t[size_t(box.width) * size_t(box.height)])};
    for (int y = 0; y < box.height; ++y)
        std::memcpy(&saved.pixels[size_t(y) * size_t(box.width)],
                    data + ptrdiff_t(box.y + y) * stride + ptrdiff_t(box.x) * 4, size_t(box.width) * 4);
    return saved;
}

void PutSavedPixels(unsigned char* data, int stride, const SavedPixels& saved, const Region* to, POINT shift) {
    const cairo_rectangle_int_t& box = saved.box;
    for (int i = 0; i < RegionNumRectangles(to); ++i) {
        cairo_rectangle_int_t r;
        RegionGetRectangle(to, i, &r);
        for (int y = r.y; y < r.y + r.height; ++y) {
            size_t at = size_t(y - shift.y - box.y) * size_t(box.width) + size_t(r.x - shift.x - box.x);
            std::memcpy(data + ptrdiff_t(y) * stride + ptrdiff_t(r.x) * 4, &saved.pixels[at], size_t(r.width) * 4);
        }
    }
}

}  // namespace platform::gdi
