// What the tiles and the open-mode button do when used: a held tile is drawn
// two pixels lower until released, a click (or each click of a double click)
// opens its folder, and the open-mode button's answer is kept, saved and shown.
#include "catalogue/catalogue.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using CommandsTest = ScenarioTest;

constexpr COLORREF kPanel = RGB(27, 23, 38);
constexpr COLORREF kTile0 = RGB(232, 77, 111);

std::u16string WebLink(int index, Service service) {
    std::u16string link;
    const FolderLink web = LinkFor(FolderCatalogue[index], service);
    for (const char* c = web.text; *c; ++c) {
        link += char16_t(*c);  // the links are ASCII
    }
    return link;
}

// Tile 0 in the default window is 228 x 118: its body spans rows 16 to 113,
// and 18 to 115 while pressed. Column 150 is clear of the tab and the texts.
void ExpectPressedLook(bool pressed) {
    SCOPED_TRACE(pressed ? "pressed" : "released");
    COLORREF top = headless::Pixel(g_app.Tiles[0], 150, 17);
    COLORREF bottom = headless::Pixel(g_app.Tiles[0], 150, 114);
    EXPECT_TRUE(Near(top, pressed ? kPanel : kTile0)) << Describe(top);
    EXPECT_TRUE(Near(bottom, pressed ? kTile0 : kPanel)) << Describe(bottom);
}

TEST_F(CommandsTest, HeldTileIsDrawnLowerUntilReleasedOutside) {
    WriteSettings("0 2\r\n");  // browser mode: a click would open at once
    Run({[] { ExpectPressedLook(false); },
         [] { headless::MouseDown(g_app.Tiles[0], 150, 60); },
         [] {
             ExpectPressedLook(true);
             headless::MoveMouse(g_app.Tiles[0], 150, 300);  // off the tile, still held
         },
         [] {
             ExpectPressedLook(false);
             headless::MoveMouse(g_app.Tiles[0], 150, 60);
         },
         [] {
             ExpectPressedLook(true);
             headless::MoveMouse(g_app.Tiles[0], 150, 300);
             headless::MouseUp(g_app.Tiles[0], 150, 300);
         },
         [] {
             ExpectPressedLook(false);
             EXPECT_TRUE(headless::ShellRequests().empty());
         }});
}

TEST_F(CommandsTest, ClickOpensTheTilesFolderForTheSelectedService) {
    struct {
        const char* name;
        const char* settings;
        int tile;
        Service service;
    } cases[] = {
        {"Spotify", "0 2\r\n", 4, 0},
        {"Deezer", "1 2\r\n", 0, 1},
        {"YouTube Music", "2 2\r\n", 34, 2},
        {"bonus tile", "0 2\r\n", 36, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        WriteSettings(c.settings);
        Run({[&] {
                 ClickCentre(g_app.SearchBox);
                 // Filter the tile to the first slot so it is on screen wherever it sits.
                 WCHAR name[64] = {};
                 GetWindowTextW(g_app.Tiles[c.tile], name, 64);
                 std::string utf8(256, '\0');
                 int size = WideCharToMultiByte(CP_UTF8, 0, name, -1, utf8.data(), 256, nullptr, nullptr);
                 utf8.resize(size > 0 ? size - 1 : 0);
                 headless::TypeText(utf8);
             },
             [&] {
                 ASSERT_EQ(ShownTiles().front(), c.tile);
                 ClickCentre(g_app.Tiles[c.tile]);
             },
             [&] { EXPECT_EQ(headless::ShellRequests(), std::vector<std::u16string>{WebLink(c.tile, c.service)}); }});
    }
}

TEST_F(CommandsTest, DoubleClickOpensTwice) {
    WriteSettings("0 2\r\n");
    Run({[] { headless::DoubleClick(g_app.Tiles[1], 100, 60); },
         [] {
             std::vector<std::u16string> twice(2, WebLink(1, 0));
             EXPECT_EQ(headless::ShellRequests(), twice);
         }});
}

TEST_F(CommandsTest, OpenModeButtonKeepsSavesAndShowsTheAnswer) {
    struct {
        const char* name;
        int button;  // in the dialog
        OpenMode mode;
        std::optional<std::string> file;
        const char16_t* caption;
    } cases[] = {
        {"browser", 412, 2, "0 2\r\n", u"Onde abrir as pastas: Sempre no navegador (clique para mudar)"},
        {"application", 411, 1, "0 1\r\n", u"Onde abrir as pastas: Sempre no aplicativo (clique para mudar)"},
        {"ask, the one in force", 410, 0, "0 0\r\n", u"Onde abrir as pastas: Perguntar sempre (clique para mudar)"},
        {"cancel", 403, 0, std::nullopt, u"Onde abrir as pastas: Perguntar sempre (clique para mudar)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartAfresh();
        Run({[] { ClickCentre(g_app.OpenModeButton); },
             [&] {
                 HWND dialog = headless::FindWindowByTitle(u"Onde abrir as pastas");
                 ASSERT_NE(dialog, nullptr);
                 ClickCentre(GetDlgItem(dialog, c.button));
             },
             [&, this] {
                 EXPECT_EQ(headless::FindWindowByTitle(u"Onde abrir as pastas"), nullptr);
                 EXPECT_EQ(g_app.CurrentOpenMode, c.mode);
                 EXPECT_EQ(ReadSettings(), c.file);
                 EXPECT_EQ(WindowText(g_app.OpenModeButton), c.caption);
             }});
    }
}

}  // namespace
}  // namespace scenario
