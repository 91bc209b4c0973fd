// Scroll-bar arithmetic: clamping, the show rule and the part rectangles.
#include "platform/user/scrollbar.h"

#include <algorithm>
#include <cstdint>

namespace platform::user {
namespace {

// MulDiv's rounding: a * b / c to the nearest integer, halves away from zero.
int MulDivRound(int64_t a, int64_t b, int64_t c) {
    // Only a zero divisor needs handling here; the 64-bit parameters keep the product of two
    // int-sized values from overflowing.
    if (c == 0) return 0;
    int64_t n = a * b;
    bool negative = (n < 0) != (c < 0);
    int64_t an = n < 0 ? -n : n, ac = c < 0 ? -c : c;
    // Adding half the divisor to magnitudes rounds halves away from zero: 5 * 1 / 2 gives (5 + 1)
    // / 2 = 3, and -5 gives -3.
    int64_t q = (an + ac / 2) / ac;
    return int(negative ? -q : q);
}

// Right and bottom edges are exclusive, so a point on the edge two parts share hits just one.
bool Inside(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

}  // namespace

int MaxScrollPos(const ScrollState& s) {
    int pageExtra = s.page > 0 ? int(s.page) - 1 : 0;
    // Range 0..99 with page 25 gives 75. Never returning less than min keeps the bounds of
    // std::clamp in order.
    return std::max(s.min, s.max - pageExtra);
}

void ClampScrollState(ScrollState& s) {
    int64_t range = int64_t(s.max) - s.min + 1;
    if (range < 0) range = 0;
    // The page is cut first because the largest position depends on it.
    if (int64_t(s.page) > range) s.page = UINT(range);
    s.pos = std::clamp(s.pos, s.min, MaxScrollPos(s));
}

bool ScrollBarNeeded(const ScrollState& s) {
    if (s.max <= s.min) return false;
    // For 0..99, a page of 99 still needs the bar and 100 does not.
    return int64_t(s.page) <= int64_t(s.max) - s.min;
}

int ThumbLength(const ScrollState& s, int shaftLength) {
    if (s.page == 0) return std::min(kDefaultThumb, shaftLength);
    int64_t range = int64_t(s.max) - s.min + 1;
    int length = MulDivRound(shaftLength, s.page, range);
    // The minimum can exceed a very short shaft; ScrollBarGeometry then leaves the thumb out.
    return std::max(length, kMinThumb);
}

int ThumbOffsetForPos(const ScrollState& s, int shaftLength, int thumbLength, int pos) {
    int travel = shaftLength - thumbLength;
    int span = MaxScrollPos(s) - s.min;
    if (travel <= 0 || span <= 0) return 0;
    // With shaft 200, thumb 50 and positions 0..75, position 30 lands at 30 * 150 / 75 = 60.
    return MulDivRound(std::clamp(pos, s.min, MaxScrollPos(s)) - s.min, travel, span);
}

int PosForThumbOffset(const ScrollState& s, int shaftLength, int thumbLength, int offset) {
    int travel = shaftLength - thumbLength;
    int span = MaxScrollPos(s) - s.min;
    if (travel <= 0 || span <= 0) return s.min;
    // The inverse mapping: offset 60 gives 30 again, and 61 gives 30.5, rounded to 31.
    return s.min + MulDivRound(std::clamp(offset, 0, travel), span, travel);
}

ScrollGeometry ScrollBarGeometry(const RECT& bar, const ScrollState& s, int thumbOffset) {
    ScrollGeometry g;
    g.bar = bar;
    int height = bar.bottom - bar.top;
    // A bar too short for two whole arrows splits its height between them.
    int arrow = height < 2 * kArrowHeight ? height / 2 : kArrowHeight;
    g.upArrow = {bar.left, bar.top, bar.right, bar.top + arrow};
    g.downArrow = {bar.left, bar.bottom - arrow, bar.right, bar.bottom};
    g.shaft = {bar.left, g.upArrow.bottom, bar.right, g.downArrow.top};
    int shaftLength = g.shaft.bottom - g.shaft.top;
    int thumb = ThumbLength(s, shaftLength);
    // Arrows and shaft are already set, so a bar without a thumb can still be drawn.
    if (!ScrollBarNeeded(s) || shaftLength < kMinThumb || thumb > shaftLength) return g;
    int offset = thumbOffset >= 0 ? std::min(thumbOffset, shaftLength - thumb)
                                  : ThumbOffsetForPos(s, shaftLength, thumb, s.pos);
    g.thumb = {bar.left, g.shaft.top + offset, bar.right, g.shaft.top + offset + thumb};
    g.hasThumb = true;
    return g;
}

ScrollPart ScrollPartAt(const ScrollGeometry& g, POINT p) {
    if (!Inside(g.bar, p)) return ScrollPart::kNone;
    if (Inside(g.upArrow, p)) return ScrollPart::kUpArrow;
    if (Inside(g.downArrow, p)) return ScrollPart::kDownArrow;
    // Without a thumb the shaft has no page areas to hit.
    if (!g.hasThumb) return ScrollPart::kNone;
    if (Inside(g.thumb, p)) return ScrollPart::kThumb;
    return p.y < g.thumb.top ? ScrollPart::kPageUp : ScrollPart::kPageDown;
}

}  // namespace platform::user
