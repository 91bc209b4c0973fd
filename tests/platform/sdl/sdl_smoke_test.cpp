// The SDL backend on a real X server: zumbalo_demo runs under its own Xvfb,
// opens a window of the client size the window manager reports, paints it,
// takes mouse, wheel and key input injected by xdotool as the messages Windows
// would send, and ends with exit code 0 on a window manager's close request.
//
// The demo prints every input message it receives ("WM_KEYDOWN 65"), which is
// how the test sees what arrived.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "platform/demo/demo_window.h"
#include "x_session.h"

namespace {

using xsession::kPatienceMs;

class SdlSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.Start(1280, 1024));
        ASSERT_TRUE(demo_.Start({ZUMBALO_DEMO, "--trace"},
                                {display_.Environment(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="}, true));
        window_ = display_.FindWindow("Zumbalo demo", kPatienceMs);
        ASSERT_NE(window_, 0u) << "no window titled \"Zumbalo demo\" appeared";
    }

    // Runs xdotool against the test display.
    void Xdotool(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "/usr/bin/xdotool");
        ASSERT_EQ(xsession::Run(arguments, {display_.Environment()}, kPatienceMs), 0);
    }

    void ExpectMessages(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) EXPECT_TRUE(demo_.WaitForLine(line, kPatienceMs)) << line;
    }

    std::string WindowId() const { return std::to_string(window_); }

    xsession::VirtualDisplay display_;
    xsession::Child demo_;
    Window window_ = 0;
};

TEST_F(SdlSmokeTest, TheRealWindowHasTheClientSizeAndThePaintedPixels) {
    std::string size = "WM_SIZE " + std::to_string(DEMO_CLIENT_WIDTH) + " " + std::to_string(DEMO_CLIENT_HEIGHT);
    ExpectMessages({size});
    int width = 0, height = 0;
    ASSERT_TRUE(display_.Size(window_, width, height));
    EXPECT_EQ(width, DEMO_CLIENT_WIDTH);
    EXPECT_EQ(height, DEMO_CLIENT_HEIGHT);

    unsigned long swatch = (GetRValue(DEMO_SWATCH_COLOUR) << 16) | (GetGValue(DEMO_SWATCH_COLOUR) << 8) |
                           GetBValue(DEMO_SWATCH_COLOUR);
    EXPECT_TRUE(display_.WaitForPixel(window_, 50, 30, swatch, kPatienceMs))
        << "the swatch at (16, 16)-(96, 56) is not on the screen; pixel: " << std::hex << display_.Pixel(window_, 50, 30);
    EXPECT_EQ(display_.Pixel(window_, 100, 30), 0x171322u) << "just right of the swatch: the background";

    int iconWidth = 0, iconHeight = 0;
    EXPECT_TRUE(display_.IconSize(window_, iconWidth, iconHeight));
    EXPECT_EQ(iconWidth, 64);
    EXPECT_EQ(iconHeight, 64);

    std::string shot = std::string(ZUMBALO_SCREENSHOTS) + "/sdl-demo.png";
    EXPECT_TRUE(display_.SavePng(window_, shot)) << shot;
}

TEST_F(SdlSmokeTest, MouseWheelAndKeysArriveAsWindowsMessages) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    Xdotool({"mousemove", "--window", WindowId(), "200", "300"});
    ExpectMessages({"WM_MOUSEMOVE 200 300"});
    Xdotool({"click", "1"});
    ExpectMessages({"WM_LBUTTONDOWN 200 300", "WM_LBUTTONUP 200 300"});
    Xdotool({"click", "3"});
    ExpectMessages({"WM_RBUTTONDOWN 200 300"});
    Xdotool({"click", "5"});
    ExpectMessages({"WM_MOUSEWHEEL -120 0"});
    Xdotool({"click", "4"});
    ExpectMessages({"WM_MOUSEWHEEL 120 0"});

    Xdotool({"windowfocus", "--sync", WindowId()});
    Xdotool({"key", "a"});
    ExpectMessages({"WM_KEYDOWN 65 0", "WM_CHAR 97 0", "WM_KEYUP 65 0"});
    Xdotool({"key", "Left", "shift+Home", "BackSpace"});
    ExpectMessages({"WM_KEYDOWN 37 0", "WM_KEYDOWN 16 0", "WM_KEYDOWN 36 0", "WM_KEYDOWN 8 0"});
    // Text that is not on the keyboard arrives whole, as an input method gives it.
    Xdotool({"type", "ó"});
    ExpectMessages({"WM_CHAR 243 0"});
}

TEST_F(SdlSmokeTest, ACloseRequestEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    display_.RequestClose(window_);
    ExpectMessages({"WM_CLOSE 0 0", "WM_DESTROY 0 0"});
    EXPECT_EQ(demo_.WaitForExit(kPatienceMs), 0);
}

}  // namespace
