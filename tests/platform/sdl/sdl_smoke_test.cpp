// The SDL backend on a real X server: zumbalo_demo runs under its own Xvfb,
// opens a window of the client size the window manager reports, paints it,
// takes mouse, wheel and key input injected by xdotool as the messages Windows
// would send, and ends with exit code 0 on a window manager's close request.
//
// The demo prints every input message it receives ("WM_KEYDOWN 65 0"), which
// is how the test sees what arrived. Its --headless mode is checked here too,
// with no display at all.
#include <gtest/gtest.h>

#include <cairo.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <utility>

#include "platform/demo/demo_window.h"
#include "tests/support/temp_directory.h"
#include "x_session.h"

namespace {

using xsession::kPatienceMs;

class SdlSmokeTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(display_.Start(1280, 1024));
        // A Brazilian keyboard, whose accents are dead keys, and a UTF-8
        // locale, in which X composes them: "forró" typed as a user types it.
        ASSERT_EQ(xsession::Run({"/usr/bin/setxkbmap", "br"}, {display_.Environment()}, kPatienceMs), 0);
        ASSERT_TRUE(demo_.Start({ZUMBALO_DEMO, "--trace"},
                                {display_.Environment(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY=", "LANG=C.UTF-8",
                                 "LC_ALL=C.UTF-8"},
                                true));
        window_ = display_.FindWindow("Zumbalo demo", kPatienceMs);
        ASSERT_NE(window_, 0u) << "no window titled \"Zumbalo demo\" appeared";
    }

    void Xdotool(std::vector<std::string> arguments) { ASSERT_EQ(display_.Xdotool(std::move(arguments)), 0); }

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

TEST_F(SdlSmokeTest, PresentsThroughTheSoftwarePathWithoutLoadingOpenGl) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    ASSERT_TRUE(display_.WaitForPixel(window_, 50, 30, 0x2080e0, kPatienceMs));
    std::ifstream maps("/proc/" + std::to_string(demo_.Pid()) + "/maps");
    ASSERT_TRUE(maps.good());
    for (std::string line; std::getline(maps, line);) {
        EXPECT_EQ(line.find("libGL"), std::string::npos) << line;
        EXPECT_EQ(line.find("libEGL"), std::string::npos) << line;
    }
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
    // A dead key and a letter arrive as the one character they make.
    Xdotool({"key", "dead_acute", "o"});
    ExpectMessages({"WM_KEYDOWN 79 0", "WM_CHAR 243 0"});
    Xdotool({"key", "dead_tilde", "a"});
    ExpectMessages({"WM_CHAR 227 0"});
}

TEST_F(SdlSmokeTest, AResizeByTheUserReachesTheProgramAndTheWholeNewAreaIsShown) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    Xdotool({"windowsize", WindowId(), "800", "500"});
    ExpectMessages({"WM_SIZE 800 500"});
    // The window's surface is made anew at the new size; all of it must be
    // presented again, the old part as well as the new.
    EXPECT_TRUE(display_.WaitForPixel(window_, 790, 490, 0x171322, kPatienceMs)) << "the new corner";
    EXPECT_TRUE(display_.WaitForPixel(window_, 50, 30, 0x2080e0, kPatienceMs)) << "the swatch";
    display_.SavePng(window_, std::string(ZUMBALO_SCREENSHOTS) + "/sdl-demo-resized.png");
}

// The window draws straight into the real window's surface, which SDL makes
// anew at every size: step after step, smaller and larger, the picture stays
// whole.
TEST_F(SdlSmokeTest, ThePictureStaysWholeThroughManyResizes) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    const int sizes[][2] = {{700, 460}, {660, 430}, {900, 600}, {641, 421}, {800, 520}};
    for (const auto& size : sizes) {
        std::string w = std::to_string(size[0]), h = std::to_string(size[1]);
        SCOPED_TRACE(w + " x " + h);
        Xdotool({"windowsize", WindowId(), w, h});
        ASSERT_TRUE(demo_.WaitForLine("WM_SIZE " + w + " " + h, kPatienceMs));
        EXPECT_TRUE(display_.WaitForPixel(window_, size[0] - 5, size[1] - 5, 0x171322, kPatienceMs))
            << "the far corner: " << std::hex << display_.Pixel(window_, size[0] - 5, size[1] - 5);
        EXPECT_TRUE(display_.WaitForPixel(window_, 50, 30, 0x2080e0, kPatienceMs)) << "the swatch";
        EXPECT_EQ(display_.Pixel(window_, 100, 30), 0x171322u) << "beside the swatch";
    }
}

TEST_F(SdlSmokeTest, ACloseRequestEndsTheProgramWithExitCodeZero) {
    ASSERT_TRUE(demo_.WaitForLine("WM_SIZE 640 420", kPatienceMs));
    display_.RequestClose(window_);
    ExpectMessages({"WM_CLOSE 0 0", "WM_DESTROY 0 0"});
    EXPECT_EQ(demo_.WaitForExit(kPatienceMs), 0);
}

// Without any display, --headless renders the same window on the headless
// screen and writes its picture.
TEST(DemoHeadlessTest, WritesAScreenshotOfThePaintedWindowWithoutADisplay) {
    testsupport::TempDirectory directory("zumbalo-demo");
    ASSERT_FALSE(directory.path().empty());
    std::string path = directory.file("demo.png");
    EXPECT_EQ(xsession::Run({ZUMBALO_DEMO, "--headless", path}, {"DISPLAY=", "WAYLAND_DISPLAY="}, kPatienceMs), 0);

    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    int width = cairo_image_surface_get_width(png), height = cairo_image_surface_get_height(png);
    EXPECT_GE(width, DEMO_CLIENT_WIDTH);
    EXPECT_GE(height, DEMO_CLIENT_HEIGHT);
    // The 80 x 40 swatch, and nothing else, in its colour.
    int swatchPixels = 0;
    const unsigned char* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if ((reinterpret_cast<const uint32_t*>(data + y * stride)[x] & 0xffffff) == 0x2080e0) ++swatchPixels;
    EXPECT_EQ(swatchPixels, 80 * 40);
    cairo_surface_destroy(png);
}

}  // namespace
