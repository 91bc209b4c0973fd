// X errors on a real display once the SDL backend is up: SDL's wake-up event
// sent to a window that is already gone must not end the program, while every
// other error still reaches the handler that was there before.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "platform/backend/sdl/sdl_backend.h"
#include "x_session.h"

namespace {

int g_otherErrors = 0;

int CountError(Display*, XErrorEvent*) {
    ++g_otherErrors;
    return 0;
}

TEST(SdlXErrorsTest, AnEventSentToAGoneWindowIsIgnoredAndOtherErrorsPassOn) {
    if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
    xsession::VirtualDisplay display;
    ASSERT_TRUE(display.Start(320, 240));
    setenv("DISPLAY", display.Name().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // The handler before the backend's: counts what reaches it (the default
    // one would end the test).
    XSetErrorHandler(CountError);
    ASSERT_TRUE(platform::sdl::InstallSdlBackend()) << platform::sdl::SdlStartError();

    Display* x = XOpenDisplay(display.Name().c_str());
    ASSERT_NE(x, nullptr);
    Window gone = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 10, 10, 0, 0, 0);
    XDestroyWindow(x, gone);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(x, gone, False, NoEventMask, &event);
    XSync(x, False);
    EXPECT_EQ(g_otherErrors, 0) << "the event sent to the gone window reached the previous handler";

    XMapWindow(x, gone);
    XSync(x, False);
    EXPECT_EQ(g_otherErrors, 1) << "another error did not reach the previous handler";
    XCloseDisplay(x);
}

}  // namespace
