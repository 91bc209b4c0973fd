// Aliased pixel writing for the shapes, as GDI draws them: whole pixels, no
// anti-aliasing, inside the DC's clip region.
//
// Shapes are rasterised here by hand rather than through Cairo's fill rules so
// that their pixels are exactly GDI's (right and bottom edges excluded, the
// outline on the figure's own border pixels).
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/gdi/dc.h"

namespace platform::gdi {

enum class RasterOp { kCopy, kXor, kInvert };

// Writes pixels for one drawing call. Construction flushes Cairo's pending
// drawing; destruction tells Cairo which pixels changed.
class PixelWriter {
public:
    explicit PixelWriter(DeviceContext& dc);
    ~PixelWriter();
    PixelWriter(const PixelWriter&) = delete;
    PixelWriter& operator=(const PixelWriter&) = delete;

    // Logical coordinates; right and bottom exclusive.
    void Rect(int left, int top, int right, int bottom, COLORREF colour, RasterOp op = RasterOp::kCopy);
    void Span(int y, int left, int right, COLORREF colour, RasterOp op = RasterOp::kCopy) {
        Rect(left, y, right, y + 1, colour, op);
    }
    void Pixel(int x, int y, COLORREF colour, RasterOp op = RasterOp::kCopy);
    // CLR_INVALID outside the clip or the surface.
    COLORREF Read(int x, int y) const;
    // The logical rows [first, last) the clip reaches (empty when none does).
    std::pair<int, int> ClipRows();

    // A checkerboard aligned to the surface: `even` where the surface's x + y
    // is even, `odd` elsewhere (the dither).
    void Checkerboard(int left, int top, int right, int bottom, COLORREF even, COLORREF odd);
    // Puts premultiplied ARGB32 pixels (an image's, `stride` bytes a row)
    // over the surface with their top left at left, top, inside `clip` and
    // the DC's clip: the pixels Cairo's OVER gives, without a Cairo context.
    void Over(int left, int top, const unsigned char* pixels, int width, int height, int stride, const RECT& clip);

private:
    void WriteSurfaceRect(cairo_rectangle_int_t area, uint32_t value, RasterOp op);
    template <typename Fn>
    void ForEachClipped(int left, int top, int right, int bottom, Fn fn);
    void Touch(const cairo_rectangle_int_t& area);
    void ReadClip();

    DeviceContext& dc_;
    unsigned char* data_;
    int stride_;
    int dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_;
    // The clip's rectangles, read once per drawing call: a figure writes a
    // span per row, each against the same clip, and most fall outside it.
    bool clipRead_ = false;
    int clipTop_ = 0, clipBottom_ = 0;  // the rows the clip spans
    // Most clips are a few rectangles, kept without taking memory.
    static constexpr int kFewRectangles = 8;
    cairo_rectangle_int_t few_[kFewRectangles];
    std::vector<cairo_rectangle_int_t> many_;
    const cairo_rectangle_int_t* clipBegin_ = nullptr;
    const cairo_rectangle_int_t* clipEnd_ = nullptr;
};

template <typename Fn>
void PixelWriter::ForEachClipped(int left, int top, int right, int bottom, Fn fn) {
    if (right <= left || bottom <= top || !data_) return;
    cairo_rectangle_int_t want{SurfaceX(dc_, left), SurfaceY(dc_, top), right - left, bottom - top};
    if (!clipRead_) ReadClip();
    if (want.y >= clipBottom_ || want.y + want.height <= clipTop_) return;
    for (const cairo_rectangle_int_t* clip = clipBegin_; clip != clipEnd_; ++clip) {
        const cairo_rectangle_int_t& c = *clip;
        // The rectangles go top to bottom: none further on reaches up here.
        if (c.y >= want.y + want.height) break;
        int l = std::max(want.x, c.x), t = std::max(want.y, c.y);
        int r = std::min(want.x + want.width, c.x + c.width), b = std::min(want.y + want.height, c.y + c.height);
        if (l < r && t < b) {
            cairo_rectangle_int_t area{l, t, r - l, b - t};
            fn(area);
            Touch(area);
        }
    }
}

}  // namespace platform::gdi
