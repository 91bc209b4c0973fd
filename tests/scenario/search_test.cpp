// Typing into the search box filters the tiles as the user types, accents and
// case ignored, packs the matching tiles into the grid from the top, and sends
// the grid back to its top on every change, deletions included.
#include "catalogue/catalogue.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using SearchTest = ScenarioTest;

// The n-th shown tile sits in grid slot n: 4 columns of 228 in the default window.
void ExpectPackedFromTheTop(const std::vector<int>& shown) {
    for (size_t n = 0; n < shown.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "tile " << shown[n]);
        RECT r = RectIn(g_app.Tiles[shown[n]], g_app.FolderPanel);
        EXPECT_EQ(r.left, 16 + int(n % 4) * 242);
        EXPECT_EQ(r.top, 16 + int(n / 4) * 132);
    }
}

struct QueryCase {
    const char* name;
    Service service;
    const char* typed;  // UTF-8, as an input method delivers it
    std::vector<int> shown;
};

const QueryCase kQueryCases[] = {
    {"ForroOnSpotify", 0, "forro", {4, 5, 22, 26, 27, 34, 36}},
    {"ForroOnDeezer", 1, "forro", {4, 5, 22, 26, 27, 34}},
    {"AccentTyped", 0, "forró", {4, 5, 22, 26, 27, 34, 36}},
    {"CapitalsModao", 0, "MODAO", {2, 35}},
    {"CapitalsModaoOnYouTube", 2, "MODAO", {2}},
    {"AccentedPe", 0, "pé", {21}},
    {"CapitalPe", 0, "PE", {21}},
    {"Ampersand", 0, "&", {3, 6, 9, 10, 13, 15}},
    {"TwoSpaces", 0, "  ", {}},
    {"SharpS", 0, "ß", {}},
    {"NothingMatches", 0, "zzz", {}},
};

class TypeQuery : public ScenarioTest, public ::testing::WithParamInterface<QueryCase> {};

TEST_P(TypeQuery, ShowsExactlyTheMatchingTiles) {
    const QueryCase& c = GetParam();
    WriteSettings(std::to_string(c.service) + " 0\n");
    Run({[&] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText(c.typed);
         },
         [&] {
             EXPECT_EQ(ShownTiles(), c.shown);
             ExpectPackedFromTheTop(c.shown);
             int rows = (int(c.shown.size()) + 3) / 4;
             EXPECT_EQ(g_app.ContentHeight, rows > 0 ? 132 * rows + 18 : 32);
             EXPECT_EQ(g_app.ScrollOffset, 0);
         }});
}

INSTANTIATE_TEST_SUITE_P(Queries, TypeQuery, ::testing::ValuesIn(kQueryCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, OneSpaceShowsEveryNameWithASpace) {
    Run({[] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText(" ");
         },
         [] {
             std::vector<int> expected;
             for (int i = 0; i < FOLDER_COUNT; ++i) {
                 if (strchr(FolderCatalogue[i].name, ' ') != nullptr) {
                     expected.push_back(i);
                 }
             }
             EXPECT_EQ(expected.size(), 25u);
             EXPECT_EQ(ShownTiles(), expected);
         }});
}

TEST_F(SearchTest, TypedTextStaysAsTyped) {
    Run({[] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText("ForRó");
         },
         [] {
             EXPECT_EQ(WindowText(g_app.SearchBox), u"ForRó");
             EXPECT_EQ(ShownTiles().size(), 7u);
         }});
}

TEST_F(SearchTest, EveryChangeReturnsToTheTop) {
    Run({[] { headless::Wheel(g_app.FolderPanel, 8, 8, -4 * 120); },
         [] {
             ASSERT_EQ(g_app.ScrollOffset, 240);
             ClickCentre(g_app.SearchBox);
             headless::TypeText("a");
         },
         [] {
             EXPECT_EQ(g_app.ScrollOffset, 0);
             EXPECT_EQ(RectIn(g_app.Tiles[0], g_app.FolderPanel).top, 16);
             headless::Wheel(g_app.FolderPanel, 8, 8, -2 * 120);
         },
         [] {
             ASSERT_EQ(g_app.ScrollOffset, 120);
             headless::PressKey(VK_BACK);  // deleting is a change too
         },
         [] {
             EXPECT_EQ(WindowText(g_app.SearchBox), u"");
             EXPECT_EQ(g_app.ScrollOffset, 0);
             EXPECT_EQ(ShownTiles().size(), 37u);
             ExpectPackedFromTheTop(ShownTiles());
         }});
}

TEST_F(SearchTest, DeletingWidensTheMatchAgain) {
    Run({[] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText("forrox");
         },
         [] {
             EXPECT_TRUE(ShownTiles().empty());
             EXPECT_EQ(g_app.ContentHeight, 32);
             headless::PressKey(VK_BACK);
         },
         [] {
             EXPECT_EQ(ShownTiles(), (std::vector<int>{4, 5, 22, 26, 27, 34, 36}));
             EXPECT_EQ(g_app.ContentHeight, 282);
             // Back to an empty query: everything shows again, in catalogue order.
             for (int i = 0; i < 5; ++i) {
                 headless::PressKey(VK_BACK);
             }
         },
         [] {
             EXPECT_EQ(ShownTiles().size(), 37u);
             ExpectPackedFromTheTop(ShownTiles());
         }});
}

TEST_F(SearchTest, LongNameWrapsInsideTheTile) {
    // "Playlist do Caminhoneiro" is wider than a 228-pixel tile's name rectangle.
    Run({[] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText("caminhoneiro");
         },
         [] {
             ASSERT_EQ(ShownTiles(), (std::vector<int>{32}));
             HWND tile = g_app.Tiles[32];
             // First line from 42, second line about 19 pixels lower; both carry white text.
             EXPECT_GT(CountTrue(WhiteMask(tile, {16, 42, 212, 60})), 10);
             EXPECT_GT(CountTrue(WhiteMask(tile, {16, 62, 212, 82})), 10);
             // Nothing spills out of the body's sides.
             EXPECT_EQ(CountTrue(WhiteMask(tile, {0, 0, 16, 118})), 0);
             EXPECT_EQ(CountTrue(WhiteMask(tile, {212, 0, 228, 118})), 0);
         }});
}

}  // namespace
}  // namespace scenario
