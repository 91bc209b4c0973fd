// Brushes, pens and fonts as handles: a fresh DC's state, SelectObject's
// previous object, stock and system-colour objects that outlive DeleteObject,
// and objects deleted while selected.
#include "surface_fixture.h"

// Each test draws on the DC that the fixture supplies as dc_ and looks at handles through what
// SelectObject hands back, since selecting a new object is how a test learns which one was there
// before. Where a handle alone would prove too little, a test paints with the brush and reads a
// pixel with At. Colours are compared as exact RGB values, both for a fresh DC and for the system
// colours. Tests that delete brushes put the original brush back first, except where deleting a
// selected one is the point.
TEST_F(SurfaceTest, FreshDcHasTheWindowsDefaults) {
    EXPECT_EQ(GetTextColor(dc_), RGB(0, 0, 0));
    EXPECT_EQ(GetBkColor(dc_), RGB(255, 255, 255));
    EXPECT_EQ(GetBkMode(dc_), OPAQUE);
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    EXPECT_EQ(SelectObject(dc_, brush), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(SelectObject(dc_, pen), GetStockObject(BLACK_PEN));
    HFONT font = CreateFontW(16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    EXPECT_EQ(SelectObject(dc_, font), GetStockObject(SYSTEM_FONT));
    // Starts at -1,-1, so the 0,0 checked below can only have been written by MoveToEx.
    POINT previous{-1, -1};
    MoveToEx(dc_, 5, 5, &previous);
    EXPECT_EQ(previous.x, 0);
    EXPECT_EQ(previous.y, 0);
}

TEST_F(SurfaceTest, SelectObjectReturnsThePreviousObjectOfTheSameKind) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 255, 0));
    // Kept so that the DC's own brush can go back in before red and blue are deleted.
    HGDIOBJ original = SelectObject(dc_, red);
    EXPECT_EQ(SelectObject(dc_, pen), GetStockObject(BLACK_PEN)) << "a pen does not replace the brush";
    EXPECT_EQ(SelectObject(dc_, blue), red);
    EXPECT_EQ(SelectObject(dc_, original), blue);
    EXPECT_EQ(SelectObject(dc_, nullptr), nullptr);
    EXPECT_EQ(SelectObject(dc_, reinterpret_cast<HGDIOBJ>(0x12345)), nullptr) << "a bogus handle is refused";
    EXPECT_EQ(SelectObject(dc_, original), original) << "the bogus handle changed nothing";
    // The original brush is selected again, so red and blue are free, but the pen is still in the
    // DC and its deletion must report success too.
    for (HGDIOBJ o : {(HGDIOBJ)red, (HGDIOBJ)blue, (HGDIOBJ)pen}) EXPECT_TRUE(DeleteObject(o));
}

TEST_F(SurfaceTest, StockAndSystemColourObjectsSurviveDeleteObject) {
    for (int index : {WHITE_BRUSH, BLACK_BRUSH, NULL_BRUSH, BLACK_PEN, NULL_PEN, DEFAULT_GUI_FONT, SYSTEM_FONT}) {
        SCOPED_TRACE(index);
        HGDIOBJ stock = GetStockObject(index);
        ASSERT_NE(stock, nullptr);
        // The result is not checked: what counts is that the index still gives the same handle and
        // that the DC still accepts it.
        DeleteObject(stock);
        EXPECT_EQ(GetStockObject(index), stock);
        EXPECT_NE(SelectObject(dc_, stock), nullptr) << "still selectable";
    }
    HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    DeleteObject(face);
    EXPECT_EQ(GetSysColorBrush(COLOR_BTNFACE), face);
    RECT r{0, 0, 4, 4};
    // An unchanged handle would not show that the brush still has its colour, so it also has to
    // paint.
    FillRect(dc_, &r, face);
    EXPECT_EQ(At(1, 1), RGB(240, 240, 240));
}

TEST_F(SurfaceTest, ABrushDeletedWhileSelectedKeepsPaintingUntilDeselected) {
    HBRUSH brush = CreateSolidBrush(RGB(10, 200, 30));
    HGDIOBJ original = SelectObject(dc_, brush);
    // Deletion succeeds at once, yet the brush must stay usable for the PatBlt below, until the
    // original is selected back.
    EXPECT_TRUE(DeleteObject(brush));
    PatBlt(dc_, 0, 0, 4, 4, PATCOPY);
    EXPECT_EQ(At(2, 2), RGB(10, 200, 30));
    SelectObject(dc_, original);
    EXPECT_FALSE(DeleteObject(brush)) << "gone once no DC holds it";
    EXPECT_EQ(SelectObject(dc_, brush), nullptr);
}

// This pen is never selected, so unlike the brush above it is gone with the first DeleteObject,
// and the second one must fail.
TEST_F(SurfaceTest, DeletedHandlesAreRefused) {
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 1, 1));
    EXPECT_TRUE(DeleteObject(pen));
    EXPECT_FALSE(DeleteObject(pen));
    EXPECT_EQ(SelectObject(dc_, pen), nullptr);
    EXPECT_EQ(CreatePen(42, 1, 0), nullptr) << "unknown pen style";
}

TEST(SystemColours, Windows10Values) {
    struct Case {
        int index;
        COLORREF colour;
    } cases[] = {
        {COLOR_BTNFACE, RGB(240, 240, 240)},   {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
        {COLOR_BTNSHADOW, RGB(160, 160, 160)}, {COLOR_3DDKSHADOW, RGB(105, 105, 105)},
        {COLOR_3DLIGHT, RGB(227, 227, 227)},   {COLOR_WINDOW, RGB(255, 255, 255)},
        {COLOR_WINDOWTEXT, RGB(0, 0, 0)},      {COLOR_GRAYTEXT, RGB(109, 109, 109)},
        {COLOR_HIGHLIGHT, RGB(0, 120, 215)},   {COLOR_SCROLLBAR, RGB(200, 200, 200)},
        {COLOR_WINDOWFRAME, RGB(0, 0, 0)},     {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
        {COLOR_BTNTEXT, RGB(0, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(GetSysColor(c.index), c.colour);
        EXPECT_NE(GetSysColorBrush(c.index), nullptr);
    }
    // Indices on both sides of the valid range give null, not some default brush.
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    EXPECT_EQ(GetSysColorBrush(1000), nullptr);
}

// Windows accepts COLOR_x + 1 where FillRect wants a brush.
TEST_F(SurfaceTest, FillRectTakesASystemColourIndexPlusOne) {
    struct Case {
        int index;
        COLORREF colour;
    } cases[] = {{COLOR_BTNFACE, RGB(240, 240, 240)}, {COLOR_HIGHLIGHT, RGB(0, 120, 215)},
                 {COLOR_SCROLLBAR, RGB(200, 200, 200)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        RECT r{0, 0, 10, 10};
        // The added one keeps index 0 apart from a null brush: COLOR_SCROLLBAR is 0 and is passed
        // as 1.
        EXPECT_TRUE(FillRect(dc_, &r, reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(c.index + 1))));
        EXPECT_EQ(At(5, 5), c.colour);
    }
}
