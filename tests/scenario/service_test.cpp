// Picking a service: the choice is saved, the grid goes back to its top, the
// bonus tiles come and go, the pills change colour, and every tile on screen
// is repainted with the new service's label at once.
#include <algorithm>

#include "tests/scenario/scenario_fixture.h"
#include "ui/tile_geometry.h"

namespace scenario {
namespace {

using ServiceTest = ScenarioTest;

constexpr COLORREF kServiceColours[3] = {RGB(29, 185, 84), RGB(162, 56, 255), RGB(255, 59, 48)};
constexpr COLORREF kIdle = RGB(58, 52, 77);

// Tiles whose whole rectangle lies inside the panel's client area.
std::vector<int> TilesFullyOnScreen() {
    RECT panel{};
    GetClientRect(g_app.FolderPanel, &panel);
    std::vector<int> onScreen;
    for (int i : ShownTiles()) {
        RECT r = RectIn(g_app.Tiles[i], g_app.FolderPanel);
        if (r.top >= 0 && r.bottom <= panel.bottom && r.right <= panel.right) {
            onScreen.push_back(i);
        }
    }
    return onScreen;
}

// The white text of a tile's label: equal for equal labels on tiles of equal
// width, whatever the tile's colour (but for a pixel or two of rounding).
std::vector<bool> LabelMask(int index) {
    RECT client{};
    GetClientRect(g_app.Tiles[index], &client);
    return TextMask(g_app.Tiles[index], ComputeTileGeometry(client, false).label, TileColour(index));
}

constexpr int kSameText = 3;    // at most this many pixels apart
constexpr int kOtherText = 30;  // at least this many pixels apart

void ExpectPills(Service selected) {
    for (int s = 0; s < 3; ++s) {
        SCOPED_TRACE(testing::Message() << "pill " << s);
        COLORREF pill = headless::Pixel(g_app.ServiceButtons[s], 12, 19);
        EXPECT_TRUE(Near(pill, s == selected ? kServiceColours[s] : kIdle)) << Describe(pill);
    }
}

TEST_F(ServiceTest, EachServiceIsSavedAndRelabelsEveryTileOnScreen) {
    struct {
        Service service;
        const char* file;
    } steps[] = {{1, "1 0\r\n"}, {2, "2 0\r\n"}, {0, "0 0\r\n"}};

    std::vector<bool> labelOf[3];
    std::vector<headless::Step> script;
    for (const auto& step : steps) {
        script.push_back([&] { ClickCentre(g_app.ServiceButtons[step.service]); });
        script.push_back([&, this] {
            SCOPED_TRACE(testing::Message() << "service " << step.service);
            EXPECT_EQ(g_app.SelectedService, step.service);
            EXPECT_EQ(ReadSettings(), std::optional<std::string>(step.file));
            ExpectPills(step.service);
            EXPECT_EQ(ShownTiles().size(), step.service == 0 ? 37u : 35u);

            labelOf[step.service] = LabelMask(0);
            EXPECT_GT(CountTrue(labelOf[step.service]), 40);
            std::vector<int> onScreen = TilesFullyOnScreen();
            EXPECT_GE(onScreen.size(), 12u);
            for (int i : onScreen) {
                SCOPED_TRACE(testing::Message() << "tile " << i);
                EXPECT_LE(Differences(LabelMask(i), labelOf[step.service]), kSameText);
            }
        });
    }
    Run(script);
    EXPECT_GE(Differences(labelOf[0], labelOf[1]), kOtherText);
    EXPECT_GE(Differences(labelOf[1], labelOf[2]), kOtherText);
    EXPECT_GE(Differences(labelOf[0], labelOf[2]), kOtherText);
}

TEST_F(ServiceTest, BonusTilesComeAndGoWithoutMovingTheOthers) {
    RECT before[35] = {};
    Run({[&] {
             for (int i = 0; i < 35; ++i) {
                 before[i] = RectIn(g_app.Tiles[i], g_app.FolderPanel);
             }
             ClickCentre(g_app.ServiceButtons[1]);
         },
         [&] {
             EXPECT_FALSE(IsWindowVisible(g_app.Tiles[35]));
             EXPECT_FALSE(IsWindowVisible(g_app.Tiles[36]));
             for (int i = 0; i < 35; ++i) {
                 SCOPED_TRACE(i);
                 RECT after = RectIn(g_app.Tiles[i], g_app.FolderPanel);
                 EXPECT_TRUE(EqualRect(&after, &before[i]));
             }
             // 35 tiles in 4 columns: 9 rows.
             EXPECT_EQ(g_app.ContentHeight, 9 * 132 + 18);
             ClickCentre(g_app.ServiceButtons[0]);
         },
         [] {
             EXPECT_TRUE(IsWindowVisible(g_app.Tiles[35]));
             EXPECT_TRUE(IsWindowVisible(g_app.Tiles[36]));
             EXPECT_EQ(g_app.ContentHeight, 10 * 132 + 18);
         }});
}

TEST_F(ServiceTest, BonusTilesCarryTheirOwnLabel) {
    Run({[] {
             ClickCentre(g_app.SearchBox);
             headless::TypeText("extra");  // the two bonus folders
         },
         [] {
             ASSERT_EQ(ShownTiles(), (std::vector<int>{35, 36}));
             EXPECT_LE(Differences(LabelMask(35), LabelMask(36)), kSameText);
             EXPECT_GT(CountTrue(LabelMask(35)), 40);
             for (int i = 0; i < 5; ++i) {
                 headless::PressKey(VK_BACK);
             }
         },
         [] {
             ASSERT_EQ(ShownTiles().size(), 37u);
             headless::Wheel(g_app.FolderPanel, 8, 8, -40 * 120);  // bring the last rows into view
         },
         [] {
             std::vector<int> onScreen = TilesFullyOnScreen();
             ASSERT_NE(std::find(onScreen.begin(), onScreen.end(), 35), onScreen.end());
             ASSERT_NE(std::find(onScreen.begin(), onScreen.end(), 33), onScreen.end());
             // "BÔNUS • Spotify" on the bonus tiles, "Spotify" on the others.
             EXPECT_GE(Differences(LabelMask(35), LabelMask(33)), kOtherText);
             EXPECT_LE(Differences(LabelMask(36), LabelMask(35)), kSameText);
             EXPECT_LE(Differences(LabelMask(34), LabelMask(33)), kSameText);
         }});
}

TEST_F(ServiceTest, SameServiceAgainStillSavesAndReturnsToTheTop) {
    Run({[] { headless::Wheel(g_app.FolderPanel, 8, 8, -6 * 120); },
         [this] {
             ASSERT_EQ(g_app.ScrollOffset, 360);
             EXPECT_EQ(ReadSettings(), std::nullopt);
             ClickCentre(g_app.ServiceButtons[0]);
         },
         [this] {
             EXPECT_EQ(ReadSettings(), std::optional<std::string>("0 0\r\n"));
             EXPECT_EQ(g_app.ScrollOffset, 0);
             EXPECT_EQ(RectIn(g_app.Tiles[0], g_app.FolderPanel).top, 16);
             ExpectPills(0);
         }});
}

TEST_F(ServiceTest, ChoiceSurvivesARestart) {
    Run({[] { ClickCentre(g_app.ServiceButtons[2]); }});
    g_app = AppState{};
    headless::Install();
    Run({[] {
        EXPECT_EQ(g_app.SelectedService, 2);
        ExpectPills(2);
    }});
}

}  // namespace
}  // namespace scenario
