// The scroll bar's arithmetic, with plain numbers: clamping, when the bar is
// needed, the thumb's size and the position a thumb offset stands for.
#include <gtest/gtest.h>

#include "platform/user/scrollbar.h"

namespace platform::user {
namespace {

// Checks the scroll bar functions on plain structs and rectangles, with no window or message loop.
// State builds the input, and the tests take it through clamping, the need for a bar, the layout
// with its hit testing, and the conversion between thumb offset and position. One rule runs
// through them: the last position is max - page + 1, or max when the page is 0.
ScrollState State(int min, int max, UINT page, int pos = 0) {
    ScrollState s;
    s.min = min;
    s.max = max;
    s.page = page;
    s.pos = pos;
    return s;
}

TEST(ScrollGeometryTest, ClampingFollowsWindows) {
    const struct {
        const char* name;
        ScrollState in;
        UINT page;
        int pos;
    } cases[] = {
        {"position past the end", State(0, 500, 100, 1000), 100, 401},
        {"position before the start", State(10, 500, 100, -5), 100, 10},
        {"page larger than the range", State(0, 99, 500, 3), 100, 0},
        {"no page", State(0, 100, 0, 250), 0, 100},
        {"page of one", State(0, 100, 1, 250), 1, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // ClampScrollState changes its argument, so it works on a copy of the table's entry. The
        // page is cut to max - min + 1 first and the position then follows from it: 500 on 0..99
        // becomes 100, which leaves 0 as the one position.
        ScrollState s = c.in;
        ClampScrollState(s);
        EXPECT_EQ(s.page, c.page);
        EXPECT_EQ(s.pos, c.pos);
    }
}

TEST(ScrollGeometryTest, TheBarIsNeededUntilThePageCoversTheRange) {
    const struct {
        int min, max;
        UINT page;
        bool needed;
    } cases[] = {
        {0, 500, 500, true},  // nPage == nMax - nMin still leaves one position
        {0, 500, 501, false},
        {0, 1338, 471, true},
        {0, 282, 471, false},
        {0, 0, 0, false},  // an empty range
        {0, 100, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max << " page " << c.page);
        // A bar is needed when the last position lies above min. For 0..500, a page of 500 gives
        // 1, so there is something to scroll, while 501 gives 0.
        EXPECT_EQ(ScrollBarNeeded(State(c.min, c.max, c.page)), c.needed);
    }
}

TEST(ScrollGeometryTest, PartsOfABar) {
    RECT bar{0, 0, 17, 471};
    ScrollGeometry g = ScrollBarGeometry(bar, State(0, 1338, 471, 0));
    EXPECT_EQ(g.upArrow.bottom, 17);
    EXPECT_EQ(g.downArrow.top, 471 - 17);
    int shaft = 471 - 34;
    ASSERT_TRUE(g.hasThumb);
    EXPECT_EQ(g.thumb.top, 17);
    // 437 * 471 / 1339, rounded to nearest by adding half the divisor, gives a thumb of 154
    // pixels. It covers 17..171, so y = 20 hits it and y = 400 lies in the page-down part.
    EXPECT_EQ(g.thumb.bottom - g.thumb.top, (shaft * 471 + 1339 / 2) / 1339) << "page over range of the shaft";
    EXPECT_EQ(ScrollPartAt(g, POINT{8, 5}), ScrollPart::kUpArrow);
    EXPECT_EQ(ScrollPartAt(g, POINT{8, 466}), ScrollPart::kDownArrow);
    EXPECT_EQ(ScrollPartAt(g, POINT{8, 20}), ScrollPart::kThumb);
    EXPECT_EQ(ScrollPartAt(g, POINT{8, 400}), ScrollPart::kPageDown);
    // x = 20 is outside the 17 pixel wide bar, so no part is hit whatever y is.
    EXPECT_EQ(ScrollPartAt(g, POINT{20, 400}), ScrollPart::kNone);

    // 868 is the last position, 1338 - 471 + 1. The thumb then covers 300..454, and y = 20 falls
    // in the page-up part.
    ScrollGeometry bottom = ScrollBarGeometry(bar, State(0, 1338, 471, 868));
    EXPECT_EQ(bottom.thumb.bottom, 471 - 17) << "the last position puts the thumb on the lower arrow";
    EXPECT_EQ(ScrollPartAt(bottom, POINT{8, 20}), ScrollPart::kPageUp);

    // The proportional length would round to 0 pixels here, so the minimum takes over.
    ScrollGeometry tiny = ScrollBarGeometry(bar, State(0, 100000, 10, 0));
    EXPECT_EQ(tiny.thumb.bottom - tiny.thumb.top, kMinThumb);

    // Two arrows of 17 do not fit into 20 pixels. They get 10 each, which leaves no shaft for a
    // thumb.
    ScrollGeometry shortBar = ScrollBarGeometry(RECT{0, 0, 17, 20}, State(0, 100, 10, 0));
    EXPECT_EQ(shortBar.upArrow.bottom, 10) << "a short bar halves its arrows";
    EXPECT_FALSE(shortBar.hasThumb);
}

TEST(ScrollGeometryTest, ThumbOffsetsMapToPositionsAndBack) {
    ScrollState s = State(0, 1338, 471);
    int shaft = 437, thumb = ThumbLength(s, shaft);
    // The thumb's top can move 437 - 154 = 283 pixels, and these stand for the positions 0..868.
    int travel = shaft - thumb;
    EXPECT_EQ(PosForThumbOffset(s, shaft, thumb, 0), 0);
    EXPECT_EQ(PosForThumbOffset(s, shaft, thumb, travel), 868);
    EXPECT_EQ(PosForThumbOffset(s, shaft, thumb, travel + 50), 868) << "clamped to the end";
    EXPECT_EQ(PosForThumbOffset(s, shaft, thumb, travel / 2), (868 * (travel / 2) + travel / 2) / travel);
    for (int pos : {0, 1, 100, 433, 867, 868}) {
        SCOPED_TRACE(pos);
        int offset = ThumbOffsetForPos(s, shaft, thumb, pos);
        // One pixel of travel covers about three positions, so going to an offset and back cannot
        // be exact. The tolerance is 868 / 283 + 1 = 4.
        EXPECT_NEAR(PosForThumbOffset(s, shaft, thumb, offset), pos, 868 / travel + 1);
    }
    ScrollState offsetRange = State(100, 200, 10);
    EXPECT_EQ(PosForThumbOffset(offsetRange, 100, 10, 0), 100) << "positions start at nMin";
    // The last position is 200 - 10 + 1 = 191, reached at the full travel of 100 - 10 = 90 pixels.
    EXPECT_EQ(PosForThumbOffset(offsetRange, 100, 10, 90), 191);
}

}  // namespace
}  // namespace platform::user
