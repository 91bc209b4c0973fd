// Rectangle fills and raster operations, and the DC's clip and origins that
// every drawing call goes through.
#include <functional>
#include <vector>

#include "surface_fixture.h"

namespace {
// Tests that call Open without naming a colour expect untouched pixels to read as this value.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(200, 0, 0);
}  // namespace

// Each rectangle is half open: left and top are painted, right and bottom are not. {2, 3, 12, 8}
// therefore gives 10 columns by 5 rows, 50 pixels. An inverted rectangle paints nothing, it is not
// turned round, and one that starts at -5 is cut at the surface edge, leaving columns 0 to 2 of
// rows 0 and 1, which is 6.
TEST_F(SurfaceTest, FillRectCoversLeftTopButNotRightBottom) {
    struct Case {
        const char* name;
        RECT rect;
        int expectedPixels;
    } cases[] = {
        {"plain", {2, 3, 12, 8}, 50},
        {"one pixel", {5, 5, 6, 6}, 1},
        {"empty width", {5, 5, 5, 9}, 0},
        {"inverted", {12, 8, 2, 3}, 0},
        {"past the surface edges", {-5, -5, 3, 2}, 6},
        // Spans of up to four pixels and wider ones are written two ways.
        {"four wide", {2, 3, 6, 5}, 8},
        {"five wide", {2, 3, 7, 5}, 10},
        {"thirteen wide", {3, 3, 16, 5}, 26},
    };
    HBRUSH red = CreateSolidBrush(kRed);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(64, 48);
        FillRect(dc_, &c.rect, red);
        EXPECT_EQ(Count(kRed, 0, 0, SurfaceWidth(), SurfaceHeight()), c.expectedPixels);
        // The corner probes need a painted corner on the surface and a right edge apart from the
        // left, so empty, one-pixel and negative-origin cases are judged by their count alone.
        if (c.expectedPixels > 1 && c.rect.left >= 0) {
            EXPECT_EQ(At(c.rect.left, c.rect.top), kRed);
            EXPECT_EQ(At(c.rect.right - 1, c.rect.bottom - 1), kRed);
            EXPECT_EQ(At(c.rect.right, c.rect.top), kWhite);
            EXPECT_EQ(At(c.rect.left, c.rect.bottom), kWhite);
        }
    }
    DeleteObject(red);
}

TEST_F(SurfaceTest, ClipRectanglesLimitDrawing) {
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all{0, 0, 64, 48};
    // The return value tells the shape of the clip that results: one rectangle is simple, one with
    // a bite taken out is complex, and none at all is null.
    EXPECT_EQ(IntersectClipRect(dc_, 10, 10, 30, 20), SIMPLEREGION);
    EXPECT_EQ(ExcludeClipRect(dc_, 15, 12, 20, 14), COMPLEXREGION);
    FillRect(dc_, &all, red);
    // The clip is 20 by 10, the hole 5 by 2, so 190 of the 200 pixels take the brush although the
    // fill covers the whole surface.
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 20 * 10 - 5 * 2);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(30, 10), kWhite);
    EXPECT_EQ(At(15, 12), kWhite);
    // Intersecting only ever narrows the clip. 40..50 has nothing in common with 10..30, so the
    // result is empty and not the new rectangle.
    EXPECT_EQ(IntersectClipRect(dc_, 40, 40, 50, 50), NULLREGION);
    DeleteObject(red);
}

// A window's DC is clipped to its update region less the windows over it:
// several pieces in several bands, with holes. Every drawing call writes
// span after span against that clip, and must let through exactly the
// pixels the clip holds, whichever piece a span meets and however many
// spans fall above, below or between the pieces.
TEST_F(SurfaceTest, DrawingKeepsToAClipOfManyPieces) {
    // Pieces are joined first and holes cut afterwards. The numbers are x, y, width and height,
    // unlike a RECT: {4, 2, 20, 3} holds columns 4 to 23 of rows 2 to 4.
    struct Clip {
        const char* name;
        std::vector<cairo_rectangle_int_t> pieces;
        std::vector<cairo_rectangle_int_t> holes;
    };
    const Clip clips[] = {
        {"bands one under the other", {{4, 2, 20, 3}, {30, 10, 10, 8}, {0, 30, 64, 2}}, {}},
        {"pieces side by side in one band", {{0, 20, 5, 5}, {10, 20, 5, 5}, {50, 20, 14, 5}}, {}},
        {"the whole surface but a hole", {{0, 0, 64, 48}}, {{20, 15, 12, 9}}},
        {"one row", {{0, 24, 64, 1}}, {}},
        {"only below what is drawn", {{0, 46, 64, 2}}, {}},
        {"the last row and the last column", {{63, 0, 1, 48}, {0, 47, 64, 1}}, {}},
    };
    // Each drawing runs twice, once without a clip and once with it, so it must produce the same
    // pixels both times and leave nothing behind: it makes its own brushes and pens, puts the old
    // ones back and only then deletes them, since GDI objects are not to be deleted while a DC has
    // them selected.
    const struct {
        const char* name;
        std::function<void(HDC)> draw;
    } drawings[] = {
        {"FillRect",
         [](HDC dc) {
             HBRUSH red = CreateSolidBrush(kRed);
             RECT r{2, 1, 63, 48};
             FillRect(dc, &r, red);
             DeleteObject(red);
         }},
        {"RoundRect with an outline",
         [](HDC dc) {
             HBRUSH brush = CreateSolidBrush(kRed);
             HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 0, 160));
             HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
             RoundRect(dc, 1, 0, 64, 47, 20, 16);
             SelectObject(dc, oldBrush);
             SelectObject(dc, oldPen);
             DeleteObject(brush);
             DeleteObject(pen);
         }},
        {"FillDither",
         [](HDC dc) {
             RECT r{0, 3, 61, 48};
             platform::gdi::FillDither(dc, &r, kRed, RGB(0, 90, 0));
         }},
        // A wide pen's inner edge at a row depends on the rows around it,
        // which the clip may leave out.
        {"Ellipse with a 5-pixel pen, moved by the viewport",
         [](HDC dc) {
             HBRUSH brush = CreateSolidBrush(kRed);
             HPEN pen = CreatePen(PS_SOLID, 5, RGB(0, 0, 160));
             HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, pen);
             // The box 0,2 to 58,52 lands on the surface at 3,-2 to 61,48, so the top of the
             // outline is cut by the surface edge as well as by the clip.
             SetViewportOrgEx(dc, 3, -4, nullptr);
             Ellipse(dc, 0, 2, 58, 52);
             SetViewportOrgEx(dc, 0, 0, nullptr);
             SelectObject(dc, oldBrush);
             SelectObject(dc, oldPen);
             DeleteObject(brush);
             DeleteObject(pen);
         }},
        {"RoundRect with no pen",
         [](HDC dc) {
             HBRUSH brush = CreateSolidBrush(kRed);
             // With the null pen there is no outline to hide the ends of the filled spans, so the
             // curve of the corners is made by the brush alone. The stock pen is not ours to
             // delete.
             HGDIOBJ oldBrush = SelectObject(dc, brush), oldPen = SelectObject(dc, GetStockObject(NULL_PEN));
             RoundRect(dc, 0, 1, 64, 48, 30, 30);
             SelectObject(dc, oldBrush);
             SelectObject(dc, oldPen);
             DeleteObject(brush);
         }},
    };
    for (const Clip& clip : clips) {
        platform::Region* region = platform::RegionCreate();
        for (const auto& piece : clip.pieces) platform::RegionUnionRectangle(region, &piece);
        for (const auto& hole : clip.holes) platform::RegionSubtractRectangle(region, &hole);
        for (const auto& drawing : drawings) {
            SCOPED_TRACE(std::string(clip.name) + ", " + drawing.name);
            // The reference picture: the same drawing on a surface with no clip region given.
            // Pixels are stored row by row, so column 3 of row 2 is at 2 * 64 + 3 = 131.
            Open(64, 48);
            drawing.draw(dc_);
            std::vector<COLORREF> unclipped;
            for (int y = 0; y < 48; ++y)
                for (int x = 0; x < 64; ++x) unclipped.push_back(At(x, y));
            Open(64, 48, kWhite, POINT{0, 0}, region);
            drawing.draw(dc_);
            int wrong = 0;
            for (int y = 0; y < 48; ++y) {
                for (int x = 0; x < 64; ++x) {
                    // Inside the region the pixel must equal the unclipped picture, whatever
                    // colour that has there; outside it the background must be untouched. This
                    // catches spans cut short as well as spans that leak.
                    COLORREF want = platform::RegionContainsPoint(region, x, y) ? unclipped[size_t(y * 64 + x)] : kWhite;
                    // The counter goes up only on a mismatch, and just the first three of a
                    // combination are printed, so one broken drawing does not bury the log under
                    // thousands of lines. The total still decides below.
                    if (At(x, y) != want && ++wrong <= 3) ADD_FAILURE() << "at " << x << "," << y;
                }
            }
            EXPECT_EQ(wrong, 0);
        }
        // Released only here because every drawing of the loop above opens its surface with the
        // same region.
        platform::RegionDestroy(region);
    }
}

TEST_F(SurfaceTest, SaveDcAndRestoreDcBringBackClipObjectsAndColours) {
    HBRUSH red = CreateSolidBrush(kRed);
    // SaveDC returns the depth of the saved state, counted from 1. The first level holds the
    // original brush, text colour and clip, the second is taken after those three were changed.
    int level = SaveDC(dc_);
    EXPECT_EQ(level, 1);
    SelectObject(dc_, red);
    SetTextColor(dc_, RGB(1, 2, 3));
    IntersectClipRect(dc_, 0, 0, 1, 1);
    EXPECT_EQ(SaveDC(dc_), 2);
    SetViewportOrgEx(dc_, 5, 5, nullptr);
    // A negative argument counts back from the newest state, so -1 undoes just the viewport move.
    // The positive one below names a level and drops it with everything saved after it.
    EXPECT_TRUE(RestoreDC(dc_, -1));
    POINT origin{-1, -1};
    GetViewportOrgEx(dc_, &origin);
    EXPECT_EQ(origin.x, 0);
    EXPECT_TRUE(RestoreDC(dc_, level));
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
    // PATCOPY paints with whatever brush is selected, so a red brush surviving the restore would
    // show in the count.
    PatBlt(dc_, 0, 0, 64, 48, PATCOPY);
    EXPECT_EQ(Count(kWhite, 0, 0, 64, 48), 64 * 48) << "the white brush and the full clip are back";
    EXPECT_FALSE(RestoreDC(dc_, 1)) << "that level is gone";
    EXPECT_FALSE(RestoreDC(dc_, 0));
    // Deleting succeeds because the restore took the brush out of the DC again.
    EXPECT_TRUE(DeleteObject(red));
}

// The clip is kept in surface coordinates. The fill of 0..20 moves to 10..30 and meets the clip at
// 0..20, which leaves 10..20 painted in both directions.
TEST_F(SurfaceTest, ViewportMovesDrawingButNotTheClip) {
    HBRUSH red = CreateSolidBrush(kRed);
    IntersectClipRect(dc_, 0, 0, 20, 20);
    POINT previous{-1, -1};
    SetViewportOrgEx(dc_, 10, 10, &previous);
    EXPECT_EQ(previous.x, 0);
    RECT r{0, 0, 20, 20};
    FillRect(dc_, &r, red);
    EXPECT_EQ(At(10, 10), kRed);
    EXPECT_EQ(At(19, 19), kRed);
    EXPECT_EQ(At(20, 20), kWhite) << "the clip stays where it was set";
    EXPECT_EQ(At(9, 9), kWhite);
    DeleteObject(red);
}

TEST_F(SurfaceTest, SurfaceDcOriginAndClipRegion) {
    cairo_rectangle_int_t visible{20, 10, 10, 10};
    platform::Region* clip = platform::RegionCreateRectangle(&visible);
    // Logical 0,0 is surface 16,8, while the region is given in surface coordinates and does not
    // move with the origin.
    Open(64, 48, kWhite, POINT{16, 8}, clip);
    // The caller lets go of its region before anything is drawn, and the DC must go on clipping to
    // it.
    platform::RegionDestroy(clip);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{0, 0, 100, 100};
    FillRect(dc_, &r, red);
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 100) << "only the clip region";
    EXPECT_EQ(SetPixel(dc_, 0, 0, kRed), CLR_INVALID) << "logical 0,0 is surface 16,8, outside the clip";
    EXPECT_EQ(GetPixel(dc_, 4, 2), kRed) << "surface 20,10";
    // Logical 14,12 is surface 30,20, the first pixel past the right bottom corner of the clip, so
    // reading is limited by the clip just as writing is.
    EXPECT_EQ(GetPixel(dc_, 14, 12), CLR_INVALID);
    DeleteObject(red);
}

TEST_F(SurfaceTest, FrameRectDrawsAOnePixelBorderWithTheBrush) {
    HBRUSH red = CreateSolidBrush(kRed);
    RECT r{2, 2, 10, 7};
    FrameRect(dc_, &r, red);
    // The rectangle is 8 wide and 5 high: two full rows of 8, and two sides of the 3 rows between
    // them, 22 pixels with no corner counted twice.
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 2 * 8 + 2 * 3);
    EXPECT_EQ(At(9, 6), kRed);
    EXPECT_EQ(At(3, 3), kWhite);
    EXPECT_EQ(At(10, 6), kWhite);
    DeleteObject(red);
}

TEST_F(SurfaceTest, PatBltOperations) {
    HBRUSH brush = CreateSolidBrush(RGB(0xF0, 0x0F, 0x55));
    SelectObject(dc_, brush);
    struct Case {
        const char* name;
        DWORD rop;
        COLORREF expected;  // on white
    } cases[] = {
        {"PATCOPY", PATCOPY, RGB(0xF0, 0x0F, 0x55)},
        {"PATINVERT", PATINVERT, RGB(0x0F, 0xF0, 0xAA)},
        {"DSTINVERT", DSTINVERT, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(64, 48);
        SelectObject(dc_, brush);
        // From x 10 with width -4 the columns are 6 to 9, and column 10 stays white. Three rows of
        // four make the 12 pixels counted below.
        EXPECT_TRUE(PatBlt(dc_, 10, 10, -4, 3, c.rop)) << "negative width runs leftwards";
        EXPECT_EQ(At(6, 10), c.expected);
        EXPECT_EQ(At(9, 12), c.expected);
        EXPECT_EQ(At(10, 10), kWhite);
        EXPECT_EQ(Count(c.expected, 0, 0, 64, 48), 12);
    }
    SelectObject(dc_, GetStockObject(WHITE_BRUSH));
    DeleteObject(brush);
}

TEST_F(SurfaceTest, InvertingTwiceRestoresThePixels) {
    HBRUSH red = CreateSolidBrush(kRed);
    RECT half{0, 0, 32, 48};
    FillRect(dc_, &half, red);
    // The rectangle straddles the edge at x 32, so one call inverts both colours: red 200,0,0
    // becomes 55,255,255 and white becomes black.
    RECT r{20, 5, 40, 30};
    InvertRect(dc_, &r);
    EXPECT_EQ(At(25, 10), RGB(55, 255, 255));
    EXPECT_EQ(At(35, 10), RGB(0, 0, 0));
    InvertRect(dc_, &r);
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 32 * 48);
    // The focus rectangle is drawn by inverting too, which is how a program takes it away: the
    // same call with the same rectangle again.
    DrawFocusRect(dc_, &r);
    DrawFocusRect(dc_, &r);
    EXPECT_EQ(Count(kRed, 0, 0, 64, 48), 32 * 48);
    DeleteObject(red);
}

TEST_F(SurfaceTest, FocusRectIsADottedBorderInsideTheRectangle) {
    RECT r{4, 4, 14, 10};
    // On white an inverted pixel is black, so black marks the dots. They fall on every second
    // border pixel, starting from the left top corner at 4,4.
    DrawFocusRect(dc_, &r);
    const COLORREF kBlack = RGB(0, 0, 0);
    EXPECT_EQ(At(4, 4), kBlack);
    EXPECT_EQ(At(5, 4), kWhite);
    EXPECT_EQ(At(6, 4), kBlack);
    EXPECT_EQ(At(4, 5), kWhite);
    EXPECT_EQ(At(4, 6), kBlack);
    EXPECT_EQ(Count(kBlack, 5, 5, 13, 9), 0) << "nothing inside";
    EXPECT_EQ(Count(kBlack, 14, 0, 64, 48), 0) << "nothing right of the rectangle";
    EXPECT_EQ(Count(kBlack, 0, 10, 64, 48), 0) << "nothing below it";
    // Every border pixel is either dotted or skipped, none twice: 28 pixels, half dotted.
    EXPECT_EQ(Count(kBlack, 0, 0, 64, 48), 14);
}

TEST_F(SurfaceTest, DitherIsACheckerboardFixedToTheSurface) {
    const COLORREF a = RGB(255, 255, 255), b = RGB(240, 240, 240);
    RECT r{0, 0, 8, 8};
    // The origin is moved by an odd amount on purpose. The rectangle's first pixel is surface 3,0,
    // whose sum is odd, so it must be b; a pattern that started at the rectangle's own corner
    // would put a there.
    SetViewportOrgEx(dc_, 3, 0, nullptr);
    platform::gdi::FillDither(dc_, &r, a, b);
    for (int y = 0; y < 8; ++y) {
        for (int x = 3; x < 11; ++x) {
            ASSERT_EQ(At(x, y), ((x + y) % 2 == 0) ? a : b) << x << "," << y;
        }
    }
    // An odd position, so painting one column too far would leave b here and not white.
    EXPECT_EQ(At(11, 0), kWhite);
    EXPECT_EQ(At(2, 0), kWhite);
}

TEST_F(SurfaceTest, SetPixelAndGetPixel) {
    EXPECT_EQ(SetPixel(dc_, 3, 4, RGB(9, 8, 7)), RGB(9, 8, 7));
    EXPECT_EQ(At(3, 4), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(dc_, 3, 4), RGB(9, 8, 7));
    EXPECT_EQ(GetPixel(dc_, -1, 0), CLR_INVALID);
    // Columns run from 0 to 63 and rows from 0 to 47, so 64 and 48 are the first positions
    // outside. Both calls report that with CLR_INVALID.
    EXPECT_EQ(GetPixel(dc_, 64, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(dc_, 0, 48, 0), CLR_INVALID);
}
