// DrawTextW on a memory DC (a small image surface) with any text, rectangle,
// count, font and flags, extreme rectangles included.
//
// Invariants: measuring (DT_CALCRECT) draws nothing and keeps the rectangle's
// left and top; drawing leaves the rectangle as it was and answers what
// measuring answered; without DT_NOCLIP no pixel outside the rectangle
// changes, so an empty or inverted rectangle shows nothing at all.
#include <fuzzer/FuzzedDataProvider.h>

#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_check.h"
#include "platform/gdi/surface_dc.h"
#include "platform/win32.h"

namespace {

// Coordinate mostly gives -30 to 100, so boxes fall inside, across and beyond a surface of this
// size.
constexpr int kWidth = 72;
constexpr int kHeight = 40;

// Each font is created on first use and kept for later inputs; pick must be 0 to 3. A negative
// height asks for a character height, a positive one for a cell height.
HFONT Font(int pick) {
    static HFONT fonts[4] = {};
    static const int kHeights[4] = {-12, 18, 1, 60};
    if (!fonts[pick]) {
        fonts[pick] = CreateFontW(kHeights[pick], 0, 0, 0, pick == 1 ? FW_SEMIBOLD : FW_NORMAL, 0, 0, 0,
                                  DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, u"Segoe UI");
    }
    return fonts[pick];
}

// Two cases in eight give extreme or arbitrary values. Each side of the box is drawn
// independently, so inverted and empty boxes arise too.
LONG Coordinate(FuzzedDataProvider& in) {
    static const LONG kFar[] = {INT32_MIN, INT32_MIN + 1, -(1 << 23), -(1 << 22) - 1, (1 << 22) + 1, 1 << 23,
                                INT32_MAX - 1, INT32_MAX};
    switch (in.ConsumeIntegralInRange(0, 7)) {
        case 0: return in.PickValueInArray(kFar);
        case 1: return in.ConsumeIntegral<int32_t>();
        default: return in.ConsumeIntegralInRange<LONG>(-30, 100);
    }
}

// Whether any pixel outside `keep` (surface coordinates) is not white.
bool InkOutside(cairo_surface_t* surface, const RECT& keep) {
    // Pending cairo drawing must reach the image before its bytes are read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < kWidth; ++x) {
            // The right and bottom edges are exclusive. With left 50 and right 10 no x qualifies,
            // so for an inverted or empty keep the whole surface counts as outside.
            const bool inside = x >= keep.left && x < keep.right && y >= keep.top && y < keep.bottom;
            // RGB24 leaves the top byte of a pixel undefined, so only the lower 24 bits are
            // compared.
            if (!inside && (row[x] & 0xFFFFFF) != 0xFFFFFF) return true;
        }
    }
    return false;
}

struct Canvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    HDC dc = nullptr;
    Canvas(HFONT font) {
        // White is the baseline InkOutside compares with, so it goes down before any text.
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_destroy(cr);
        dc = platform::gdi::CreateSurfaceDC(surface, POINT{0, 0}, nullptr);
        SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, RGB(0, 0, 0));
    }
    ~Canvas() {
        // The DC was made on the surface, so it is deleted first.
        platform::gdi::DeleteSurfaceDC(dc);
        cairo_surface_destroy(surface);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const UINT kFlags = DT_CENTER | DT_RIGHT | DT_VCENTER | DT_BOTTOM | DT_WORDBREAK | DT_SINGLELINE | DT_NOCLIP |
                        DT_NOPREFIX | DT_END_ELLIPSIS | DT_HIDEPREFIX;
    // DT_CALCRECT is not in kFlags, so only the measuring call below asks for it.
    const UINT format = in.ConsumeIntegral<UINT>() & kFlags;
    const HFONT font = Font(in.ConsumeIntegralInRange(0, 3));
    RECT box;
    box.left = Coordinate(in);
    box.top = Coordinate(in);
    box.right = Coordinate(in);
    box.bottom = Coordinate(in);
    std::u16string text;
    static const char16_t kCommon[] = u"aW &\r\n\xD83D\xDE00\xE7";
    while (in.remaining_bytes() > 1 && text.size() < 80) {
        const char16_t unit = in.ConsumeIntegral<char16_t>();
        // An odd unit picks from the table and an even one is halved: 7 gives index 3, the '&',
        // and 0x82 gives 'A'. Halved units stay below 0x8000, so surrogates come only from the
        // table.
        text += (unit & 1) ? kCommon[(unit >> 1) % (sizeof kCommon / sizeof kCommon[0] - 1)] : static_cast<char16_t>(unit >> 1);
    }
    // The text may hold a zero unit, where a count of -1 stops; explicit counts are kept within
    // the same length.
    const int length = static_cast<int>(std::u16string_view(text.c_str()).size());
    const int count = in.ConsumeBool() ? -1 : in.ConsumeIntegralInRange(0, length);

    Canvas measured(font);
    RECT calc = box;
    const int height = DrawTextW(measured.dc, text.c_str(), count, &calc, format | DT_CALCRECT);
    FUZZ_CHECK(!InkOutside(measured.surface, RECT{0, 0, 0, 0}), "measuring draws nothing");
    FUZZ_CHECK(calc.left == box.left && calc.top == box.top, "measuring keeps the left and top");

    Canvas drawn(font);
    RECT r = box;
    FUZZ_CHECK(DrawTextW(drawn.dc, text.c_str(), count, &r, format) == height, "drawing answers what measuring does");
    FUZZ_CHECK(r.left == box.left && r.top == box.top && r.right == box.right && r.bottom == box.bottom,
               "drawing leaves the rectangle alone");
    if (!(format & DT_NOCLIP)) FUZZ_CHECK(!InkOutside(drawn.surface, box), "drawing stays inside the rectangle");
    return 0;
}
