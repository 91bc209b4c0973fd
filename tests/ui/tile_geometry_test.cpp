// The tile and service-button geometry and colours: the folder shape for a
// pressed and a released tile anywhere in the panel, and the colour tables.
#include "ui/tile_geometry.h"

#include <gtest/gtest.h>

#include "tests/support/rect_assert.h"

namespace {

using testsupport::ExpectRect;

// Checks where the parts of a folder tile and the service buttons are drawn, and in which colours,
// by calling the geometry and colour functions directly with rectangles and indexes.
// ComputeTileGeometry turns a tile's rectangle and its pressed state into tab, body and text
// rectangles, and TabShape derives the drawn tab from that result.
TEST(TileGeometry, FolderShapeAndTextsForReleasedAndPressedTiles) {
    struct {
        const char* name;
        RECT item;
        bool pressed;
        RECT tab, body, nameRect, label;
    } cases[] = {
        {"190 wide at the origin", {0, 0, 190, 118}, false,
         {4, 6, 85, 22}, {4, 16, 186, 114}, {16, 42, 174, 106}, {16, 22, 174, 40}},
        {"pressed: two pixels lower, texts too", {0, 0, 190, 118}, true,
         {4, 8, 85, 24}, {4, 18, 186, 116}, {16, 44, 174, 108}, {16, 24, 174, 42}},
        // The tab's right edge is measured from the tile's own left edge.
        {"second column, second row", {220, 148, 410, 266}, false,
         {224, 154, 305, 170}, {224, 164, 406, 262}, {236, 190, 394, 254}, {236, 170, 394, 188}},
        {"228 wide", {0, 0, 228, 118}, false,
         {4, 6, 102, 22}, {4, 16, 224, 114}, {16, 42, 212, 106}, {16, 22, 212, 40}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TileGeometry g = ComputeTileGeometry(c.item, c.pressed);
        // The tab of a 190-pixel tile ends 85 pixels from the tile's left edge: at 85 for a tile
        // at 0, at 220 + 85 = 305 for one at 220. Pressing moves top and bottom by 2 and leaves
        // left and right alone.
        ExpectRect(g.tab, c.tab, "tab");
        ExpectRect(g.body, c.body, "body");
        ExpectRect(g.name, c.nameRect, "name");
        ExpectRect(g.label, c.label, "label");
    }
}

TEST(TileGeometry, TabShapeReachesUnderTheBody) {
    TileGeometry g = ComputeTileGeometry({0, 0, 190, 118}, false);
    // Only the bottom differs from the plain tab: 22 becomes 30, well below the body's top at 16.
    ExpectRect(TabShape(g), {4, 6, 85, 30}, "tab shape");
    // The extension ends inside the body, so the body hides the tab's lower corners.
    EXPECT_GT(TabShape(g).bottom, g.body.top);
}

TEST(ServicePill, TwoPixelsInside) {
    ExpectRect(ServicePill({16, 86, 186, 124}), {18, 88, 184, 122}, "pill");
    ExpectRect(ServicePill({0, 0, 170, 38}), {2, 2, 168, 36}, "pill at the origin");
}

TEST(TileColour, TenColoursByIndexModuloTen) {
    // COLORREF keeps red in the lowest byte, so 0x6F4DE8 is red E8, green 4D, blue 6F.
    const COLORREF expected[10] = {0x6F4DE8, 0x288CF2, 0x11C2F5, 0x6BB63D, 0xA0A81E,
                                   0xDB9C2D, 0xE86E5B, 0xE0519B, 0x8433D6, 0x636E8D};
    // Indexes 0 to 36 go round the ten colours more than three times, so a table read past its end
    // would show.
    for (int index = 0; index < 37; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(TileColour(index), expected[index % 10]);
    }
    EXPECT_EQ(TileColour(10), TileColour(0));
    EXPECT_EQ(TileColour(36), TileColour(6));
}

TEST(ServiceColours, SelectedButtonTakesTheServiceColour) {
    const COLORREF own[3] = {0x54B91D, 0xFF38A2, 0x303BFF};
    for (Service selected = 0; selected < 3; ++selected) {
        for (Service s = 0; s < 3; ++s) {
            SCOPED_TRACE(testing::Message() << "button " << s << ", selected " << selected);
            EXPECT_EQ(ServiceColour(s), own[s]);
            // Each pairing of button and selection is tried, since a button's colour depends on
            // both: its own colour when selected, one shared colour otherwise.
            EXPECT_EQ(ServiceButtonColour(s, selected), s == selected ? own[s] : COLORREF(0x4D343A));
        }
    }
}

}  // namespace
