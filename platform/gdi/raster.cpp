// PixelWriter: clipped writes straight into the DC's image surface.
#include "platform/gdi/raster.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <vector>

namespace platform::gdi {

PixelWriter::PixelWriter(DeviceContext& dc)
    : dc_(dc), dirtyLeft_(INT_MAX), dirtyTop_(INT_MAX), dirtyRight_(INT_MIN), dirtyBottom_(INT_MIN) {
    cairo_surface_flush(dc.surface);
    data_ = cairo_image_surface_get_data(dc.surface);
    stride_ = cairo_image_surface_get_stride(dc.surface);
}

PixelWriter::~PixelWriter() {
    if (dirtyLeft_ < dirtyRight_ && dirtyTop_ < dirtyBottom_) {
        cairo_surface_mark_dirty_rectangle(dc_.surface, dirtyLeft_, dirtyTop_, dirtyRight_ - dirtyLeft_,
                                           dirtyBottom_ - dirtyTop_);
    }
}

void PixelWriter::ReadClip() {
    clipRead_ = true;
    int count = cairo_region_num_rectangles(dc_.state.clip);
    clip_.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) cairo_region_get_rectangle(dc_.state.clip, i, &clip_[static_cast<size_t>(i)]);
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(dc_.state.clip, &extents);
    clipTop_ = extents.y;
    clipBottom_ = extents.y + extents.height;
}

void PixelWriter::Touch(const cairo_rectangle_int_t& a) {
    dirtyLeft_ = std::min(dirtyLeft_, a.x);
    dirtyTop_ = std::min(dirtyTop_, a.y);
    dirtyRight_ = std::max(dirtyRight_, a.x + a.width);
    dirtyBottom_ = std::max(dirtyBottom_, a.y + a.height);
}

void PixelWriter::WriteSurfaceRect(cairo_rectangle_int_t a, uint32_t value, RasterOp op) {
    for (int y = a.y; y < a.y + a.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y) * stride_);
        uint32_t* p = row + a.x;
        uint32_t* end = p + a.width;
        switch (op) {
            case RasterOp::kCopy:
                // wchar_t is 32 bits here, and the C library's fill of it is
                // vectorised; a plain loop is not, at this optimisation level.
                static_assert(sizeof(wchar_t) == sizeof(uint32_t));
                std::wmemset(reinterpret_cast<wchar_t*>(p), static_cast<wchar_t>(value), size_t(end - p));
                break;
            case RasterOp::kXor:
                for (; p < end; ++p) *p = (*p ^ value) | 0xFF000000u;
                break;
            case RasterOp::kInvert:
                for (; p < end; ++p) *p = ~*p | 0xFF000000u;
                break;
        }
    }
}

void PixelWriter::Rect(int left, int top, int right, int bottom, COLORREF colour, RasterOp op) {
    uint32_t value = PixelOf(colour);
    if (op == RasterOp::kXor) value &= 0x00FFFFFFu;
    ForEachClipped(left, top, right, bottom,
                   [&](const cairo_rectangle_int_t& area) { WriteSurfaceRect(area, value, op); });
}

void PixelWriter::Pixel(int x, int y, COLORREF colour, RasterOp op) { Rect(x, y, x + 1, y + 1, colour, op); }

COLORREF PixelWriter::Read(int x, int y) const {
    int sx = SurfaceX(dc_, x), sy = SurfaceY(dc_, y);
    if (!data_ || !cairo_region_contains_point(dc_.state.clip, sx, sy)) return CLR_INVALID;
    auto* row = reinterpret_cast<const uint32_t*>(data_ + static_cast<ptrdiff_t>(sy) * stride_);
    return ColourOf(row[sx]);
}

void PixelWriter::Checkerboard(int left, int top, int right, int bottom, COLORREF even, COLORREF odd) {
    uint32_t evenPixel = PixelOf(even), oddPixel = PixelOf(odd);
    ForEachClipped(left, top, right, bottom, [&](const cairo_rectangle_int_t& a) {
        // One row of the pattern and a pixel more: an odd row is the same
        // row read one pixel on.
        std::vector<uint32_t> pattern(static_cast<size_t>(a.width) + 1);
        for (int i = 0; i <= a.width; ++i) pattern[static_cast<size_t>(i)] = ((a.x + i) & 1) == 0 ? evenPixel : oddPixel;
        for (int y = a.y; y < a.y + a.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y) * stride_);
            std::memcpy(row + a.x, pattern.data() + (y & 1), static_cast<size_t>(a.width) * 4);
        }
    });
}

}  // namespace platform::gdi
