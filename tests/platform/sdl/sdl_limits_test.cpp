// The size limits a real window asks the desktop for: the minimum the program
// answers WM_GETMINMAXINFO with, and a maximum only while the program sets
// one. A maximum the program gives up again must stop limiting the window,
// although SDL cannot take a maximum back once it has set one.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/win32.h"
#include "x_session.h"

namespace {

constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;
constexpr POINT kMinTrack{400, 300};
POINT g_maxTrack{0, 0};  // 0 × 0: the default, no limit of the program's

LRESULT CALLBACK LimitsProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_GETMINMAXINFO) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = kMinTrack;
        if (g_maxTrack.x > 0) info->ptMaxTrackSize = g_maxTrack;
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The client size of an outer size, as the real window's hints give it.
SIZE ClientOf(POINT outer) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, kStyle, FALSE, 0);
    return SIZE{outer.x - (frame.right - frame.left), outer.y - (frame.bottom - frame.top)};
}

TEST(SdlLimitsTest, AMaximumIsAskedForOnlyWhileTheProgramHasOne) {
    if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    xsession::VirtualDisplay display;
    ASSERT_TRUE(display.Start(1200, 900));
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_TRUE(platform::sdl::InstallSdlBackend()) << platform::sdl::SdlStartError();

    WNDCLASSW wc{};
    wc.lpfnWndProc = LimitsProc;
    wc.lpszClassName = u"LimitsTest";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND hwnd = CreateWindowExW(0, u"LimitsTest", u"Limites", kStyle, 100, 100, 640, 480, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    Window window = display.FindWindow("Limites", 5000);
    ASSERT_NE(window, 0u);

    // Mapped after its hints were set, so what the server has now is final.
    SIZE least = ClientOf(kMinTrack);
    int width = 0, height = 0;
    ASSERT_TRUE(display.MinimumSize(window, width, height));
    EXPECT_EQ(width, least.cx);
    EXPECT_EQ(height, least.cy);
    EXPECT_FALSE(display.MaximumSize(window, width, height))
        << "a maximum of " << width << " x " << height << " the program never asked for";

    // Maximising asks the program for its limits again.
    g_maxTrack = POINT{700, 500};
    ShowWindow(hwnd, SW_MAXIMIZE);
    SIZE most = ClientOf(g_maxTrack);
    EXPECT_TRUE(xsession::WaitUntil(
        [&] { return display.MaximumSize(window, width, height) && width == most.cx && height == most.cy; }, 5000))
        << "the program's maximum did not reach the window";

    g_maxTrack = POINT{0, 0};
    ShowWindow(hwnd, SW_RESTORE);
    ShowWindow(hwnd, SW_MAXIMIZE);
    EXPECT_TRUE(xsession::WaitUntil(
        [&] { return display.MaximumSize(window, width, height) && width >= 1200 && height >= 900; }, 5000))
        << "the maximum given up still limits the window to " << width << " x " << height;

    DestroyWindow(hwnd);
}

}  // namespace
