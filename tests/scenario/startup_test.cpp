// Starting the program: the stored service and open mode show from the first
// frame, the window has its default size, and the painted texts and
// backgrounds are where they belong.
#include "catalogue/catalogue.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

using StartupTest = ScenarioTest;

constexpr COLORREF kServiceColours[3] = {RGB(29, 185, 84), RGB(162, 56, 255), RGB(255, 59, 48)};

struct StartCase {
    const char* name;
    std::optional<std::string> file;
    Service service;
    OpenMode mode;
    const char16_t* caption;
};

const StartCase kStartCases[] = {
    {"NoSettingsFile", std::nullopt, 0, 0, u"Onde abrir as pastas: Perguntar sempre (clique para mudar)"},
    {"DeezerAndBrowser", "1 2\r\n", 1, 2, u"Onde abrir as pastas: Sempre no navegador (clique para mudar)"},
    {"YouTubeMusicOnly", "2", 2, 0, u"Onde abrir as pastas: Perguntar sempre (clique para mudar)"},
    {"ServiceOutOfRange", "5 1\r\n", 0, 1, u"Onde abrir as pastas: Sempre no aplicativo (clique para mudar)"},
};

// Test listings name the case rather than dumping the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class StartWithSettings : public ScenarioTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartWithSettings, ShapeTheFirstWindow) {
    const StartCase& c = GetParam();
    if (c.file) {
        WriteSettings(*c.file);
    }
    Run({[&] {
        EXPECT_EQ(g_app.SelectedService, c.service);
        EXPECT_EQ(g_app.CurrentOpenMode, c.mode);
        EXPECT_EQ(WindowText(g_app.OpenModeButton), c.caption);

        // The selected service's pill has its colour, the others the muted one.
        for (int s = 0; s < 3; ++s) {
            SCOPED_TRACE(s);
            COLORREF expected = s == c.service ? kServiceColours[s] : RGB(58, 52, 77);
            COLORREF pill = headless::Pixel(g_app.ServiceButtons[s], 12, 19);
            EXPECT_TRUE(Near(pill, expected)) << Describe(pill);
        }
        // Bonus folders show only on Spotify.
        EXPECT_EQ(ShownTiles().size(), c.service == 0 ? 37u : 35u);
    }});
    // Reading the settings never writes them.
    EXPECT_EQ(ReadSettings(), c.file);
}

INSTANTIATE_TEST_SUITE_P(Files, StartWithSettings, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupTest, MainWindowHasItsTitleSizeAndChildren) {
    Run({[] {
        HWND main = headless::FindWindowByTitle(u"Zumbalo");
        ASSERT_NE(main, nullptr);
        EXPECT_EQ(main, g_app.MainWindow);
        RECT outer{}, client{};
        GetWindowRect(main, &outer);
        GetClientRect(main, &client);
        EXPECT_EQ(outer.right - outer.left, 1020);
        EXPECT_EQ(outer.bottom - outer.top, 740);
        EXPECT_EQ(client.right, 1004);
        EXPECT_EQ(client.bottom, 701);

        EXPECT_EQ(WindowText(g_app.ServiceButtons[0]), u"Spotify");
        EXPECT_EQ(WindowText(g_app.ServiceButtons[1]), u"Deezer");
        EXPECT_EQ(WindowText(g_app.ServiceButtons[2]), u"YouTube Music");
        EXPECT_EQ(WindowText(g_app.SearchBox), u"");
        EXPECT_EQ(GetDlgCtrlID(g_app.SearchBox), 100);
        EXPECT_EQ(GetDlgCtrlID(g_app.OpenModeButton), 300);
        EXPECT_EQ(GetParent(g_app.FolderPanel), main);
        for (int i = 0; i < FOLDER_COUNT; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(GetParent(g_app.Tiles[i]), g_app.FolderPanel);
            EXPECT_EQ(GetDlgCtrlID(g_app.Tiles[i]), 1000 + i);
        }
        // Names keep their accents and ampersands through the conversion.
        EXPECT_EQ(WindowText(g_app.Tiles[2]), u"Modão e Sertanejo Antigo");
        EXPECT_EQ(WindowText(g_app.Tiles[3]), u"Piseiro & Pisadinha");
        EXPECT_EQ(WindowText(g_app.Tiles[36]), u"Forró Novo Extra");
    }});
}

// Pixels with every channel at least this bright are white text.
int CountBright(HWND window, RECT area, int floor) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            COLORREF c = headless::Pixel(window, x, y);
            count += GetRValue(c) >= floor && GetGValue(c) >= floor && GetBValue(c) >= floor;
        }
    }
    return count;
}

int CountNear(HWND window, RECT area, COLORREF colour) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            count += Near(headless::Pixel(window, x, y), colour, 4);
        }
    }
    return count;
}

TEST_F(StartupTest, PaintsTextsAndBackgrounds) {
    Run({[] {
        HWND main = g_app.MainWindow;
        const COLORREF window = RGB(23, 19, 34), panel = RGB(27, 23, 38), subtle = RGB(201, 194, 217);
        EXPECT_TRUE(Near(headless::Pixel(main, 2, 2), window, 0));
        EXPECT_TRUE(Near(headless::Pixel(main, 995, 60), window, 0));  // right of the subtitle's rectangle
        EXPECT_TRUE(Near(headless::Pixel(g_app.FolderPanel, 6, 6), panel, 0));
        // Between two tiles of the first row.
        EXPECT_TRUE(Near(headless::Pixel(g_app.FolderPanel, 250, 60), panel, 0));

        // The title is white, the subtitle and footnote in the subtle colour,
        // each inside its own band and nowhere else.
        EXPECT_GT(CountBright(main, {16, 12, 300, 50}, 250), 40);
        EXPECT_EQ(CountBright(main, {16, 50, 988, 76}, 250), 0);
        EXPECT_GT(CountNear(main, {16, 50, 988, 76}, subtle), 40);
        EXPECT_GT(CountNear(main, {16, 651, 988, 695}, subtle), 40);
    }});
}

// The footnote wraps to the client width: narrowing the window rewraps it onto
// a second line, and widening it again brings it back to one.
TEST_F(StartupTest, FootnoteRewrapsAfterAResize) {
    const COLORREF subtle = RGB(201, 194, 217);
    auto secondLine = [=](int width) { return CountNear(g_app.MainWindow, {16, 669, width - 16, 695}, subtle); };
    auto rightEdge = [=](int width) { return CountNear(g_app.MainWindow, {width - 16, 651, width, 701}, subtle); };
    Run({[=] { EXPECT_EQ(secondLine(1004), 0); },
         [] { headless::ResizeClient(g_app.MainWindow, 717, 701); },
         [=] {
             EXPECT_GT(secondLine(717), 15);
             EXPECT_EQ(rightEdge(717), 0);  // nothing left over from the wider layout
         },
         [] { headless::ResizeClient(g_app.MainWindow, 1004, 701); },
         [=] { EXPECT_EQ(secondLine(1004), 0); }});
}

}  // namespace
}  // namespace scenario
