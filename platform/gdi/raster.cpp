// PixelWriter: clipped writes straight into the DC's image surface.
#include "platform/gdi/raster.h"

#include <climits>
#include <cstring>
#include <cwchar>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    int count = RegionNumRectangles(dc_.state.clip);
    cairo_rectangle_int_t* rects = few_;
    if (count > kFewRectangles) {
        many_.resize(static_cast<size_t>(count));
        rects = many_.data();
    }
    for (int i = 0; i < count; ++i) RegionGetRectangle(dc_.state.clip, i, &rects[i]);
    clipBegin_ = rects;
    clipEnd_ = rects + count;
    cairo_rectangle_int_t extents;
    RegionGetExtents(dc_.state.clip, &extents);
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
    auto row = [&](int y) { return reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y) * stride_) + a.x; };
    int bottom = a.y + a.height;
    switch (op) {
        case RasterOp::kCopy:
            // A figure's outline and a 3-D edge are spans of a pixel or two,
            // for which calling the C library costs more than the stores.
            if (a.width <= 4) {
                for (int y = a.y; y < bottom; ++y) {
                    uint32_t* p = row(y);
                    for (int x = 0; x < a.width; ++x) p[x] = value;
                }
                break;
            }
            // wchar_t is 32 bits here, and the C library's fill of it is
            // vectorised; a plain loop is not, at this optimisation level.
            static_assert(sizeof(wchar_t) == sizeof(uint32_t));
            for (int y = a.y; y < bottom; ++y)
                std::wmemset(reinterpret_cast<wchar_t*>(row(y)), static_cast<wchar_t>(value), size_t(a.width));
            break;
        case RasterOp::kXor:
            for (int y = a.y; y < bottom; ++y)
                for (uint32_t *p = row(y), *end = p + a.width; p < end; ++p) *p = (*p ^ value) | 0xFF000000u;
            break;
        case RasterOp::kInvert:
            for (int y = a.y; y < bottom; ++y)
                for (uint32_t *p = row(y), *end = p + a.width; p < end; ++p) *p = ~*p | 0xFF000000u;
            break;
    }
}

void PixelWriter::Rect(int left, int top, int right, int bottom, COLORREF colour, RasterOp op) {
    uint32_t value = PixelOf(colour);
    if (op == RasterOp::kXor) value &= 0x00FFFFFFu;
    ForEachClipped(left, top, right, bottom,
                   [&](const cairo_rectangle_int_t& area) { WriteSurfaceRect(area, value, op); });
}

std::pair<int, int> PixelWriter::ClipRows() {
    if (!data_) return {0, 0};
    if (!clipRead_) ReadClip();
    int toLogical = SurfaceY(dc_, 0);
    return {clipTop_ - toLogical, clipBottom_ - toLogical};
}

void PixelWriter::Pixel(int x, int y, COLORREF colour, RasterOp op) { Rect(x, y, x + 1, y + 1, colour, op); }

COLORREF PixelWriter::Read(int x, int y) const {
    int sx = SurfaceX(dc_, x), sy = SurfaceY(dc_, y);
    if (!data_ || !RegionContainsPoint(dc_.state.clip, sx, sy)) return CLR_INVALID;
    auto* row = reinterpret_cast<const uint32_t*>(data_ + static_cast<ptrdiff_t>(sy) * stride_);
    return ColourOf(row[sx]);
}

namespace {

// Pixman's arithmetic, two 8-bit channels at a time (red and blue, or alpha
// and green, each in 16 bits): x * a / 255 rounded, and a sum saturated.
constexpr uint32_t kPair = 0x00FF00FFu;

inline uint32_t MulPair(uint32_t pair, uint32_t a) {
    uint32_t t = pair * a + 0x00800080u;
    return ((t + ((t >> 8) & kPair)) >> 8) & kPair;
}

inline uint32_t AddPair(uint32_t x, uint32_t y) {
    uint32_t t = x + y;
    t |= 0x01000100u - ((t >> 8) & kPair);
    return t & kPair;
}

// The premultiplied `src` over `dst`.
inline uint32_t OverPixel(uint32_t src, uint32_t dst) {
    uint32_t inverse = 255 - (src >> 24);
    if (inverse == 0) return src;
    uint32_t rb = AddPair(src & kPair, MulPair(dst & kPair, inverse));
    uint32_t ag = AddPair((src >> 8) & kPair, MulPair((dst >> 8) & kPair, inverse));
    return rb | (ag << 8);
}

// The same for a row of pixels. Most of a text's image is clear, and clear
// pixels leave the surface as it is, so they are passed over several at a
// time; where SSE2 is there, four pixels blend at once, with the arithmetic
// Pixman's own SSE2 code uses (x * a + 128, times 257, the high 16 bits: the
// same rounding as above).
void OverRow(uint32_t* to, const uint32_t* from, int width) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x0080), scale = _mm_set1_epi16(0x0101);
    const __m128i ones = _mm_set1_epi16(0x00FF);
    auto blend = [&](__m128i src, __m128i dst) {
        // Each pixel's inverse alpha in all four of its channels.
        __m128i inverse = _mm_xor_si128(_mm_shufflehi_epi16(_mm_shufflelo_epi16(src, _MM_SHUFFLE(3, 3, 3, 3)),
                                                             _MM_SHUFFLE(3, 3, 3, 3)),
                                        ones);
        __m128i scaled = _mm_mulhi_epu16(_mm_adds_epu16(_mm_mullo_epi16(dst, inverse), half), scale);
        return _mm_add_epi16(src, scaled);
    };
    for (; x + 4 <= width; x += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(src, zero)) == 0xFFFF) continue;
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x));
        __m128i low = blend(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero));
        __m128i high = blend(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero));
        // Packing saturates each channel at 255, as the sum above does.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(low, high));
    }
#else
    for (; x + 1 < width; x += 2) {
        uint64_t two;
        std::memcpy(&two, from + x, sizeof two);
        if (two == 0) continue;
        if (from[x]) to[x] = OverPixel(from[x], to[x]);
        if (from[x + 1]) to[x + 1] = OverPixel(from[x + 1], to[x + 1]);
    }
#endif
    for (; x < width; ++x)
        if (from[x]) to[x] = OverPixel(from[x], to[x]);
}

}  // namespace

void PixelWriter::Over(int left, int top, const unsigned char* pixels, int width, int height, int stride,
                       const RECT& clip) {
    int l = std::max<int>(left, clip.left), t = std::max<int>(top, clip.top);
    int r = std::min<int>(left + width, clip.right), b = std::min<int>(top + height, clip.bottom);
    int originX = SurfaceX(dc_, left), originY = SurfaceY(dc_, top);
    ForEachClipped(l, t, r, b, [&](const cairo_rectangle_int_t& a) {
        for (int y = a.y; y < a.y + a.height; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(data_ + static_cast<ptrdiff_t>(y) * stride_);
            auto* from = reinterpret_cast<const uint32_t*>(pixels + static_cast<ptrdiff_t>(y - originY) * stride) +
                         (a.x - originX);
            OverRow(row + a.x, from, a.width);
        }
    });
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
