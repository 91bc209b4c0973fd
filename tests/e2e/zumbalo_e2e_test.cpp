// Zumbalo itself on a real X server. A copy of build/zumbalo runs from a
// temporary directory under its own Xvfb, so its settings file is written
// beside the copy and never into build/; HOME and the XDG directories point at
// that directory too, so no click can start a real browser.
//
// The user's steps are injected with xdotool at the places the main window's
// layout gives the controls (a 1004 x 701 client area): the Deezer button at
// (196, 86) 170 x 38, the search box at (562, 90), the folder panel from
// y = 176. Screenshots of each step are saved in build/screenshots/.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using xsession::kPatienceMs;

constexpr unsigned long kColourWindow = 0x171322;  // (23, 19, 34)
constexpr unsigned long kColourPanel = 0x1b1726;   // (27, 23, 38)
constexpr int kPanelTop = 176;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class ZumbaloE2eTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        directory_ = std::make_unique<testsupport::TempDirectory>("zumbalo-e2e");
        ASSERT_FALSE(directory_->path().empty());
        home_ = directory_->path();
        fs::copy_file(ZUMBALO_EXE, home_ / "zumbalo");
        buildSettingsBefore_ = ReadFile(fs::path(ZUMBALO_EXE).parent_path() / "quirembo.cfg");

        ASSERT_TRUE(display_.Start(1280, 1024));
        std::vector<std::string> environment = {display_.Environment(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="};
        for (const std::string& variable : xsession::HomeEnvironment(home_.string())) environment.push_back(variable);
        ASSERT_TRUE(zumbalo_.Start({(home_ / "zumbalo").string()}, environment, false));
        window_ = display_.FindWindow("Zumbalo", kPatienceMs);
        ASSERT_NE(window_, 0u) << "no window titled \"Zumbalo\" appeared";
        ASSERT_TRUE(display_.WaitForPixel(window_, 4, 4, kColourWindow, kPatienceMs)) << "the window was not painted";
    }

    void TearDown() override {
        zumbalo_.Kill();
        if (!home_.empty()) {
            EXPECT_EQ(ReadFile(fs::path(ZUMBALO_EXE).parent_path() / "quirembo.cfg"), buildSettingsBefore_)
                << "build/quirembo.cfg must not be touched";
        }
        directory_.reset();
    }

    void Xdotool(std::vector<std::string> arguments) { ASSERT_EQ(display_.Xdotool(std::move(arguments)), 0); }

    void ClickAt(int x, int y) {
        Xdotool({"mousemove", "--window", std::to_string(window_), std::to_string(x), std::to_string(y)});
        Xdotool({"click", "1"});
    }

    // The main window, or another one (the whole screen: the root window).
    void Screenshot(const std::string& name, Window window = 0) {
        std::string path = std::string(ZUMBALO_SCREENSHOTS) + "/" + name + ".png";
        EXPECT_TRUE(display_.SavePng(window != 0 ? window : window_, path)) << path;
    }

    // Whether the panel shows only its background along a row of pixels.
    bool PanelRowIsEmpty(int y) const {
        for (int x = 0; x < 1004; x += 4)
            if (display_.Pixel(window_, x, y) != kColourPanel) return false;
        return true;
    }

    bool WaitFor(const std::function<bool()>& condition) const { return xsession::WaitUntil(condition, kPatienceMs); }

    std::unique_ptr<testsupport::TempDirectory> directory_;
    fs::path home_;
    std::string buildSettingsBefore_;
    xsession::VirtualDisplay display_;
    xsession::Child zumbalo_;
    Window window_ = 0;
};

TEST_F(ZumbaloE2eTest, TheMainWindowHasTheClientSizeOfA1020By740Window) {
    int width = 0, height = 0;
    ASSERT_TRUE(display_.Size(window_, width, height));
    EXPECT_EQ(width, 1004);
    EXPECT_EQ(height, 701);
    int iconWidth = 0, iconHeight = 0;
    EXPECT_TRUE(display_.IconSize(window_, iconWidth, iconHeight)) << "the window has the program's icon";
    // WM_GETMINMAXINFO's 660 x 520 outer minimum, less the 8/31/8/8 frame.
    int minWidth = 0, minHeight = 0;
    EXPECT_TRUE(display_.MinimumSize(window_, minWidth, minHeight));
    EXPECT_EQ(minWidth, 644);
    EXPECT_EQ(minHeight, 481);
    EXPECT_FALSE(display_.HasFixedSize(window_)) << "the main window can be sized";
    Screenshot("e2e-start");
}

TEST_F(ZumbaloE2eTest, ClickingAServiceButtonSavesItBesideTheExecutable) {
    fs::path settings = home_ / "quirembo.cfg";
    EXPECT_FALSE(fs::exists(settings));
    ClickAt(196 + 85, 86 + 19);
    EXPECT_TRUE(WaitFor([&] { return ReadFile(settings) == "1 0\r\n"; }))
        << "settings file holds \"" << ReadFile(settings) << "\"";
    Screenshot("e2e-deezer");
}

TEST_F(ZumbaloE2eTest, TypingForroInTheSearchBoxLeavesOnlyTheForroFolders) {
    int thirdRow = kPanelTop + 16 + 2 * 132 + 59;
    int firstRow = kPanelTop + 16 + 59;
    ASSERT_FALSE(PanelRowIsEmpty(thirdRow)) << "all 35 folders fill more than two rows";
    ClickAt(600, 105);
    Xdotool({"type", "--delay", "20", "forro"});
    // Six folders (seven with the Spotify bonus) match: two rows at most.
    EXPECT_TRUE(WaitFor([&] { return PanelRowIsEmpty(thirdRow); })) << "the grid was not filtered";
    EXPECT_FALSE(PanelRowIsEmpty(firstRow)) << "the forró folders are shown";
    Screenshot("e2e-search-forro");
}

TEST_F(ZumbaloE2eTest, TheChoiceDialogIsAFixedSizeWindowOwnedByTheMainWindowAndModal) {
    ClickAt(500, 149);  // the open-mode button
    Window dialog = display_.FindWindow("Onde abrir as pastas", kPatienceMs);
    ASSERT_NE(dialog, 0u);
    int width = 0, height = 0;
    ASSERT_TRUE(display_.Size(dialog, width, height));
    EXPECT_EQ(width, 466) << "outer 480 x 360 with a 7/30/7/7 dialog frame";
    EXPECT_EQ(height, 323);
    EXPECT_EQ(display_.TransientFor(dialog), window_) << "kept above its owner by the desktop";
    EXPECT_TRUE(display_.HasFixedSize(dialog)) << "a dialog frame cannot be sized";
    ASSERT_TRUE(display_.WaitForPixel(dialog, 4, 4, kColourWindow, kPatienceMs));
    Screenshot("e2e-choice-dialog", dialog);
    Screenshot("e2e-choice-dialog-screen", DefaultRootWindow(display_.X()));

    fs::path settings = home_ / "quirembo.cfg";
    ClickAt(196 + 85, 86 + 19);  // Deezer, on the disabled main window: nothing happens
    Xdotool({"mousemove", "--window", std::to_string(dialog), "240", "201"});  // "Sempre no navegador"
    Xdotool({"click", "1"});
    EXPECT_TRUE(WaitFor([&] { return fs::exists(settings); }));
    EXPECT_EQ(ReadFile(settings), "0 2\r\n") << "the browser mode, and still Spotify";
    EXPECT_TRUE(WaitFor([&] { return display_.FindWindow("Onde abrir as pastas", 0) == 0; })) << "the dialog closed";
}

TEST_F(ZumbaloE2eTest, ClosingTheWindowEndsTheProgramWithExitCodeZero) {
    display_.RequestClose(window_);
    EXPECT_EQ(zumbalo_.WaitForExit(kPatienceMs), 0);
}

TEST(ZumbaloWithoutADisplayTest, SaysSoInOneLineAndExitsWithCodeOne) {
    xsession::Child zumbalo;
    ASSERT_TRUE(zumbalo.Start({ZUMBALO_EXE}, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}, false, true));
    EXPECT_EQ(zumbalo.WaitForExit(kPatienceMs), 1);
    int ours = 0;
    for (const std::string& line : zumbalo.Lines())
        if (line.rfind("zumbalo: cannot open a window", 0) == 0) ++ours;
    EXPECT_EQ(ours, 1);
}

}  // namespace
