// The edit control's geometry: the scroll that keeps the caret in view and the
// position nearest a point, with made-up widths.
#include "platform/user/controls/edit_layout.h"

#include <gtest/gtest.h>

namespace platform::controls {
namespace {

// Checks the two pure geometry functions of the edit control with invented widths, so no window or
// font is needed. ScrollToShow gets the old scroll, the caret, the text width and the view width,
// and must return the new scroll. NearestPosition gets a function that maps a boundary index to
// its x, and must return the index closest to the point. The tables name each rule, and
// SCOPED_TRACE puts that name into a failure.
TEST(EditScroll, ShowsTheCaretWithTheLeastMovement) {
    struct Case {
        const char* name;
        int scroll, caretX, textWidth, viewWidth;
        int expected;
    };
    // The caret takes one column of its own, so the furthest scroll is textWidth + 1 - viewWidth:
    // 150 + 1 - 100 = 51 puts the caret on view column 99, and 160 + 1 - 100 = 61 does the same
    // for the shrunken text.
    const Case cases[] = {
        {"text that fits never scrolls", 0, 50, 50, 100, 0},
        {"caret past the right edge lands on the last column", 0, 150, 150, 100, 51},
        {"caret left of the view scrolls back to it", 51, 10, 150, 100, 10},
        {"caret inside the view keeps the scroll", 30, 60, 150, 100, 30},
        {"text that shrank leaves no blank at the right", 80, 40, 60, 100, 0},
        {"shrinking text scrolls back only as far as needed", 100, 150, 160, 100, 61},
        {"caret at the start of a long text", 70, 0, 300, 100, 0},
        {"a box with no room shows the caret position", 0, 30, 80, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScrollToShow(c.scroll, c.caretX, c.textWidth, c.viewWidth), c.expected);
    }
}

TEST(EditHitTest, PicksTheNearestBoundary) {
    // Boundaries lie at 0, 10, 20, 30 and 40, so 14 is nearer to 10 (index 1) and 16 nearer to 20
    // (index 2).
    auto tenEach = [](size_t n) { return static_cast<int>(n) * 10; };
    struct Case {
        const char* name;
        int x;
        size_t expected;
    };
    const Case cases[] = {
        {"left of the text", -5, 0},
        {"just right of a boundary", 14, 1},
        {"just left of a boundary", 16, 2},
        {"right of the text", 100, 4},
        {"on the last boundary", 40, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(NearestPosition(u"abcd", c.x, tenEach), c.expected);
    }
}

TEST(EditHitTest, NeverLandsInsideASurrogatePair) {
    // Widths by boundary: a=10, the pair=20 more, b=10 more.
    const std::u16string text = u"a\U0001F600b";
    // Index 2, between the two halves of the pair, has no meaningful width and must not be
    // returned. The midpoint of the pair lies at 20, so 18 goes to index 1 and 22 to index 3.
    auto widths = [](size_t n) { return n == 0 ? 0 : n == 1 ? 10 : n == 3 ? 30 : 40; };
    for (int x = 0; x <= 45; ++x) {
        SCOPED_TRACE(x);
        size_t pos = NearestPosition(text, x, widths);
        EXPECT_NE(pos, 2u);
    }
    EXPECT_EQ(NearestPosition(text, 18, widths), 1u);
    EXPECT_EQ(NearestPosition(text, 22, widths), 3u);
}

}  // namespace
}  // namespace platform::controls
