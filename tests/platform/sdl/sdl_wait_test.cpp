// Waiting for input on a real display. SDL follows every event it reads while
// it waits itself with a wake-up event sent through the X server; the backend
// waits on the connection instead, so an input costs no such round trip, and
// what comes in still reaches the program at once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/win32.h"
#include "x_session.h"

// After the test framework, whose names Xlib's macros would clash with.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

constexpr int kRequests = 6;
constexpr UINT kAnswered = WM_USER + 1;
int g_closeRequests = 0;
std::atomic<int> g_wakeUps{0};
Atom g_wakeUpAtom = None;

LRESULT CALLBACK WaitProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_CLOSE) {
        ++g_closeRequests;
        PostMessageW(hwnd, kAnswered, 0, 0);
        return 0;  // kept open for the next request
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Counts SDL's wake-up events as they arrive, from the raw X events.
int CountWakeUps(void*, SDL_Event* event) {
    if (event->type != SDL_SYSWMEVENT || event->syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    const XEvent& x = event->syswm.msg->msg.x11.event;
    if (x.type == ClientMessage && x.xclient.message_type == g_wakeUpAtom) ++g_wakeUps;
    return 0;
}

TEST(SdlWaitTest, InputArrivingWhileTheProgramWaitsComesWithoutAWakeUpEvent) {
    if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    xsession::VirtualDisplay display;
    ASSERT_TRUE(display.Start(640, 480));
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    ASSERT_TRUE(platform::sdl::InstallSdlBackend()) << platform::sdl::SdlStartError();
    g_wakeUpAtom = XInternAtom(display.X(), "_SDL_WAKEUP", False);
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(CountWakeUps, nullptr);

    WNDCLASSW wc{};
    wc.lpfnWndProc = WaitProc;
    wc.lpszClassName = u"WaitTest";
    ASSERT_NE(RegisterClassW(&wc), 0);
    HWND hwnd = CreateWindowExW(0, u"WaitTest", u"Espera", WS_OVERLAPPEDWINDOW, 50, 50, 320, 240, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
    Window window = display.FindWindow("Espera", xsession::kPatienceMs);
    ASSERT_NE(window, 0u);

    // The requests come one at a time, each while the program waits in
    // GetMessageW; a timer ends the wait should one never arrive.
    std::thread sender([&] {
        for (int i = 0; i < kRequests; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            display.RequestClose(window);
        }
    });
    SetTimer(hwnd, 1, xsession::kPatienceMs, nullptr);
    int answered = 0;
    while (answered < kRequests && GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER) break;
        if (msg.message == kAnswered) ++answered;
        DispatchMessageW(&msg);
    }
    sender.join();
    KillTimer(hwnd, 1);

    EXPECT_EQ(answered, kRequests) << "a close request was not delivered while the program waited";
    EXPECT_EQ(g_closeRequests, kRequests);
    EXPECT_EQ(g_wakeUps.load(), 0) << "SDL woke its own wait for events it had read itself";
    SDL_DelEventWatch(CountWakeUps, nullptr);
    DestroyWindow(hwnd);
}

}  // namespace
