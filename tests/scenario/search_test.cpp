// Typing into the search box filters the tiles as the user types, accents and
// case ignored, packs the matching tiles into the grid from the top, and sends
// the grid back to its top on every change, deletions included.
#include "catalogue/catalogue.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using SearchTest = ScenarioTest;

// The n-th shown tile sits in grid slot n of 4 columns. The columns are 228
// wide when the last layout ran with the scroll bar shown (panel client 987)
// and 232 when it ran with the bar hidden (1004): the bar comes and goes after
// the tiles are placed, and they keep their width until the next layout.
void ExpectPackedFromTheTop(const std::vector<int>& shown) {
    if (shown.empty()) {
        return;
    }
    RECT first = RectIn(g_app.Tiles[shown[0]], g_app.FolderPanel);
    int width = first.right - first.left;
    EXPECT_TRUE(width == 228 || width == 232) << width;
    for (size_t n = 0; n < shown.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "tile " << shown[n]);
        RECT r = RectIn(g_app.Tiles[shown[n]], g_app.FolderPanel);
        EXPECT_EQ(r.left, 16 + int(n % 4) * (width + 14));
        EXPECT_EQ(r.top, 16 + int(n / 4) * 132);
        EXPECT_EQ(r.right - r.left, width);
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
    {"AccentedPe", 0, "pé", {14, 21}},  // "Gospel" has a "pe" too
    {"CapitalPe", 0, "PE", {14, 21}},
    {"Ampersand", 0, "&", {3, 6, 9, 10, 13, 15}},
    {"TwoSpaces", 0, "  ", {}},
    {"SharpS", 0, "ß", {}},
    {"NothingMatches", 0, "zzz", {}},
};

// Test listings name the case rather than dumping the struct's bytes.
void PrintTo(const QueryCase& c, std::ostream* out) { *out << c.name; }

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
    // A 647-pixel client leaves a 630-pixel panel: three columns of 190, too
    // narrow for "Modão e Sertanejo Antigo" on one line.
    const COLORREF yellow = RGB(245, 194, 17);  // tile 2's colour
    Run({[] { headless::ResizeClient(g_app.MainWindow, 647, 600); },
         [&] {
             HWND tile = g_app.Tiles[2];
             RECT r = RectIn(tile, g_app.FolderPanel);
             ASSERT_EQ(r.right - r.left, 190);
             // Name rectangle 16..174 from row 42; the second line starts one
             // 19-pixel line lower.
             EXPECT_GT(CountTrue(TextMask(tile, {16, 42, 174, 60}, yellow)), 20);
             EXPECT_GT(CountTrue(TextMask(tile, {16, 62, 174, 80}, yellow)), 20);
             EXPECT_EQ(CountTrue(TextMask(tile, {16, 82, 174, 106}, yellow)), 0);
             // Nothing spills out of the name rectangle's sides.
             EXPECT_EQ(CountTrue(TextMask(tile, {4, 42, 16, 106}, yellow)), 0);
             EXPECT_EQ(CountTrue(TextMask(tile, {174, 42, 186, 106}, yellow)), 0);
         }});
}

}  // namespace
}  // namespace scenario
