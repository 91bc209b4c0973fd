// A child that moves keeps its pixels, as SetWindowPos keeps a window's valid
// bits: it is not painted again where its old pixels could be copied, and the
// screen then looks exactly as if everything had been painted at the new
// places. That last check is made pixel for pixel against a second window laid
// out at the final places from the start.
#include "tests/support/screen_pixels.h"
#include "wm_fixture.h"

namespace wmtest {
namespace {

using testsupport::ClientPixels;
using testsupport::DifferingPixels;

class CopyBitsTest : public WmTest {};

constexpr COLORREF kPanel = RGB(30, 30, 40);

// A child paints its whole client area: a colour of its own with a darker
// square in its top-left corner, so pixels moved by the wrong amount show.
void PaintAsTile(HWND child, int id) {
    SetHandler(child, [id](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        RECT client;
        GetClientRect(h, &client);
        HBRUSH body = CreateSolidBrush(RGB(40 + 20 * id, 200 - 10 * id, 90));
        HBRUSH mark = CreateSolidBrush(RGB(10 * id, 0, 0));
        FillRect(hdc, &client, body);
        RECT corner{3, 3, 3 + 4 + id, 3 + 4 + id};
        FillRect(hdc, &corner, mark);
        DeleteObject(body);
        DeleteObject(mark);
        EndPaint(h, &ps);
        return true;
    });
}

void PaintAsPanel(HWND panel) {
    SetHandler(panel, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        HBRUSH brush = CreateSolidBrush(kPanel);
        FillRect(hdc, &ps.rcPaint, brush);
        DeleteObject(brush);
        EndPaint(h, &ps);
        return true;
    });
}

constexpr int kColumns = 3, kRows = 4, kTileW = 90, kTileH = 60, kGap = 10;

POINT TilePlace(int i, int offset, int rowGap = kGap) {
    return POINT{kGap + (i % kColumns) * (kTileW + kGap), rowGap + (i / kColumns) * (kTileH + rowGap) - offset};
}

struct Grid {
    HWND top = nullptr;
    HWND panel = nullptr;
    std::vector<HWND> tiles;
    int rowGap = kGap;  // between rows of tiles
};

Grid MakeGrid(int offset, int screenX, int rowGap = kGap) {
    Grid g;
    g.rowGap = rowGap;
    g.top = MakeTopLevel(340, 260, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    SetWindowPos(g.top, nullptr, screenX, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    g.panel = MakeChild(g.top, 0, 20, 320, 180, WS_VISIBLE | WS_CLIPCHILDREN);
    PaintAsPanel(g.panel);
    for (int i = 0; i < kColumns * kRows; ++i) {
        POINT p = TilePlace(i, offset, rowGap);
        g.tiles.push_back(MakeChild(g.panel, p.x, p.y, kTileW, kTileH, WS_VISIBLE, 100 + i));
        PaintAsTile(g.tiles.back(), i);
    }
    headless::PumpUntilIdle();
    return g;
}

// The program's way of scrolling: every tile moved, then the panel invalidated.
void ScrollTo(const Grid& g, int offset) {
    for (size_t i = 0; i < g.tiles.size(); ++i) {
        POINT p = TilePlace(static_cast<int>(i), offset, g.rowGap);
        SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_SHOWWINDOW | SWP_NOZORDER);
    }
    InvalidateRect(g.panel, nullptr, TRUE);
}

TEST_F(CopyBitsTest, AScrolledGridLooksAsIfPaintedThere) {
    const struct {
        const char* name;
        std::vector<int> offsets;  // scrolled through in turn
    } cases[] = {
        {"down a little", {24}},
        {"up again", {40, 8}},
        {"down by more than a row", {95}},
        {"far, then back", {120, 0}},
        {"every step of a wheel", {16, 32, 48, 64, 48, 32, 16, 0}},
        // The top row goes out of view, further out, and back; the bottom
        // row, out of view below, goes further out and comes into view.
        {"out of view and further out, then back", {150, 200, 0}},
        {"below the view, further down, then into it", {0, -60, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid scrolled = MakeGrid(0, 0);
        for (int offset : c.offsets) {
            ScrollTo(scrolled, offset);
            headless::PumpUntilIdle();
        }
        Grid direct = MakeGrid(c.offsets.back(), 600);
        EXPECT_EQ(DifferingPixels(scrolled.top, direct.top), 0);
        DestroyWindow(scrolled.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// Each tile moves onto the old place of the next one, which has not moved yet.
// When that one moves on, what it uncovers is the earlier tile's copied pixels.
TEST_F(CopyBitsTest, OnlyTilesComingIntoViewArePainted) {
    const struct {
        const char* name;
        int from, to;
        int paintedRow;  // the one row with a newly shown part
    } cases[] = {
        // Row 2 was cut by the panel's bottom edge.
        {"down", 0, 20, 2},
        // Row 0 was cut by the top edge; each row moves onto the next row's
        // old place, which that row then leaves.
        {"up", 40, 20, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g = MakeGrid(c.from, 0);
        Log().clear();
        ScrollTo(g, c.to);
        headless::PumpUntilIdle();
        for (int i = 0; i < 3 * kColumns; ++i)
            EXPECT_EQ(Count(g.tiles[i], WM_PAINT), i / kColumns == c.paintedRow ? 1 : 0) << "tile " << i;
        EXPECT_EQ(Count(g.panel, WM_PAINT), 1);
        Grid direct = MakeGrid(c.to, 600);
        EXPECT_EQ(DifferingPixels(g.top, direct.top), 0);
        DestroyWindow(g.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// Scrolling up moves each row onto the old place of the next, and the next
// row's move then uncovers what the first row's copies fill, which a scroll
// leaves alone. When a later move shows the batch is no scroll (tile 8 also
// goes sideways), what was left alone is painted after all, as for any other
// move.
TEST_F(CopyBitsTest, WhatAScrollLeftAloneIsPaintedWhenItTurnsOutNoScroll) {
    auto place = [](int i, bool sideways) {
        POINT p = TilePlace(i, 0);
        if (sideways && i == 8) p.x += 5;
        return p;
    };
    for (bool sideways : {false, true}) {
        SCOPED_TRACE(sideways ? "tile 8 goes sideways" : "every tile scrolls alike");
        Grid g = MakeGrid(20, 0);
        Log().clear();
        for (size_t i = 0; i < g.tiles.size(); ++i) {
            POINT p = place(int(i), sideways);
            SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_NOZORDER);
        }
        InvalidateRect(g.panel, nullptr, TRUE);
        headless::PumpUntilIdle();
        // Row 0 was cut by the top edge and paints its newly shown top.
        for (int i = 0; i < kColumns; ++i) EXPECT_EQ(Count(g.tiles[size_t(i)], WM_PAINT), 1) << "tile " << i;
        for (int i = kColumns; i < 2 * kColumns; ++i)
            EXPECT_EQ(Count(g.tiles[size_t(i)], WM_PAINT), sideways ? 1 : 0) << "tile " << i;
        Grid direct = MakeGrid(0, 600);
        POINT p = place(8, sideways);
        SetWindowPos(direct.tiles[8], nullptr, p.x, p.y, kTileW, kTileH, SWP_NOZORDER);
        RedrawWindow(direct.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        headless::PumpUntilIdle();
        EXPECT_EQ(DifferingPixels(g.top, direct.top), 0);
        DestroyWindow(g.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// The hook runs in the middle of the scroll, after the first row has moved;
// tile 4 (second row) moves after it.
TEST_F(CopyBitsTest, WhatCannotBeKeptIsPaintedAgain) {
    const struct {
        const char* name;
        std::function<void(const Grid&)> midway;
        UINT extraFlags;
        bool tile4Paints;
    } cases[] = {
        {"a plain move", [](const Grid&) {}, 0, false},
        {"a tile with a pending update",
         [](const Grid& g) {
             RECT part{0, 0, 20, 20};
             InvalidateRect(g.tiles[4], &part, TRUE);
         },
         0, true},
        {"SWP_NOCOPYBITS", [](const Grid&) {}, 0x0100u, true},
        {"a drawing between the moves",
         [](const Grid& g) {
             // Tile 4 draws over its own pixels with what they already are.
             HDC dc = GetDC(g.tiles[4]);
             COLORREF own = GetPixel(dc, 30, 30);
             HBRUSH brush = CreateSolidBrush(own);
             RECT r{20, 20, 40, 40};
             FillRect(dc, &r, brush);
             DeleteObject(brush);
             ReleaseDC(g.tiles[4], dc);
         },
         0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g = MakeGrid(0, 0);
        Log().clear();
        for (size_t i = 0; i < g.tiles.size(); ++i) {
            if (i == kColumns) c.midway(g);
            POINT p = TilePlace(static_cast<int>(i), 30);
            SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_NOZORDER | c.extraFlags);
        }
        InvalidateRect(g.panel, nullptr, TRUE);
        headless::PumpUntilIdle();
        EXPECT_EQ(Count(g.tiles[4], WM_PAINT), c.tile4Paints ? 1 : 0);
        Grid direct = MakeGrid(30, 600);
        EXPECT_EQ(DifferingPixels(g.top, direct.top), 0);
        DestroyWindow(g.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// The screen keeps the window's pixels and moves a scroll's copies itself; only
// what it could not move is presented. Whatever happens around the moves, the
// screen must end as it does when every copy is presented, and as a grid
// painted at the final places from the start.

// Paints what waits for painting, parent first, without presenting it (the
// message loop would present as soon as it has nothing more to do). A window
// with nothing to paint paints nothing.
void PaintWithoutPresenting(const Grid& g) {
    SendMessageW(g.panel, WM_PAINT, 0, 0);
    for (HWND tile : g.tiles) SendMessageW(tile, WM_PAINT, 0, 0);
}

// A yellow patch drawn on tile 4 outside painting, as GetDC allows.
void DrawOnTile4(const Grid& g) {
    HDC dc = GetDC(g.tiles[4]);
    HBRUSH brush = CreateSolidBrush(RGB(250, 250, 0));
    RECT r{10, 10, 50, 40};
    FillRect(dc, &r, brush);
    DeleteObject(brush);
    ReleaseDC(g.tiles[4], dc);
}

void RepaintTile4As(const Grid& g, int look) {
    PaintAsTile(g.tiles[4], look);
    InvalidateRect(g.tiles[4], nullptr, TRUE);
}

using Places = std::function<POINT(const Grid&, int)>;

void MoveTiles(const Grid& g, const Places& place) {
    for (size_t i = 0; i < g.tiles.size(); ++i) {
        POINT p = place(g, static_cast<int>(i));
        SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_NOZORDER);
    }
    InvalidateRect(g.panel, nullptr, TRUE);
}

TEST_F(CopyBitsTest, MovesOnTheScreenShowWhatPresentingShows) {
    const auto scrolledBy = [](int offset) {
        return [offset](const Grid& g, int i) { return TilePlace(i, offset, g.rowGap); };
    };
    // Columns drift apart: the tiles move by different amounts.
    const auto spread = [](const Grid& g, int i) {
        POINT p = TilePlace(i, 0, g.rowGap);
        return POINT{p.x + (i % kColumns) * 4, p.y};
    };
    const struct {
        const char* name;
        std::function<void(const Grid&)> act;
        Places final;
        bool screenMoves;  // the screen moves pixels itself when allowed
        // Brings the grid painted at its final places to the same looks.
        std::function<void(const Grid&)> sameLooks = [](const Grid&) {};
    } cases[] = {
        {"one scroll", [](const Grid& g) { ScrollTo(g, 24); }, scrolledBy(24), true},
        {"scrolls presented one by one",
         [](const Grid& g) {
             for (int offset : {16, 32, 95, 40, 0}) {
                 ScrollTo(g, offset);
                 headless::PumpUntilIdle();
             }
         },
         scrolledBy(0), true},
        {"two scrolls painted and presented once",
         [](const Grid& g) {
             ScrollTo(g, 20);
             PaintWithoutPresenting(g);
             ScrollTo(g, 50);
         },
         scrolledBy(50), true},
        // The image has changed where the tiles come from; the screen still
        // shows what was there.
        {"a drawing not yet presented where the tiles come from",
         [](const Grid& g) {
             DrawOnTile4(g);
             ScrollTo(g, 30);
         },
         scrolledBy(30), true, DrawOnTile4},
        {"a painting not yet presented where the tiles come from",
         [](const Grid& g) {
             RepaintTile4As(g, 9);
             PaintWithoutPresenting(g);
             ScrollTo(g, 30);
         },
         scrolledBy(30), true,
         [](const Grid& g) {
             RepaintTile4As(g, 9);
             UpdateWindow(g.tiles[4]);
         }},
        // Tile 4 takes another look while its first one is noted, and has it
        // back when the screen gets it.
        {"a tile repainted, scrolled away and back before a present",
         [](const Grid& g) {
             RepaintTile4As(g, 9);
             PaintWithoutPresenting(g);
             ScrollTo(g, kTileH + g.rowGap);
             PaintWithoutPresenting(g);
             RepaintTile4As(g, 4);
             ScrollTo(g, 0);
         },
         scrolledBy(0), true},
        {"everything repainted between two scrolls",
         [](const Grid& g) {
             ScrollTo(g, 30);
             headless::PumpUntilIdle();
             RedrawWindow(g.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
             ScrollTo(g, 60);
         },
         scrolledBy(60), true},
        {"tiles moving by different amounts", [&](const Grid& g) { MoveTiles(g, spread); }, spread, false},
        {"hidden before the scroll is presented, then shown",
         [](const Grid& g) {
             ScrollTo(g, 40);
             ShowWindow(g.top, SW_HIDE);
             headless::PumpUntilIdle();
             ShowWindow(g.top, SW_SHOW);
         },
         scrolledBy(40), false},
        {"minimised before the scroll is presented, then restored",
         [](const Grid& g) {
             ScrollTo(g, 40);
             ShowWindow(g.top, SW_MINIMIZE);
             headless::PumpUntilIdle();
             ShowWindow(g.top, SW_RESTORE);
         },
         scrolledBy(40), false},
        {"scrolled right after the window grew",
         [](const Grid& g) {
             SetWindowPos(g.top, nullptr, 0, 0, 380, 300, SWP_NOMOVE | SWP_NOZORDER);
             ScrollTo(g, 40);
             headless::PumpUntilIdle();
             SetWindowPos(g.top, nullptr, 0, 0, 340, 260, SWP_NOMOVE | SWP_NOZORDER);
         },
         scrolledBy(40), true},
    };
    // With gaps between the rows the panel repaints them, and a present of
    // many pieces goes as their bounding box, which covers any fault in what
    // was moved; rows that touch leave only the strip coming into view.
    for (int rowGap : {kGap, 0})
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(rowGap ? ", gaps between the rows" : ", rows touching"));
        std::vector<COLORREF> screens[2];
        for (bool refuse : {false, true}) {
            headless::RefuseScreenMoves(refuse);
            Grid g = MakeGrid(0, 0, rowGap);
            long long moved = headless::MovedPixels();
            c.act(g);
            headless::PumpUntilIdle();
            EXPECT_EQ(headless::MovedPixels() > moved, c.screenMoves && !refuse) << (refuse ? "refused" : "allowed");
            screens[refuse] = ClientPixels(g.top);
            DestroyWindow(g.top);
            headless::PumpUntilIdle();
        }
        headless::RefuseScreenMoves(false);
        EXPECT_EQ(DifferingPixels(screens[false], screens[true]), 0) << "moved on the screen vs presented";
        Grid direct = MakeGrid(0, 600, rowGap);
        MoveTiles(direct, c.final);
        RedrawWindow(direct.top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        c.sameLooks(direct);
        headless::PumpUntilIdle();
        EXPECT_EQ(DifferingPixels(screens[false], ClientPixels(direct.top)), 0) << "vs painted there from the start";
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// One notch of a scroll presents the strip that came into view, not the grid.
TEST_F(CopyBitsTest, AScrollMovedOnTheScreenPresentsLittle) {
    long long presented[2] = {};
    for (bool refuse : {false, true}) {
        headless::RefuseScreenMoves(refuse);
        Grid g = MakeGrid(0, 0);
        long long before = headless::PresentedPixels();
        ScrollTo(g, 20);
        headless::PumpUntilIdle();
        presented[refuse] = headless::PresentedPixels() - before;
        DestroyWindow(g.top);
        headless::PumpUntilIdle();
    }
    // The panel is 320 x 180; the tiles in view take most of it.
    EXPECT_GT(presented[true], 320 * 180 / 2);
    EXPECT_LT(presented[false], presented[true] / 3);
}

// A search re-lays the grid: each tile shown goes to its cell (-1: hidden),
// as the program's layout places them.
using Cells = std::vector<int>;

void PlaceInCells(const Grid& g, const Cells& cells) {
    for (size_t i = 0; i < g.tiles.size(); ++i) {
        if (cells[i] < 0) {
            ShowWindow(g.tiles[i], SW_HIDE);
            continue;
        }
        POINT p = TilePlace(cells[i], 0, g.rowGap);
        SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_SHOWWINDOW | SWP_NOZORDER);
    }
    InvalidateRect(g.panel, nullptr, TRUE);
}

// Tiles that move by different amounts keep their pixels too: copied in an
// order in which none overwrites what another still has to read, or through
// a saved copy when there is none (two that trade places).
TEST_F(CopyBitsTest, TilesMovingByDifferentAmountsKeepTheirPixels) {
    const Cells all{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    const Cells fewer{0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    const struct {
        const char* name;
        Cells from, to;
        // Whether a tile in view before and after paints: one that lands
        // under another that has not moved yet (a tile shown there, or the
        // one it trades places with) keeps no pixels there, as on Windows.
        bool tilesInViewMayPaint;
    } cases[] = {
        {"fewer tiles", all, fewer, false},
        {"more tiles", fewer, all, true},
        {"two trade places", all, {1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
        {"a ring of three", all, {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 11}, true},
    };
    // Cells 0 to 5 lie wholly inside the panel.
    auto inView = [](int cell) { return cell >= 0 && cell < 2 * kColumns; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid g = MakeGrid(0, 0);
        PlaceInCells(g, c.from);
        headless::PumpUntilIdle();
        Log().clear();
        PlaceInCells(g, c.to);
        headless::PumpUntilIdle();
        Grid direct = MakeGrid(0, 600);
        PlaceInCells(direct, c.to);
        for (HWND tile : direct.tiles) InvalidateRect(tile, nullptr, TRUE);
        headless::PumpUntilIdle();
        EXPECT_EQ(DifferingPixels(g.top, direct.top), 0);
        for (size_t i = 0; i < g.tiles.size() && !c.tilesInViewMayPaint; ++i) {
            if (!inView(c.from[i]) || !inView(c.to[i])) continue;
            EXPECT_EQ(Count(g.tiles[i], WM_PAINT), 0) << "tile " << i;
        }
        DestroyWindow(g.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// Where siblings overlap, whose pixels are whose cannot be told: they paint.
TEST_F(CopyBitsTest, OverlappingSiblingsPaintAfterAMove) {
    HWND top = MakeTopLevel(300, 200, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    PaintAsPanel(top);
    HWND a = MakeChild(top, 20, 20, 80, 60, WS_VISIBLE, 1);
    HWND b = MakeChild(top, 60, 40, 80, 60, WS_VISIBLE, 2);
    PaintAsTile(a, 1);
    PaintAsTile(b, 2);
    headless::PumpUntilIdle();
    Log().clear();
    SetWindowPos(b, nullptr, 160, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(b, WM_PAINT), 1);
    EXPECT_NE(headless::Pixel(top, 165, 105), headless::Pixel(top, 65, 45)) << "b is not a copy of a's corner";
}

}  // namespace
}  // namespace wmtest
