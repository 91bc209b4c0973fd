// The folder grid's arithmetic: column choice at its thresholds, tile places
// with the scroll offset, content height, the scroll clamp and the effect of
// scroll-bar requests and wheel turns on the offset.
#include "ui/grid_layout.h"

#include <gtest/gtest.h>

namespace {

// Checks the grid functions as plain arithmetic, with numbers in and numbers out and no window
// open. Tables of cases are run in loops, and a trace names the failing case. The expected values
// share one set of measures: a 16-pixel margin, 14 pixels between tiles, and tiles 118 high, so
// rows repeat every 132 pixels. The scroll-code and wheel functions give back raw offsets that may
// lie outside the content. Bringing them into range is a separate step, ClampScrollOffset, which
// is tested on its own and once in sequence.
TEST(GridColumns, CountAndTileWidthByPanelWidth) {
    struct {
        int width, columns, tileWidth;
    } cases[] = {
        {0, 1, -32},     // minimised: one column, nothing fits
        {425, 1, 393},
        {426, 2, 190},
        {629, 2, 291},
        {630, 3, 190},
        {833, 3, 257},
        {834, 4, 190},
        {987, 4, 228},   // default window: 1004 less the 17-pixel scroll bar
        {1004, 4, 232},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        GridColumns columns = ComputeGridColumns(c.width);
        EXPECT_EQ(columns.count, c.columns);
        EXPECT_EQ(columns.tileWidth, c.tileWidth);
        // The step runs from one tile's left edge to the next, so it is the tile width plus the
        // 14-pixel gap. At width 630 that is 190 + 14 = 204.
        EXPECT_EQ(columns.step, c.tileWidth + 14);
    }
}

TEST(GridColumns, TilesFillTheWidthWithinTheReserve) {
    // The columns, their gaps and the margins never overflow the client width.
    for (int width = 32; width <= 2000; ++width) {
        GridColumns columns = ComputeGridColumns(width);
        // There is one gap fewer than there are columns. At width 630 this gives 16 + 3 * 190 + 2
        // * 14 = 614.
        int used = 16 + columns.count * columns.tileWidth + (columns.count - 1) * 14;
        ASSERT_LE(used, width) << "width " << width;
        // The 190 minimum holds only from two columns up. A single column takes whatever is left,
        // which is 0 at width 32, where the loop starts.
        ASSERT_GE(columns.tileWidth, columns.count > 1 ? 190 : 0) << "width " << width;
    }
}

TEST(TilePlacement, RowMajorWithTheOffsetSubtracted) {
    GridColumns three = ComputeGridColumns(630);  // tile 190, step 204
    struct {
        int number, offset;
        Placement expected;
    } cases[] = {
        {0, 0, {16, 16, 190, 118}},
        {1, 0, {220, 16, 190, 118}},
        {2, 0, {424, 16, 190, 118}},
        {3, 0, {16, 148, 190, 118}},
        {4, 60, {220, 88, 190, 118}},
        {0, 200, {16, -184, 190, 118}},
        {36, 0, {16, 1600, 190, 118}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << c.number << " offset " << c.offset);
        // Tile 4 in three columns is row 1, column 1: x = 16 + 204 = 220 and y = 16 + 132 - 60 =
        // 88. Tiles scrolled off the top get a negative y rather than being dropped.
        Placement p = TilePlacement(three, c.number, c.offset);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
        EXPECT_EQ(p.width, c.expected.width);
        EXPECT_EQ(p.height, c.expected.height);
    }
}

TEST(GridContent, RowsAndHeight) {
    struct {
        int visible, columns, rows, height;
    } cases[] = {
        {0, 3, 0, 32},      // nothing matches the search
        {1, 3, 1, 150},
        {3, 3, 1, 150},
        {4, 3, 2, 282},
        {35, 4, 9, 1206},
        {37, 4, 10, 1338},
        {37, 1, 37, 4902},  // the tallest grid there can be
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.visible << " tiles in " << c.columns << " columns");
        // A started row counts as a whole one, so 35 tiles in 4 columns make 9 rows.
        EXPECT_EQ(GridRows(c.visible, c.columns), c.rows);
        // Nine rows give 32 + 9 * 118 + 8 * 14 = 1206. With no rows there is no gap to count
        // either, and the two margins leave 32.
        EXPECT_EQ(GridContentHeight(c.visible, c.columns), c.height);
    }
    // The thumb position travels in 16 bits; the tallest grid fits.
    EXPECT_LE(GridContentHeight(37, 1), 0xFFFF);
}

TEST(ScrollClamp, KeepsTheOffsetWithinContentLessPage) {
    struct {
        const char* name;
        int offset, content, page, expected;
    } cases[] = {
        {"inside", 100, 1206, 471, 100},
        {"at the bottom", 735, 1206, 471, 735},
        {"past the bottom", 900, 1206, 471, 735},
        {"window grew taller", 735, 1206, 600, 606},
        {"negative", -40, 1206, 471, 0},
        {"page covers content", 300, 282, 471, 0},
        {"page covers content, negative", -300, 282, 471, 0},
        {"empty grid", 0, 32, 471, 0},
        {"minimised panel", 500, 1206, 0, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The largest offset is content less page: 1206 - 471 = 735. When the page is taller than
        // the content that difference is negative and 0 wins. A page of 0 leaves an offset of 500
        // alone, so minimising does not lose the scroll position.
        EXPECT_EQ(ClampScrollOffset(c.offset, c.content, c.page), c.expected);
    }
}

TEST(ScrollRequests, MoveTheOffsetByCode) {
    struct {
        const char* name;
        int code;
        // Unsigned 16 bits, so 0xFFFF must come out as 65535 and not as -1.
        WORD thumb;
        int expected;
    } cases[] = {
        {"line up", SB_LINEUP, 0, 460},
        {"line down", SB_LINEDOWN, 0, 540},
        {"page up", SB_PAGEUP, 0, 200},
        {"page down", SB_PAGEDOWN, 0, 800},
        {"thumb position", SB_THUMBPOSITION, 123, 123},
        {"thumb track", SB_THUMBTRACK, 4902, 4902},
        {"thumb position is unsigned", SB_THUMBTRACK, 0xFFFF, 65535},
        {"top", SB_TOP, 7, 500},
        {"bottom", SB_BOTTOM, 7, 500},
        {"end scroll", SB_ENDSCROLL, 7, 500},
        {"unknown code", 42, 7, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // From 500 a line moves 40 and a page 300, whatever the panel's height, since none is
        // passed in. The two thumb codes replace the offset with the thumb value; the remaining
        // codes leave it at 500.
        EXPECT_EQ(ScrollOffsetAfterScrollCode(500, c.code, c.thumb), c.expected);
    }
}

TEST(ScrollRequests, LineUpFromTheTopGoesNegativeUntilClamped) {
    int offset = ScrollOffsetAfterScrollCode(0, SB_LINEUP, 0);
    EXPECT_EQ(offset, -40);
    // The clamp has to follow each request, because the request itself knows neither content nor
    // page.
    EXPECT_EQ(ClampScrollOffset(offset, 1206, 471), 0);
}

TEST(WheelTurns, HalfTheDeltaTruncatedTowardZero) {
    struct {
        short delta;
        int expected;
    } cases[] = {
        {120, 240},   // one notch forward: 60 up
        {-120, 360},  // one notch backward: 60 down
        {240, 180},
        {-1, 300},    // fine wheels: a single unit does nothing
        {1, 300},
        {3, 299},
        {-3, 301},
        {0, 300},
        {-32768, 16684},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        // The offset falls by delta / 2. Division drops the fraction toward zero, so 3 moves by 1
        // and -1 by nothing, where an arithmetic shift would turn -1 into a move of 1. The lowest
        // short gives 300 + 16384 = 16684.
        EXPECT_EQ(ScrollOffsetAfterWheel(300, c.delta), c.expected);
    }
}

}  // namespace
