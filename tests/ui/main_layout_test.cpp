// The main window's layout for client sizes around the wide/narrow switch, at
// the default and minimum window sizes, and for a minimised (empty) client.
#include "ui/main_layout.h"

#include <gtest/gtest.h>

#include "tests/support/rect_assert.h"

namespace {

using testsupport::ExpectPlacement;

// Feeds client sizes to ComputeMainLayout and compares the placements and text rectangles it
// returns with fixed numbers. A LayoutCase holds one size and what is expected of the parts that
// move at the switch between 717 and 718 pixels. Parts that do not depend on the switch, such as
// the service buttons, have tests of their own. Placements are compared as edges through
// ExpectPlacement, so a wrong width shows up as a wrong right edge.
struct LayoutCase {
    const char* name;
    int width, height;
    bool wide;
    Placement searchBox;
    Placement openModeButton;
    Placement folderPanel;
};

TEST(MainLayout, PlacesSearchModeButtonAndPanelByWidth) {
    const LayoutCase cases[] = {
        // Outer 1020 x 740 is client 1004 x 701.
        {"default window", 1004, 701, true, {562, 90, 426, 30}, {16, 132, 972, 34}, {0, 176, 1004, 471}},
        {"718 is wide", 718, 600, true, {562, 90, 140, 30}, {16, 132, 686, 34}, {0, 176, 718, 370}},
        {"717 is narrow", 717, 600, false, {16, 132, 685, 30}, {16, 170, 685, 34}, {0, 214, 717, 332}},
        // Outer 660 x 520, the minimum tracking size.
        {"minimum window", 644, 481, false, {16, 132, 612, 30}, {16, 170, 612, 34}, {0, 214, 644, 213}},
        {"minimised", 0, 0, false, {16, 132, -32, 30}, {16, 170, -32, 34}, {0, 214, 0, -268}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        // In the wide layout the search box starts at 562 and ends 16 before the right edge, so
        // width 718 leaves it 718 - 562 - 16 = 140. In the narrow one it takes a row of its own,
        // which pushes the button and the panel down by 38. An empty client is not clamped: the
        // search box width is 0 - 32 = -32.
        MainLayout layout = ComputeMainLayout(c.width, c.height);
        EXPECT_EQ(layout.wide, c.wide);
        ExpectPlacement(layout.searchBox, c.searchBox, "search box");
        ExpectPlacement(layout.openModeButton, c.openModeButton, "open-mode button");
        ExpectPlacement(layout.folderPanel, c.folderPanel, "folder panel");
    }
}

TEST(MainLayout, ServiceButtonsStayPutAtEverySize) {
    const Placement expected[3] = {{16, 86, 170, 38}, {196, 86, 170, 38}, {376, 86, 170, 38}};
    // Covers both sides of the switch and the empty client. The buttons repeat every 180 pixels
    // and the third ends at 546, 16 before the wide layout's search box.
    for (int width : {0, 644, 717, 718, 1004, 1920}) {
        SCOPED_TRACE(width);
        MainLayout layout = ComputeMainLayout(width, 700);
        for (int s = 0; s < 3; ++s) {
            ExpectPlacement(layout.serviceButtons[s], expected[s], "service button");
        }
    }
}

TEST(MainLayout, TextRectanglesFollowTheClientSize) {
    MainLayout layout = ComputeMainLayout(1004, 701);
    EXPECT_EQ(layout.title.left, 16);
    EXPECT_EQ(layout.title.top, 12);
    EXPECT_EQ(layout.title.right, 988);
    EXPECT_EQ(layout.title.bottom, 50);
    EXPECT_EQ(layout.subtitle.top, 50);
    EXPECT_EQ(layout.subtitle.bottom, 76);
    EXPECT_EQ(layout.subtitle.right, 988);
    // The footnote sits in the band the panel leaves free at the bottom.
    EXPECT_EQ(layout.footnote.left, 16);
    EXPECT_EQ(layout.footnote.top, 651);
    EXPECT_EQ(layout.footnote.right, 988);
    EXPECT_EQ(layout.footnote.bottom, 695);
    // The panel ends at 176 + 471 = 647, so the footnote at 651 starts 4 pixels below it.
    EXPECT_GE(layout.footnote.top, layout.folderPanel.y + layout.folderPanel.height);
}

TEST(MainLayout, PanelLeavesTheFootnoteBandInBothLayouts) {
    for (int width : {717, 718}) {
        SCOPED_TRACE(width);
        MainLayout layout = ComputeMainLayout(width, 650);
        EXPECT_EQ(650 - (layout.folderPanel.y + layout.folderPanel.height), 54);
        // The 44 is the button's height of 34 and a gap of 10.
        EXPECT_EQ(layout.folderPanel.y, layout.openModeButton.y + 44);
    }
}

}  // namespace
