// The Windows build under Wine, driven as a user drives it (xdotool): it
// starts with the client area Windows 10 gives it, filters, saves its
// settings beside the executable, shows and closes both dialogs, opens a
// folder in the browser, falls back to the browser when Spotify is missing,
// and ends with exit code 0 when its window is closed.
//
// The steps run in order on one program; the first that fails ends the test,
// names itself and leaves a screenshot of the screen as it was
// (build/screenshots/wine-smoke-<step>.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "catalogue/catalogue.h"
#include "catalogue/search.h"
#include "ui/grid_layout.h"
#include "ui/tile_geometry.h"
#include "wine_desktop.h"

namespace {

using winetest::kWinePatienceMs;
using xsession::kPatienceMs;

// The main window's controls, in client coordinates of a 1004 x 701 window.
constexpr int kSpotifyX = 100, kDeezerX = 280, kServiceY = 105;
constexpr int kSearchX = 775, kSearchY = 104;
constexpr int kOpenModeX = 500, kOpenModeY = 149;
// The choice dialogs' buttons, in their client coordinates.
constexpr int kDialogButtonX = 240;
constexpr int kAskAlwaysY = 89;     // "Perguntar sempre"
constexpr int kOpenInAppY = 115;    // "Abrir no aplicativo Spotify"
constexpr int kOpenInBrowserY = 171;  // "Abrir no navegador"

unsigned long Rgb(COLORREF colour) {
    return ((colour & 0xff) << 16) | (colour & 0xff00) | ((colour >> 16) & 0xff);
}

std::string Utf8(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) out += static_cast<char>(c);  // the query is ASCII
    return out;
}

// Catalogue indices of the folders a query leaves for a service, in order.
std::vector<int> Matching(const std::u16string& query, Service service) {
    std::vector<int> found;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        const FolderEntry& entry = FolderCatalogue[i];
        if (LinkFor(entry, service).text[0] == '\0') continue;  // not on this service
        if (FolderMatches(query.c_str(), entry)) found.push_back(i);
    }
    return found;
}

// A point inside the n-th visible tile's body, clear of its texts and corners.
POINT InsideTile(int visibleNumber) {
    MainLayout layout = ComputeMainLayout(1004, 701);
    GridColumns columns = ComputeGridColumns(layout.folderPanel.width);
    Placement tile = TilePlacement(columns, visibleNumber, 0);
    RECT item{0, 0, tile.width, tile.height};
    TileGeometry geometry = ComputeTileGeometry(item, false);
    return POINT{layout.folderPanel.x + tile.x + geometry.body.left + 16,
                 layout.folderPanel.y + tile.y + geometry.body.bottom - 16};
}

class WineSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = winetest::WineDesktop::MissingTool(); !missing.empty()) GTEST_SKIP() << missing;
        std::string error;
        ASSERT_TRUE(desktop_.Start(error)) << error;
    }

    // Runs one step; a failure keeps a screenshot named after it.
    void Step(const std::string& name, const std::function<void()>& body) {
        if (HasFailure()) return;
        SCOPED_TRACE("step: " + name);
        body();
        if (HasFailure()) {
            std::filesystem::create_directories(ZUMBALO_SCREENSHOTS);
            std::string path = std::string(ZUMBALO_SCREENSHOTS) + "/wine-smoke-" + name + ".png";
            desktop_.Display().SavePng(DefaultRootWindow(desktop_.Display().X()), path);
            ADD_FAILURE() << "step \"" << name << "\" failed; the screen is in " << path;
        }
    }

    void ClickAt(Window window, int x, int y) {
        ASSERT_EQ(Display().Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x),
                                     std::to_string(y)}),
                  0);
        ASSERT_EQ(Display().Xdotool({"click", "1"}), 0);
    }

    std::string Settings() const {
        std::ifstream file(desktop_.AppFolder() / "quirembo.cfg", std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    void ExpectSettings(const std::string& expected) {
        EXPECT_TRUE(xsession::WaitUntil([&] { return Settings() == expected; }, kPatienceMs))
            << "quirembo.cfg holds \"" << Settings() << "\"";
    }

    void ExpectBrowserLinks(const std::vector<std::string>& expected) {
        EXPECT_TRUE(xsession::WaitUntil([&] { return desktop_.BrowserLinks() == expected; }, kPatienceMs))
            << desktop_.BrowserLinks().size() << " links reached the browser";
    }

    // The dialog a click on the first tile opens.
    Window OpenFolderDialog() {
        POINT tile = InsideTile(0);
        ClickAt(main_, tile.x, tile.y);
        return Display().FindWindow("Abrir pasta", kPatienceMs);
    }

    bool Gone(const std::string& title) {
        return xsession::WaitUntil([&] { return Display().FindWindow(title, 0, main_) == 0; }, kPatienceMs);
    }

    xsession::VirtualDisplay& Display() { return desktop_.Display(); }

    // The centre of a window's client area on the screen, in half pixels.
    bool ClientCentre(Window window, int& x, int& y) {
        int left = 0, top = 0, width = 0, height = 0;
        if (!winetest::ScreenPosition(Display(), window, left, top) || !Display().Size(window, width, height))
            return false;
        x = 2 * left + width;
        y = 2 * top + height;
        return true;
    }

    winetest::WineDesktop desktop_;
    xsession::Child program_;  // ends before the desktop does
    Window main_ = 0;
};

TEST_F(WineSmokeTest, AUserGoesThroughTheProgram) {
    Step("start", [&] {
        ASSERT_TRUE(desktop_.StartProgram(ZUMBALO_WINDOWS_EXE, program_));
        main_ = Display().FindWindow("Zumbalo", kWinePatienceMs);
        ASSERT_NE(main_, 0u) << "no window titled \"Zumbalo\" appeared";
        int width = 0, height = 0;
        ASSERT_TRUE(Display().Size(main_, width, height));
        EXPECT_EQ(width, 1004);
        EXPECT_EQ(height, 701);
        EXPECT_TRUE(Display().WaitForPixel(main_, 4, 4, Rgb(ColourWindow), kPatienceMs)) << "not painted";
    });

    const std::u16string query = u"forro";
    const std::vector<int> forro = Matching(query, ServiceSpotify);
    Step("search", [&] {
        ASSERT_GE(forro.size(), 2u);
        ClickAt(main_, kSearchX, kSearchY);
        ASSERT_TRUE(Display().WaitForInputFocus(main_, kWinePatienceMs)) << "the window never took the keyboard";
        ASSERT_EQ(Display().Xdotool({"type", "--delay", "30", Utf8(query)}), 0);
        for (size_t n = 0; n < forro.size(); ++n) {
            POINT at = InsideTile(static_cast<int>(n));
            EXPECT_TRUE(Display().WaitForPixel(main_, at.x, at.y, Rgb(TileColour(forro[n])), kPatienceMs))
                << "place " << n << " should hold \"" << FolderCatalogue[forro[n]].name << "\"";
        }
        POINT after = InsideTile(static_cast<int>(forro.size()));
        EXPECT_EQ(Display().Pixel(main_, after.x, after.y), Rgb(ColourPanel)) << "a tile too many";
    });

    Step("deezer", [&] {
        ClickAt(main_, kDeezerX, kServiceY);
        ExpectSettings("1 0\r\n");
    });

    // Centred on the main window, which it disables while it is open: a
    // click on Spotify meanwhile changes nothing.
    Step("open-mode-dialog", [&] {
        ClickAt(main_, kOpenModeX, kOpenModeY);
        Window dialog = Display().FindWindow("Onde abrir as pastas", kPatienceMs);
        ASSERT_NE(dialog, 0u) << "the open-mode dialog did not appear";
        int mainX = 0, mainY = 0, dialogX = 0, dialogY = 0;
        ASSERT_TRUE(ClientCentre(main_, mainX, mainY) && ClientCentre(dialog, dialogX, dialogY));
        EXPECT_LE(std::abs(mainX - dialogX), 4) << "half pixels off centre across";
        EXPECT_LE(std::abs(mainY - dialogY), 4) << "half pixels off centre down";
        ClickAt(main_, kSpotifyX, kServiceY);
        ClickAt(dialog, kDialogButtonX, kAskAlwaysY);
        EXPECT_TRUE(Gone("Onde abrir as pastas")) << "the dialog stayed";
        ExpectSettings("1 0\r\n");
    });

    // Closed by its close box, the folder dialog opens nothing.
    Step("folder-dialog", [&] {
        Window dialog = OpenFolderDialog();
        ASSERT_NE(dialog, 0u) << "the folder dialog did not appear";
        Display().RequestClose(dialog);
        EXPECT_TRUE(Gone("Abrir pasta")) << "the dialog stayed";
        ExpectBrowserLinks({});
    });

    const std::string deezerLink = LinkFor(FolderCatalogue[forro[0]], ServiceDeezer).text;
    Step("browser", [&] {
        Window dialog = OpenFolderDialog();
        ASSERT_NE(dialog, 0u) << "the folder dialog did not appear";
        ClickAt(dialog, kDialogButtonX, kOpenInBrowserY);
        EXPECT_TRUE(Gone("Abrir pasta")) << "the dialog stayed";
        ExpectBrowserLinks({deezerLink});
    });

    // No program answers spotify: links in a fresh prefix.
    Step("spotify-missing", [&] {
        ClickAt(main_, kSpotifyX, kServiceY);
        ExpectSettings("0 0\r\n");
        Window dialog = OpenFolderDialog();
        ASSERT_NE(dialog, 0u) << "the folder dialog did not appear";
        ClickAt(dialog, kDialogButtonX, kOpenInAppY);
        Window question = Display().FindWindow("Zumbalo", kPatienceMs, main_);
        ASSERT_NE(question, 0u) << "no question about the missing application";
        ASSERT_TRUE(xsession::WaitUntil(
            [&] {
                Display().RequestActivation(question);
                return Display().ActiveWindow() == question;
            },
            kPatienceMs));
        ASSERT_EQ(Display().Xdotool({"key", "Return"}), 0);  // Yes, the default button
        EXPECT_TRUE(Gone("Zumbalo")) << "the question stayed";
        ExpectBrowserLinks({deezerLink, LinkFor(FolderCatalogue[forro[0]], ServiceSpotify).text});
    });

    Step("close", [&] {
        Display().RequestClose(main_);
        EXPECT_EQ(program_.WaitForExit(kWinePatienceMs), 0);
    });
}

}  // namespace
