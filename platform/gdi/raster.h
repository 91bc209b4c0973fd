// Aliased pixel writing for the shapes, as GDI draws them: whole pixels, no
// anti-aliasing, inside the DC's clip region.
//
// Shapes are rasterised here by hand rather than through Cairo's fill rules so
// that their pixels are exactly GDI's (right and bottom edges excluded, the
// outline on the figure's own border pixels).
#pragma once

#include <algorithm>
#include <cstdint>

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

    // Writes with a per-pixel colour chosen from surface coordinates (patterns
    // aligned to the surface, such as the dither).
    template <typename PatternFn>
    void Pattern(int left, int top, int right, int bottom, PatternFn colourAt);

private:
    void WriteSurfaceRect(cairo_rectangle_int_t area, uint32_t value, RasterOp op);
    template <typename Fn>
    void ForEachClipped(int left, int top, int right, int bottom, Fn fn);
    void Touch(const cairo_rectangle_int_t& area);

    DeviceContext& dc_;
    unsigned char* data_;
    int stride_;
    int dirtyLeft_, dirtyTop_, dirtyRight_, dirtyBottom_;
};

template <typename Fn>
void PixelWriter::ForEachClipped(int left, int top, int right, int bottom, Fn fn) {
    if (right <= left || bottom <= top || !data_) return;
    cairo_rectangle_int_t want{SurfaceX(dc_, left), SurfaceY(dc_, top), right - left, bottom - top};
    int count = cairo_region_num_rectangles(dc_.state.clip);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t c;
        cairo_region_get_rectangle(dc_.state.clip, i, &c);
        int l = std::max(want.x, c.x), t = std::max(want.y, c.y);
        int r = std::min(want.x + want.width, c.x + c.width), b = std::min(want.y + want.height, c.y + c.height);
        if (l < r && t < b) {
            cairo_rectangle_int_t area{l, t, r - l, b - t};
            fn(area);
            Touch(area);
        }
    }
}

template <typename PatternFn>
void PixelWriter::Pattern(int left, int top, int right, int bottom, PatternFn colourAt) {
    ForEachClipped(left, top, right, bottom, [&](const cairo_rectangle_int_t& a) {
        for (int y = a.y; y < a.y + a.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y) * stride_);
            for (int x = a.x; x < a.x + a.width; ++x) row[x] = PixelOf(colourAt(x, y));
        }
    });
}

}  // namespace platform::gdi
