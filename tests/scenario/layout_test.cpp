// Resizing the main window: the wide and narrow layouts either side of 718
// pixels, the minimum window size, and the grid's columns following the panel.
#include "tests/scenario/scenario_fixture.h"
#include "tests/support/rect_assert.h"
#include "tests/support/screen_pixels.h"

namespace scenario {
namespace {

using LayoutTest = ScenarioTest;

// A window's place, given as x, y, width and height.
void ExpectPlace(const RECT& r, int x, int y, int width, int height, const char* what) {
    testsupport::ExpectRect(r, testsupport::RectFromPlace(x, y, width, height), what);
}

struct SizeCase {
    const char* name;
    int width, height;
    int searchX, searchY, searchWidth;
    int modeY, panelY, panelHeight;
    int columns, tileWidth;
};

const SizeCase kSizeCases[] = {
    // The panel's client area is 17 pixels narrower than the panel: the scroll bar.
    {"Default", 1004, 701, 562, 90, 426, 132, 176, 471, 4, 228},
    {"Wide718", 718, 640, 562, 90, 140, 132, 176, 410, 3, 213},
    {"Narrow717", 717, 640, 16, 132, 685, 170, 214, 372, 3, 213},
    {"Large", 1600, 900, 562, 90, 1022, 132, 176, 670, 7, 209},
};

// Test listings name the case rather than dumping the struct's bytes.
void PrintTo(const SizeCase& c, std::ostream* out) { *out << c.name; }

class ResizeTo : public ScenarioTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ResizeTo, PlacesEveryChild) {
    const SizeCase& c = GetParam();
    Run({[&] { headless::ResizeClient(g_app.MainWindow, c.width, c.height); },
         [&] {
             HWND main = g_app.MainWindow;
             RECT client{};
             GetClientRect(main, &client);
             ASSERT_EQ(client.right, c.width);
             ASSERT_EQ(client.bottom, c.height);

             ExpectPlace(RectIn(g_app.ServiceButtons[0], main), 16, 86, 170, 38, "Spotify");
             ExpectPlace(RectIn(g_app.ServiceButtons[1], main), 196, 86, 170, 38, "Deezer");
             ExpectPlace(RectIn(g_app.ServiceButtons[2], main), 376, 86, 170, 38, "YouTube Music");
             ExpectPlace(RectIn(g_app.SearchBox, main), c.searchX, c.searchY, c.searchWidth, 30, "search box");
             ExpectPlace(RectIn(g_app.OpenModeButton, main), 16, c.modeY, c.width - 32, 34, "open-mode button");
             ExpectPlace(RectIn(g_app.FolderPanel, main), 0, c.panelY, c.width, c.panelHeight, "panel");

             RECT panelClient{};
             GetClientRect(g_app.FolderPanel, &panelClient);
             EXPECT_EQ(panelClient.right, c.width - 17);
             int step = c.tileWidth + 14;
             for (int i : {0, 1, c.columns - 1, c.columns, c.columns + 1}) {
                 SCOPED_TRACE(testing::Message() << "tile " << i);
                 ExpectPlace(RectIn(g_app.Tiles[i], g_app.FolderPanel), 16 + (i % c.columns) * step,
                            16 + (i / c.columns) * 132, c.tileWidth, 118, "tile");
             }
             int rows = (37 + c.columns - 1) / c.columns;
             EXPECT_EQ(g_app.ContentHeight, 132 * rows + 18);
         }});
}

INSTANTIATE_TEST_SUITE_P(Sizes, ResizeTo, ::testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTest, NarrowAndWideAgainAcrossTheThreshold) {
    HWND* main = &g_app.MainWindow;
    auto searchTop = [&] { return RectIn(g_app.SearchBox, *main).top; };
    Run({[&] { headless::ResizeClient(*main, 717, 600); },
         [&] { EXPECT_EQ(searchTop(), 132); },
         [&] { headless::ResizeClient(*main, 718, 600); },
         [&] { EXPECT_EQ(searchTop(), 90); },
         [&] { headless::ResizeClient(*main, 717, 600); },
         [&] { EXPECT_EQ(searchTop(), 132); }});
}

TEST_F(LayoutTest, MinimumWindowSizeGivesTheNarrowLayout) {
    Run({[] { headless::ResizeOuter(g_app.MainWindow, 400, 300); },
         [] {
             RECT outer{}, client{};
             GetWindowRect(g_app.MainWindow, &outer);
             GetClientRect(g_app.MainWindow, &client);
             EXPECT_EQ(outer.right - outer.left, 660);
             EXPECT_EQ(outer.bottom - outer.top, 520);
             EXPECT_EQ(client.right, 644);
             EXPECT_EQ(client.bottom, 481);
             ExpectPlace(RectIn(g_app.SearchBox, g_app.MainWindow), 16, 132, 612, 30, "search box");
             ExpectPlace(RectIn(g_app.FolderPanel, g_app.MainWindow), 0, 214, 644, 213, "panel");
             RECT panelClient{};
             GetClientRect(g_app.FolderPanel, &panelClient);
             EXPECT_EQ(panelClient.right, 627);
             ExpectPlace(RectIn(g_app.Tiles[1], g_app.FolderPanel), 16 + 290 + 14, 16, 290, 118, "second tile");
         }});
}

TEST_F(LayoutTest, MinimiseAndRestoreLayOutAgain) {
    RECT before[FOLDER_COUNT] = {};
    Run({[] { headless::Wheel(g_app.FolderPanel, 200, 200, -5 * 120); },  // offset 300
         [&] {
             ASSERT_EQ(g_app.ScrollOffset, 300);
             for (int i = 0; i < FOLDER_COUNT; ++i) {
                 before[i] = RectIn(g_app.Tiles[i], g_app.FolderPanel);
             }
             headless::Minimize(g_app.MainWindow);
         },
         [] {
             EXPECT_TRUE(IsIconic(g_app.MainWindow));
             RECT client{};
             GetClientRect(g_app.MainWindow, &client);
             EXPECT_EQ(client.right, 0);
             EXPECT_EQ(client.bottom, 0);
             // The layout ran for the empty client area: one column, offset kept.
             RECT tile{};
             GetWindowRect(g_app.Tiles[1], &tile);
             RECT first{};
             GetWindowRect(g_app.Tiles[0], &first);
             EXPECT_EQ(tile.left, first.left);
             EXPECT_EQ(tile.top - first.top, 132);
             EXPECT_EQ(g_app.ScrollOffset, 300);
             headless::Restore(g_app.MainWindow);
         },
         [&] {
             EXPECT_FALSE(IsIconic(g_app.MainWindow));
             EXPECT_EQ(g_app.ScrollOffset, 300);
             for (int i = 0; i < FOLDER_COUNT; ++i) {
                 SCOPED_TRACE(i);
                 RECT after = RectIn(g_app.Tiles[i], g_app.FolderPanel);
                 EXPECT_EQ(after.left, before[i].left);
                 EXPECT_EQ(after.top, before[i].top);
                 EXPECT_EQ(after.right, before[i].right);
             }
             EXPECT_TRUE(Near(headless::Pixel(g_app.FolderPanel, 6, 6), RGB(27, 23, 38), 0));
         }});
}

// Narrowing the window from 1004 to 718 shrinks the first tile (228 to 213
// wide) and the open-mode button (972 to 686) without moving them. Buttons
// repaint whole when their size changes, so neither keeps pixels laid out for
// its old size: the tile's body ends 4 pixels inside its new right edge, and
// the caption is centred in the new width.
TEST_F(LayoutTest, ShrunkButtonsAreRedrawnForTheirNewSize) {
    Run({[] { headless::ResizeClient(g_app.MainWindow, 718, 701); },
         [] {
             HWND tile = g_app.Tiles[0];
             ASSERT_EQ(RectIn(tile, g_app.FolderPanel).right, 16 + 213);
             COLORREF edge = headless::Pixel(tile, 211, 80);
             EXPECT_TRUE(Near(edge, RGB(27, 23, 38))) << Describe(edge);

             // The caption is about 340 pixels wide: centred in 686 it leaves
             // the right sixth of the button plain.
             HWND button = g_app.OpenModeButton;
             COLORREF face = headless::Pixel(button, 680, 17);
             int marks = 0;
             for (int x = 570; x < 680; ++x) {
                 for (int y = 6; y < 28; ++y) {
                     marks += !Near(headless::Pixel(button, x, y), face, 24);
                 }
             }
             EXPECT_EQ(marks, 0);
         }});
}

// A border dragged a few pixels at a time ends showing what a window sized
// there at once shows: whatever each step brings into view is painted, the
// parts of tiles that were below the panel's edge and the place the footnote
// left included.
TEST_F(LayoutTest, SizingStepByStepShowsWhatSizingAtOnceShows) {
    struct Leg {
        int width, height, steps;
    };
    const Leg legs[] = {{1164, 821, 10}, {1036, 725, 8}, {700, 500, 6}, {1100, 800, 5}};
    for (const Leg& leg : legs) {
        SCOPED_TRACE(std::to_string(leg.width) + "x" + std::to_string(leg.height));
        std::vector<COLORREF> stepped, direct;
        std::vector<headless::Step> steps;
        for (int step = 1; step <= leg.steps; ++step)
            steps.push_back([=] {
                RECT client{};
                GetClientRect(g_app.MainWindow, &client);
                headless::ResizeClient(g_app.MainWindow, client.right + (leg.width - client.right) / (leg.steps - step + 1),
                                       client.bottom + (leg.height - client.bottom) / (leg.steps - step + 1));
            });
        steps.push_back([&] { stepped = testsupport::ClientPixels(g_app.MainWindow); });
        Run(steps);
        StartAfresh();
        Run({[&] { headless::ResizeClient(g_app.MainWindow, leg.width, leg.height); },
             [&] { direct = testsupport::ClientPixels(g_app.MainWindow); }});
        StartAfresh();
        ASSERT_EQ(stepped.size(), direct.size());
        size_t first = 0;
        while (first < stepped.size() && stepped[first] == direct[first]) ++first;
        EXPECT_EQ(first, stepped.size()) << "first difference at pixel " << first % size_t(leg.width) << ", "
                                         << first / size_t(leg.width);
    }
}

}  // namespace
}  // namespace scenario
