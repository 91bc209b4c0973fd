// Zumbalo on a Wayland compositor: weston runs nested in the test's own Xvfb
// (its x11 backend gives it a seat: the X server's mouse and keyboard), with
// its own runtime directory and socket, and a copy of build/zumbalo runs on it
// with SDL's Wayland driver and no X display at all.
//
// Wayland tells a program nothing of where its windows are, and weston places
// them where it likes, so the test finds them on the X screen by their pixels:
// the main window is the only thing painted in the program's window colour
// (its client area, 1004 x 701), the choice dialog is found by the layout of
// its buttons. Clicks and keys go through the X server into weston's window,
// as a user's would. Weston draws no title bars; the program draws its own
// (SDL through libdecor), and the test closes the window with its close box,
// which shows the title bar is there.
//
// Like the other end-to-end tests, the copy runs from a temporary directory
// that is also its HOME and XDG directories, so its settings stay there and
// no link reaches a real browser.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "tests/support/temp_directory.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using xsession::kPatienceMs;

constexpr unsigned long kColourWindow = 0x171322;
constexpr unsigned long kColourPanel = 0x1b1726;
constexpr unsigned long kColourButtonFace = 0xf0f0f0;
constexpr unsigned long kColourDeezer = 0xa238ff;
constexpr unsigned long kColourYouTubeMusic = 0xff3b30;
constexpr unsigned long kColourActiveTitleBar = 0x080706;  // the cairo decoration plugin's
constexpr int kClientWidth = 1004, kClientHeight = 701;
constexpr int kPanelTop = 176;
constexpr char kSocket[] = "zumbalo-test";

bool WestonInstalled() { return access("/usr/bin/weston", X_OK) == 0; }

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Point {
    int x = -1, y = -1;
    bool Found() const { return x >= 0; }
};

// The whole X screen at one moment.
class Screen {
public:
    explicit Screen(Display* display) {
        Window root = DefaultRootWindow(display);
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, root, &attributes)) return;
        image_ = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    }
    ~Screen() {
        if (image_ != nullptr) XDestroyImage(image_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    int Width() const { return image_ != nullptr ? image_->width : 0; }
    int Height() const { return image_ != nullptr ? image_->height : 0; }
    unsigned long Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width() || y >= Height()) return ~0ul;
        return XGetPixel(image_, x, y) & 0xffffff;
    }

    // The corner of the one rectangle of `width` x `height` that holds every
    // pixel of the colour on the screen; not found when the pixels of that
    // colour make any other shape (or there are none).
    Point OnlyRectangleOf(unsigned long rgb, int width, int height) const {
        int left = Width(), top = Height(), right = -1, bottom = -1;
        for (int y = 0; y < Height(); ++y)
            for (int x = 0; x < Width(); ++x)
                if (Pixel(x, y) == rgb) {
                    left = std::min(left, x), top = std::min(top, y);
                    right = std::max(right, x), bottom = std::max(bottom, y);
                }
        if (right - left + 1 != width || bottom - top + 1 != height) return {};
        return {left, top};
    }

    // The client corner of the open-mode choice dialog: its three option
    // buttons of 432 x 46 at (24, 66 + 56 k) and "Cancelar", 140 x 40 at
    // (316, 246), on the window colour.
    Point ChoiceDialog() const {
        struct Sample {
            int x, y;
            long rgb;  // -1: anything but the window colour
        };
        static const Sample kLayout[] = {
            {4, 4, kColourWindow},        {23, 88, kColourWindow},       {240, 65, kColourWindow},
            {240, 66, -1},                {30, 88, kColourButtonFace},   {450, 88, kColourButtonFace},
            {456, 88, kColourWindow},     {240, 111, -1},                {240, 112, kColourWindow},
            {30, 144, kColourButtonFace}, {240, 172, kColourWindow},     {30, 200, kColourButtonFace},
            {450, 200, kColourButtonFace}, {240, 228, kColourWindow},    {310, 266, kColourWindow},
            {320, 266, kColourButtonFace}, {450, 266, kColourButtonFace}, {462, 266, kColourWindow},
            {4, 318, kColourWindow},      {461, 318, kColourWindow},
        };
        for (int y = 0; y + 323 <= Height(); ++y)
            for (int x = 0; x + 466 <= Width(); ++x) {
                bool fits = true;
                for (const Sample& sample : kLayout) {
                    unsigned long pixel = Pixel(x + sample.x, y + sample.y);
                    fits = sample.rgb < 0 ? pixel != kColourWindow : pixel == static_cast<unsigned long>(sample.rgb);
                    if (!fits) break;
                }
                if (fits) return {x, y};
            }
        return {};
    }

private:
    XImage* image_ = nullptr;
};

class ZumbaloWaylandTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        if (!WestonInstalled()) GTEST_SKIP() << "weston is not installed (scripts/setup installs it)";
        directory_ = std::make_unique<testsupport::TempDirectory>("zumbalo-wayland");
        ASSERT_FALSE(directory_->path().empty());
        home_ = directory_->path();
        fs::path runtime = home_ / "runtime";
        ASSERT_TRUE(fs::create_directory(runtime));
        ASSERT_EQ(chmod(runtime.c_str(), 0700), 0) << "Wayland wants a private runtime directory";
        fs::copy_file(ZUMBALO_EXE, home_ / "zumbalo");

        ASSERT_TRUE(display_.Start(1280, 1024));
        // Weston's X11 backend learns where the pointer is when it enters its
        // window, and takes every later motion as a move from there: a pointer
        // that is inside from the start is misplaced until it leaves once. So
        // it starts below weston's window, in the rows of the screen left free.
        ASSERT_EQ(display_.Xdotool({"mousemove", "0", "1020"}), 0);
        ASSERT_TRUE(weston_.Start({"/usr/bin/weston", "--backend=x11-backend.so", "--width=1280", "--height=1000",
                                   "--use-pixman", "--no-config", "--idle-time=0", std::string("--socket=") + kSocket,
                                   "--log=" + (home_ / "weston.log").string()},
                                  {display_.Environment(), "XDG_RUNTIME_DIR=" + runtime.string(),
                                   "HOME=" + home_.string(), "WAYLAND_DISPLAY=", "WAYLAND_SOCKET="},
                                  false));
        ASSERT_TRUE(WaitFor([&] { return fs::exists(runtime / kSocket); })) << "weston did not open its socket";

        std::vector<std::string> environment = {"DISPLAY=", "SDL_VIDEODRIVER=wayland",
                                                std::string("WAYLAND_DISPLAY=") + kSocket,
                                                "XDG_RUNTIME_DIR=" + runtime.string()};
        for (const std::string& variable : xsession::HomeEnvironment(home_.string())) environment.push_back(variable);
        // In the sanitizer build: on Wayland SDL loads the GL and decoration
        // libraries at run time and unloads them before the leak check, which
        // then takes everything they still held for leaked. Memory errors
        // still end the program; the X11 tests check the same program for
        // leaks.
        const char* sanitizer = getenv("ASAN_OPTIONS");
        environment.push_back(std::string("ASAN_OPTIONS=") + (sanitizer != nullptr ? sanitizer : "") +
                              ":detect_leaks=0");
        ASSERT_TRUE(zumbalo_.Start({(home_ / "zumbalo").string()}, environment, false));
        bool shown = WaitFor([&] {
            main_ = Screen(display_.X()).OnlyRectangleOf(kColourWindow, kClientWidth, kClientHeight);
            return main_.Found();
        });
        if (!shown) Screenshot("wayland-not-shown");
        ASSERT_TRUE(shown) << "no 1004 x 701 window in the program's colour appeared on the compositor";
        // The title bar comes a moment after the window, once the compositor
        // has told the program the window is active.
        bool titled = WaitFor([&] { return MainPixel(10, -12) == kColourActiveTitleBar; });
        if (!titled) Screenshot("wayland-no-title-bar");
        ASSERT_TRUE(titled) << "no title bar above the window (the decoration plugin, libdecor-0-plugin-1-cairo, draws it)";
    }

    void TearDown() override {
        zumbalo_.Kill();
        weston_.Kill();
        directory_.reset();
    }

    bool WaitFor(const std::function<bool()>& condition) const { return xsession::WaitUntil(condition, kPatienceMs); }

    // A click at client coordinates of the window whose client corner is `at`.
    // The pointer rests a moment before the click, as a hand's does: when it
    // comes onto a window, the title bar's library first takes it on the
    // window's shadow, whose input region it then narrows, and only then does
    // weston hand the pointer to the window itself.
    void ClickAt(Point at, int x, int y) {
        ASSERT_EQ(display_.Xdotool({"mousemove", std::to_string(at.x + x), std::to_string(at.y + y), "sleep", "0.15",
                                    "click", "1"}),
                  0);
    }

    unsigned long MainPixel(int x, int y) const { return Screen(display_.X()).Pixel(main_.x + x, main_.y + y); }

    bool PanelRowIsEmpty(int y) const {
        Screen screen(display_.X());
        for (int x = 0; x < kClientWidth; x += 4)
            if (screen.Pixel(main_.x + x, main_.y + y) != kColourPanel) return false;
        return true;
    }

    fs::path Settings() const { return home_ / "quirembo.cfg"; }

    bool SettingsBecome(const std::string& bytes) const {
        return WaitFor([&] { return ReadFile(Settings()) == bytes; });
    }

    Point WaitForChoiceDialog() const {
        Point dialog;
        WaitFor([&] {
            dialog = Screen(display_.X()).ChoiceDialog();
            return dialog.Found();
        });
        return dialog;
    }

    // The close box at the right end of the 24-pixel title bar the program
    // draws above its client area.
    void CloseThroughTheTitleBar() {
        ClickAt(main_, kClientWidth - 12, -12);
        EXPECT_EQ(zumbalo_.WaitForExit(kPatienceMs), 0) << "the close box did not end the program cleanly";
    }

    void Screenshot(const std::string& name) {
        std::string path = std::string(ZUMBALO_SCREENSHOTS) + "/" + name + ".png";
        EXPECT_TRUE(display_.SavePng(DefaultRootWindow(display_.X()), path)) << path;
    }

    std::unique_ptr<testsupport::TempDirectory> directory_;
    fs::path home_;
    xsession::VirtualDisplay display_;
    xsession::Child weston_;  // ends before the display does
    xsession::Child zumbalo_;
    Point main_;
};

TEST_F(ZumbaloWaylandTest, TheWindowIsShownAndTakesClicksAndTyping) {
    Screenshot("wayland-start");
    EXPECT_FALSE(fs::exists(Settings()));
    ClickAt(main_, 196 + 85, 86 + 19);  // Deezer
    EXPECT_TRUE(SettingsBecome("1 0\r\n")) << "settings file holds \"" << ReadFile(Settings()) << "\"";
    EXPECT_TRUE(WaitFor([&] { return MainPixel(280, 96) == kColourDeezer; })) << "Deezer is not shown selected";

    int thirdRow = kPanelTop + 16 + 2 * 132 + 59, firstRow = kPanelTop + 16 + 59;
    ASSERT_FALSE(PanelRowIsEmpty(thirdRow)) << "all the folders fill more than two rows";
    ClickAt(main_, 600, 105);  // the search box
    ASSERT_EQ(display_.Xdotool({"type", "--delay", "20", "forro"}), 0);
    EXPECT_TRUE(WaitFor([&] { return PanelRowIsEmpty(thirdRow); })) << "the grid was not filtered";
    EXPECT_FALSE(PanelRowIsEmpty(firstRow)) << "the forró folders are shown";
    Screenshot("wayland-search-forro");

    CloseThroughTheTitleBar();
}

// The choice dialog is a second top-level window, owned by the main window
// and modal: it must show, stay above the window that waits for it, answer,
// and leave the main window usable when it is gone, twice over.
TEST_F(ZumbaloWaylandTest, TheChoiceDialogShowsStaysAboveItsOwnerAndAnswers) {
    ClickAt(main_, 500, 149);  // the open-mode button
    Point dialog = WaitForChoiceDialog();
    if (!dialog.Found()) Screenshot("wayland-no-choice-dialog");
    ASSERT_TRUE(dialog.Found()) << "the choice dialog did not appear";
    Screenshot("wayland-choice-dialog");

    // A click on the waiting main window raises it on weston; the dialog must
    // come along above it. Falling behind takes a frame or two, so a second
    // without it is enough.
    ClickAt(main_, 20, 660);
    bool fellBehind = xsession::WaitUntil([&] { return !Screen(display_.X()).ChoiceDialog().Found(); }, 1000);
    EXPECT_FALSE(fellBehind) << "the dialog fell behind its owner";

    ClickAt(dialog, 240, 201);  // "Sempre no navegador"
    EXPECT_TRUE(SettingsBecome("0 2\r\n")) << "settings file holds \"" << ReadFile(Settings()) << "\"";
    EXPECT_TRUE(WaitFor([&] { return !Screen(display_.X()).ChoiceDialog().Found(); })) << "the dialog stayed";

    // The compositor still talks to what is left of the closed dialog when the
    // focus moves; the program must take no harm from it.
    ClickAt(main_, 460, 105);  // YouTube Music
    EXPECT_TRUE(SettingsBecome("2 2\r\n")) << "settings file holds \"" << ReadFile(Settings()) << "\"";
    EXPECT_TRUE(WaitFor([&] { return MainPixel(460, 96) == kColourYouTubeMusic; })) << "the click was not answered";

    ClickAt(main_, 500, 149);
    Point again = WaitForChoiceDialog();
    ASSERT_TRUE(again.Found()) << "the choice dialog did not appear a second time";
    ClickAt(again, 316 + 70, 246 + 20);  // "Cancelar"
    EXPECT_TRUE(WaitFor([&] { return !Screen(display_.X()).ChoiceDialog().Found(); })) << "the dialog stayed";
    EXPECT_EQ(ReadFile(Settings()), "2 2\r\n") << "cancelling changes nothing";

    CloseThroughTheTitleBar();
}

}  // namespace
