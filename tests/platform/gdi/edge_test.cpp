// DrawEdge: which colour each ring paints on each side, the flags that pick
// sides, flat and mono looks, the middle fill and the adjusted rectangle.
#include <array>

#include "surface_fixture.h"

namespace {

// Draws edges with DrawEdge on a small surface filled with RGB(1, 2, 3), so a pixel still in that
// colour was not painted, and reads single pixels back. One test follows the two rings around the
// rectangle; the other looks at the choice of sides, the middle and the adjusted rectangle.
// Expected colours are taken from GetSysColor at run time, so the tests follow the system's
// colours instead of fixed values.
COLORREF Sys(int index) { return GetSysColor(index); }

}  // namespace

TEST_F(SurfaceTest, DrawEdgeRingColours) {
    const COLORREF kPaper = RGB(255, 255, 255);
    struct Case {
        const char* name;
        UINT edge, flags;
        // The top colours also hold for the left side and the bottom colours for the right, as the
        // checks below read both.
        COLORREF outerTop, outerBottom, innerTop, innerBottom;
    } cases[] = {
        {"raised", EDGE_RAISED, BF_RECT, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW), Sys(COLOR_BTNHIGHLIGHT),
         Sys(COLOR_BTNSHADOW)},
        {"sunken", EDGE_SUNKEN, BF_RECT, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_3DDKSHADOW),
         Sys(COLOR_3DLIGHT)},
        {"etched", EDGE_ETCHED, BF_RECT, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNHIGHLIGHT),
         Sys(COLOR_BTNSHADOW)},
        {"bump", EDGE_BUMP, BF_RECT, Sys(COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW), Sys(COLOR_3DDKSHADOW),
         Sys(COLOR_3DLIGHT)},
        {"flat", EDGE_SUNKEN, BF_RECT | BF_FLAT, Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNFACE),
         Sys(COLOR_BTNFACE)},
        {"mono", EDGE_RAISED, BF_RECT | BF_MONO, Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOW),
         Sys(COLOR_WINDOW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(40, 30, RGB(1, 2, 3));
        // Right and bottom are exclusive, so the outer ring runs through columns 5 and 24 and rows
        // 5 and 19, the inner one through columns 6 and 23 and rows 6 and 18.
        RECT r{5, 5, 25, 20};
        EXPECT_TRUE(DrawEdge(dc_, &r, c.edge, c.flags));
        EXPECT_EQ(At(10, 5), c.outerTop) << "outer top";
        EXPECT_EQ(At(5, 10), c.outerTop) << "outer left";
        EXPECT_EQ(At(10, 19), c.outerBottom) << "outer bottom";
        EXPECT_EQ(At(24, 10), c.outerBottom) << "outer right";
        EXPECT_EQ(At(24, 5), c.outerBottom) << "top-right corner takes the far side's colour";
        EXPECT_EQ(At(5, 19), c.outerBottom) << "bottom-left corner too";
        EXPECT_EQ(At(10, 6), c.innerTop) << "inner top";
        EXPECT_EQ(At(6, 10), c.innerTop) << "inner left";
        EXPECT_EQ(At(10, 18), c.innerBottom) << "inner bottom";
        EXPECT_EQ(At(23, 10), c.innerBottom) << "inner right";
        EXPECT_EQ(At(10, 10), RGB(1, 2, 3)) << "the middle is untouched";
        EXPECT_EQ(At(25, 10), RGB(1, 2, 3)) << "nothing outside";
        // EqualRect needs an address, and the temporary array supplies one that lasts until the
        // call is over.
        EXPECT_TRUE(EqualRect(&r, std::array<RECT, 1>{RECT{5, 5, 25, 20}}.data())) << "no BF_ADJUST";
    }
    (void)kPaper;
}

TEST_F(SurfaceTest, DrawEdgeSidesMiddleAndAdjust) {
    struct Case {
        const char* name;
        UINT edge, flags;
        // Each side that is drawn moves inwards by one pixel per ring: both rings turn 5 into 7
        // and 25 into 23, a single ring turns 5 into 6. Sides that are not drawn stay where they
        // were.
        RECT adjusted;
        COLORREF middle;
    } cases[] = {
        {"raised, all sides", EDGE_RAISED, BF_RECT | BF_ADJUST | BF_MIDDLE, {7, 7, 23, 18}, Sys(COLOR_BTNFACE)},
        {"outer only, top and left", BDR_SUNKENOUTER, BF_TOPLEFT | BF_ADJUST, {6, 6, 25, 20}, RGB(1, 2, 3)},
        {"bottom and right", EDGE_SUNKEN, BF_BOTTOMRIGHT | BF_ADJUST | BF_MIDDLE, {5, 5, 23, 18},
         Sys(COLOR_BTNFACE)},
        {"mono middle is the window colour", BDR_RAISEDOUTER, BF_RECT | BF_MONO | BF_MIDDLE | BF_ADJUST,
         {6, 6, 24, 19}, Sys(COLOR_WINDOW)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(40, 30, RGB(1, 2, 3));
        RECT r{5, 5, 25, 20};
        DrawEdge(dc_, &r, c.edge, c.flags);
        EXPECT_TRUE(EqualRect(&r, &c.adjusted)) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        // This point lies inside even the smallest adjusted rectangle, so it shows the fill, or
        // the untouched surface without BF_MIDDLE.
        EXPECT_EQ(At(15, 12), c.middle);
    }
    // Sides not named are not drawn.
    Open(40, 30, RGB(1, 2, 3));
    RECT r{5, 5, 25, 20};
    DrawEdge(dc_, &r, EDGE_RAISED, BF_TOPLEFT);
    EXPECT_EQ(At(10, 19), RGB(1, 2, 3));
    EXPECT_EQ(At(24, 10), RGB(1, 2, 3));
    // With a right side present, this corner would take that side's colour, as the ring test
    // expects.
    EXPECT_EQ(At(24, 5), Sys(COLOR_3DLIGHT)) << "the top runs the full width without a right side";
}
