// Scrolling the grid with the wheel (over the panel, a tile, a service button
// or the window itself) and with the scroll bar's arrows, track and thumb, and
// keeping the offset within the content when the window grows.
//
// The default window's panel is 471 pixels high and its grid of 37 tiles in 4
// columns (10 rows) is 1338 pixels tall, so the deepest offset is 867.
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using ScrollTest = ScenarioTest;

constexpr int kPanelTop = 176;      // in the default window's client area
constexpr int kPanelHeight = 471;
constexpr int kBarX = 995;          // inside the 17-pixel scroll bar at the panel's right edge
constexpr int kDeepest = 1338 - kPanelHeight;

int FirstTileTop() {
    return RectIn(g_app.Tiles[0], g_app.FolderPanel).top;
}

SCROLLINFO BarInfo() {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(g_app.FolderPanel, SB_VERT, &info);
    return info;
}

// The grid is placed with the offset, and the bar shows it.
void ExpectScrolledTo(int offset) {
    EXPECT_EQ(g_app.ScrollOffset, offset);
    EXPECT_EQ(FirstTileTop(), 16 - offset);
    SCROLLINFO bar = BarInfo();
    EXPECT_EQ(bar.nPos, offset);
    EXPECT_EQ(bar.nMax, g_app.ContentHeight);
    EXPECT_EQ(bar.nPage, UINT(kPanelHeight));
}

TEST_F(ScrollTest, WheelWhereverThePointerIs) {
    struct {
        const char* name;
        HWND* window;
        int x, y;
    } targets[] = {
        {"panel background", &g_app.FolderPanel, 8, 8},
        {"a tile", &g_app.Tiles[5], 40, 60},
        {"a service button", &g_app.ServiceButtons[1], 20, 19},
        {"the title", &g_app.MainWindow, 400, 30},
    };
    for (const auto& t : targets) {
        SCOPED_TRACE(t.name);
        StartAfresh();
        Run({[&] { headless::Wheel(*t.window, t.x, t.y, -120); },
             [] { ExpectScrolledTo(60); },
             [&] { headless::Wheel(*t.window, t.x, t.y, 120); },
             [] { ExpectScrolledTo(0); }});
    }
}

TEST_F(ScrollTest, WheelWithTheFocusOnAServiceButton) {
    Run({[] { ClickCentre(g_app.ServiceButtons[2]); },
         [] {
             EXPECT_EQ(GetFocus(), g_app.ServiceButtons[2]);
             headless::Wheel(g_app.FolderPanel, 300, 300, -240);
         },
         [] { ExpectScrolledTo(120); }});
}

TEST_F(ScrollTest, WheelStopsAtBothEnds) {
    Run({[] { headless::Wheel(g_app.FolderPanel, 8, 8, 120); },
         [] { ExpectScrolledTo(0); },
         [] { headless::Wheel(g_app.FolderPanel, 8, 8, -40 * 120); },
         [] { ExpectScrolledTo(kDeepest); },
         [] { headless::Wheel(g_app.FolderPanel, 8, 8, -1); },  // too small to move
         [] { ExpectScrolledTo(kDeepest); },
         [] { headless::Wheel(g_app.FolderPanel, 8, 8, 3); },
         [] { ExpectScrolledTo(kDeepest - 1); }});
}

TEST_F(ScrollTest, ArrowsAndTrack) {
    HWND* main = &g_app.MainWindow;
    int downArrow = kPanelTop + kPanelHeight - 8;
    int upArrow = kPanelTop + 8;
    int trackBelowThumb = kPanelTop + kPanelHeight - 40;
    Run({[&] { headless::Click(*main, kBarX, downArrow); },
         [] { ExpectScrolledTo(40); },
         [&] { headless::Click(*main, kBarX, downArrow); },
         [] { ExpectScrolledTo(80); },
         [&] { headless::Click(*main, kBarX, upArrow); },
         [] { ExpectScrolledTo(40); },
         [&] { headless::Click(*main, kBarX, upArrow); },
         [&] { headless::Click(*main, kBarX, upArrow); },  // already at the top
         [] { ExpectScrolledTo(0); },
         [&] { headless::Click(*main, kBarX, trackBelowThumb); },
         [] { ExpectScrolledTo(300); },
         [&] { headless::Click(*main, kBarX, trackBelowThumb); },
         [] { ExpectScrolledTo(600); },
         [&] { headless::Click(*main, kBarX, trackBelowThumb); },
         [] { ExpectScrolledTo(kDeepest); },
         [&] { headless::Click(*main, kBarX, kPanelTop + 30); },  // track above the thumb
         [] { ExpectScrolledTo(kDeepest - 300); }});
}

TEST_F(ScrollTest, ThumbDragMovesTheTilesLive) {
    HWND* main = &g_app.MainWindow;
    int grab = kPanelTop + 17 + 20;  // inside the thumb while at the top
    Run({[&] {
             headless::MouseDown(*main, kBarX, grab);
             headless::MoveMouse(*main, kBarX, grab + 60);
         },
         [] {
             // Still held: the tiles already follow the thumb.
             EXPECT_GT(g_app.ScrollOffset, 60);
             EXPECT_LT(g_app.ScrollOffset, kDeepest);
             ExpectScrolledTo(g_app.ScrollOffset);
         },
         [&] { headless::MoveMouse(*main, kBarX, grab + 1000); },
         [] { ExpectScrolledTo(kDeepest); },
         [&] { headless::MouseUp(*main, kBarX, grab + 1000); },
         [] { ExpectScrolledTo(kDeepest); }});
}

TEST_F(ScrollTest, GrowingTheWindowClampsTheOffsetAtTheNextLayout) {
    HWND* main = &g_app.MainWindow;
    const int taller = 900;  // panel 670 high
    const int clamped = 1338 - 670;
    Run({[] { headless::Wheel(g_app.FolderPanel, 8, 8, -40 * 120); },
         [] { ExpectScrolledTo(kDeepest); },
         [&] { headless::ResizeClient(*main, 1004, taller); },
         [&] {
             // Placed with the old offset first, then clamped.
             EXPECT_EQ(g_app.ScrollOffset, clamped);
             EXPECT_EQ(FirstTileTop(), 16 - kDeepest);
             // A line down at the bottom leaves the offset, so nothing moves.
             headless::Click(*main, kBarX, kPanelTop + 670 - 8);
         },
         [&] {
             EXPECT_EQ(g_app.ScrollOffset, clamped);
             EXPECT_EQ(FirstTileTop(), 16 - kDeepest);
             // A wheel message always lays out, even one too small to scroll.
             headless::Wheel(g_app.FolderPanel, 8, 8, -1);
         },
         [&] {
             EXPECT_EQ(g_app.ScrollOffset, clamped);
             EXPECT_EQ(FirstTileTop(), 16 - clamped);
         }});
}

TEST_F(ScrollTest, BarHidesWhenEverythingFits) {
    HWND* main = &g_app.MainWindow;
    Run({[&] { headless::ResizeClient(*main, 1004, 1000); },  // panel 770 high, 1338 tall content
         [&] {
             RECT client{};
             GetClientRect(g_app.FolderPanel, &client);
             EXPECT_EQ(client.right, 1004 - 17);
             ClickCentre(g_app.SearchBox);
             headless::TypeText("forro");  // 7 tiles: two rows, 282 pixels
         },
         [&] {
             EXPECT_EQ(g_app.ContentHeight, 282);
             RECT client{};
             GetClientRect(g_app.FolderPanel, &client);
             EXPECT_EQ(client.right, 1004);
             headless::Wheel(g_app.FolderPanel, 8, 8, -120);
         },
         [] { EXPECT_EQ(g_app.ScrollOffset, 0); }});
}

}  // namespace
}  // namespace scenario
