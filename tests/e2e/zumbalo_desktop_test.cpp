// Zumbalo under a desktop window manager (openbox) on a private Xvfb server:
// what the program's windows tell the window manager about their frames, a
// maximised window minimised and brought back, and a click on the main window
// while a modal popup waits for an answer.
//
// Like the other end-to-end tests, a copy of build/zumbalo runs from a
// temporary directory that is also its HOME and XDG directories, so its
// settings stay there and no link reaches a real browser (opening one fails,
// which is how the test gets a message box).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "x_session.h"

namespace {

namespace fs = std::filesystem;
using xsession::kPatienceMs;

// _MOTIF_WM_HINTS: flags, functions, decorations.
constexpr unsigned long kHasFunctionsAndDecorations = 3;
constexpr unsigned long kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8, kFunctionMaximize = 16,
                        kFunctionClose = 32;
constexpr unsigned long kDecorationBorder = 2, kDecorationHandles = 4, kDecorationTitle = 8, kDecorationMenu = 16,
                        kDecorationMinimize = 32, kDecorationMaximize = 64;

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

class ZumbaloDesktopTest : public ::testing::Test {
protected:
    void SetUp() override { Start(true); }

    void Start(bool clicksFocus) {
        if (!xsession::VirtualDisplay::XvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed";
        if (!xsession::WindowManager::OpenboxInstalled()) GTEST_SKIP() << "openbox is not installed";
        directory_ = std::make_unique<testsupport::TempDirectory>("zumbalo-desktop");
        ASSERT_FALSE(directory_->path().empty());
        home_ = directory_->path();
        fs::copy_file(ZUMBALO_EXE, home_ / "zumbalo");

        ASSERT_TRUE(display_.Start(1280, 1024));
        ASSERT_TRUE(windowManager_.Start(display_, clicksFocus)) << "openbox did not take over the screen";
        std::vector<std::string> environment = {display_.Environment(), "SDL_VIDEODRIVER=x11", "WAYLAND_DISPLAY="};
        for (const std::string& variable : xsession::HomeEnvironment(home_.string())) environment.push_back(variable);
        ASSERT_TRUE(zumbalo_.Start({(home_ / "zumbalo").string()}, environment, false));
        main_ = display_.FindWindow("Zumbalo", kPatienceMs);
        ASSERT_NE(main_, 0u) << "no window titled \"Zumbalo\" appeared";
        ASSERT_TRUE(display_.WaitForPixel(main_, 4, 4, 0x171322, kPatienceMs)) << "the window was not painted";
    }

    void TearDown() override {
        zumbalo_.Kill();
        directory_.reset();
    }

    void ClickAt(Window window, int x, int y) {
        ASSERT_EQ(display_.Xdotool({"mousemove", "--window", std::to_string(window), std::to_string(x),
                                    std::to_string(y)}),
                  0);
        ASSERT_EQ(display_.Xdotool({"click", "1"}), 0);
    }

    Window OpenChoiceDialog() {
        ClickAt(main_, 500, 149);  // the open-mode button
        return display_.FindWindow("Onde abrir as pastas", kPatienceMs);
    }

    bool WaitFor(const std::function<bool()>& condition) const { return xsession::WaitUntil(condition, kPatienceMs); }

    // Another program's window, mapped and given the focus; 0 when the window
    // manager did not give it the focus in time.
    Window OtherWindowWithTheFocus() {
        Display* x = display_.X();
        Window other = XCreateSimpleWindow(x, DefaultRootWindow(x), 0, 0, 60, 60, 0, 0, 0x808080);
        XStoreName(x, other, "other");
        XMapWindow(x, other);
        XFlush(x);
        bool focused = WaitFor([&] {
            display_.RequestActivation(other);
            return display_.ActiveWindow() == other;
        });
        if (focused) return other;
        CloseOtherWindow(other);
        return 0;
    }

    void CloseOtherWindow(Window other) {
        XDestroyWindow(display_.X(), other);
        XFlush(display_.X());
    }

    // A captioned, fixed, owned popup with a close box: a dialog with a title
    // bar and a close box, and neither minimise nor maximise nor sizing.
    void ExpectAFixedDialog(Window popup) {
        EXPECT_EQ(display_.AtomNames(popup, "_NET_WM_WINDOW_TYPE"),
                  std::vector<std::string>{"_NET_WM_WINDOW_TYPE_DIALOG"});
        EXPECT_EQ(display_.Cardinals(popup, "_MOTIF_WM_HINTS"),
                  (std::vector<unsigned long>{kHasFunctionsAndDecorations, kFunctionMove | kFunctionClose,
                                              kDecorationBorder | kDecorationTitle | kDecorationMenu, 0, 0}));
        EXPECT_EQ(display_.TransientFor(popup), main_);
        // What the window manager concluded: the dialog can be closed and
        // moved, but neither sized nor maximised.
        std::vector<std::string> allowed = display_.AtomNames(popup, "_NET_WM_ALLOWED_ACTIONS");
        EXPECT_TRUE(Contains(allowed, "_NET_WM_ACTION_CLOSE"));
        EXPECT_TRUE(Contains(allowed, "_NET_WM_ACTION_MOVE"));
        EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_RESIZE"));
        EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_MAXIMIZE_HORZ"));
        EXPECT_FALSE(Contains(allowed, "_NET_WM_ACTION_MAXIMIZE_VERT"));
    }

    // The window manager's ping: answered once the program has read every
    // event the window had before it.
    bool Ping(Window window) {
        Display* x = display_.X();
        Window root = DefaultRootWindow(x);
        XSelectInput(x, root, SubstructureNotifyMask);
        Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False), ping = XInternAtom(x, "_NET_WM_PING", False);
        static long stamp = 1000;
        long sent = ++stamp;
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = protocols;
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(ping);
        event.xclient.data.l[1] = sent;
        event.xclient.data.l[2] = static_cast<long>(window);
        XSendEvent(x, window, False, NoEventMask, &event);
        XFlush(x);
        bool answered = WaitFor([&] {
            while (XPending(x) > 0) {
                XEvent reply;
                XNextEvent(x, &reply);
                if (reply.type == ClientMessage && reply.xclient.message_type == protocols &&
                    static_cast<Atom>(reply.xclient.data.l[0]) == ping && reply.xclient.data.l[1] == sent)
                    return true;
            }
            return false;
        });
        XSelectInput(x, root, NoEventMask);
        return answered;
    }

    void Screenshot(const std::string& name) {
        std::string path = std::string(ZUMBALO_SCREENSHOTS) + "/" + name + ".png";
        EXPECT_TRUE(display_.SavePng(DefaultRootWindow(display_.X()), path)) << path;
    }

    std::unique_ptr<testsupport::TempDirectory> directory_;
    fs::path home_;
    xsession::VirtualDisplay display_;
    xsession::WindowManager windowManager_;  // ends before the display does
    xsession::Child zumbalo_;
    Window main_ = 0;
};

TEST_F(ZumbaloDesktopTest, TheMainWindowIsANormalWindowWithEveryBox) {
    EXPECT_EQ(display_.AtomNames(main_, "_NET_WM_WINDOW_TYPE"), std::vector<std::string>{"_NET_WM_WINDOW_TYPE_NORMAL"});
    unsigned long functions = kFunctionMove | kFunctionResize | kFunctionMinimize | kFunctionMaximize | kFunctionClose;
    unsigned long decorations = kDecorationBorder | kDecorationHandles | kDecorationTitle | kDecorationMenu |
                                kDecorationMinimize | kDecorationMaximize;
    EXPECT_EQ(display_.Cardinals(main_, "_MOTIF_WM_HINTS"),
              (std::vector<unsigned long>{kHasFunctionsAndDecorations, functions, decorations, 0, 0}));
    std::vector<std::string> allowed = display_.AtomNames(main_, "_NET_WM_ALLOWED_ACTIONS");
    for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_CLOSE"})
        EXPECT_TRUE(Contains(allowed, action)) << action;
}

TEST_F(ZumbaloDesktopTest, TheChoiceDialogIsAFixedDialog) {
    Window dialog = OpenChoiceDialog();
    ASSERT_NE(dialog, 0u);
    ExpectAFixedDialog(dialog);
    ASSERT_TRUE(display_.WaitForPixel(dialog, 4, 4, 0x171322, kPatienceMs));
    Screenshot("desktop-choice-dialog");
}

// Where the window manager really put a window's client area: its centre in
// screen coordinates, in half pixels.
bool ClientCentre(Display* x, Window window, int& doubledX, int& doubledY) {
    XWindowAttributes attributes;
    Window child = 0;
    int left = 0, top = 0;
    if (!XGetWindowAttributes(x, window, &attributes) ||
        !XTranslateCoordinates(x, window, DefaultRootWindow(x), 0, 0, &left, &top, &child))
        return false;
    doubledX = 2 * left + attributes.width;
    doubledY = 2 * top + attributes.height;
    return true;
}

// Centred on the main window as a user sees them: the window manager's frames
// have the same caption and borders for both, so centred outer rectangles
// mean centred client areas.
TEST_F(ZumbaloDesktopTest, TheChoiceDialogIsCentredOnTheMainWindow) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt == 0 ? "first dialog" : "second dialog");
        Window dialog = OpenChoiceDialog();
        ASSERT_NE(dialog, 0u);
        ASSERT_TRUE(display_.WaitForPixel(dialog, 4, 4, 0x171322, kPatienceMs));
        int mainX = 0, mainY = 0, dialogX = 0, dialogY = 0;
        // The window manager may still be placing it: the final place counts.
        bool centred = WaitFor([&] {
            return ClientCentre(display_.X(), main_, mainX, mainY) &&
                   ClientCentre(display_.X(), dialog, dialogX, dialogY) && std::abs(mainX - dialogX) <= 4 &&
                   std::abs(mainY - dialogY) <= 4;
        });
        EXPECT_TRUE(centred) << "dialog centre (" << dialogX / 2.0 << ", " << dialogY / 2.0 << "), main window centre ("
                             << mainX / 2.0 << ", " << mainY / 2.0 << ")";
        if (!centred) Screenshot("desktop-dialog-off-centre");
        display_.RequestClose(dialog);
        ASSERT_TRUE(WaitFor([&] { return display_.FindWindow("Onde abrir as pastas", 0) == 0; }));
    }
}

TEST_F(ZumbaloDesktopTest, AMessageBoxIsAFixedDialog) {
    Window dialog = OpenChoiceDialog();
    ASSERT_NE(dialog, 0u);
    ClickAt(dialog, 240, 201);  // "Sempre no navegador"
    ASSERT_TRUE(WaitFor([&] { return display_.FindWindow("Onde abrir as pastas", 0) == 0; }));
    ClickAt(main_, 100, 230);  // the first folder: no browser can open it
    Window box = display_.FindWindow("Zumbalo", kPatienceMs, main_);
    ASSERT_NE(box, 0u) << "no message box appeared";
    ExpectAFixedDialog(box);
    Screenshot("desktop-message-box");
}

// The task bar's way back from a minimised maximised window: the window
// manager maps it again still maximised, and the program must not take the
// mapping for a restore to the normal size (Windows brings it back maximised).
TEST_F(ZumbaloDesktopTest, AMinimisedMaximisedWindowComesBackMaximised) {
    Display* x = display_.X();
    auto state = [&] { return display_.AtomNames(main_, "_NET_WM_STATE"); };
    auto maximised = [&] {
        std::vector<std::string> names = state();
        return Contains(names, "_NET_WM_STATE_MAXIMIZED_VERT") && Contains(names, "_NET_WM_STATE_MAXIMIZED_HORZ");
    };
    XEvent maximise{};
    maximise.xclient.type = ClientMessage;
    maximise.xclient.window = main_;
    maximise.xclient.message_type = XInternAtom(x, "_NET_WM_STATE", False);
    maximise.xclient.format = 32;
    maximise.xclient.data.l[0] = 1;  // add
    maximise.xclient.data.l[1] = static_cast<long>(XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    maximise.xclient.data.l[2] = static_cast<long>(XInternAtom(x, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    maximise.xclient.data.l[3] = 2;  // from a pager
    XSendEvent(x, DefaultRootWindow(x), False, SubstructureRedirectMask | SubstructureNotifyMask, &maximise);
    XFlush(x);
    ASSERT_TRUE(WaitFor(maximised)) << "the window manager did not maximise the window";
    int width = 0, height = 0;
    ASSERT_TRUE(WaitFor([&] { return display_.Size(main_, width, height) && width == 1280; }));
    // Once the program has answered a later click, it has taken in the
    // maximising too.
    ClickAt(main_, 280, 105);  // Deezer
    ASSERT_TRUE(display_.WaitForPixel(main_, 280, 96, 0xA238FF, kPatienceMs)) << "the click was not answered";

    XIconifyWindow(x, main_, DefaultScreen(x));
    XFlush(x);
    ASSERT_TRUE(WaitFor([&] { return Contains(state(), "_NET_WM_STATE_HIDDEN"); })) << "not minimised";
    // A user takes longer than a frame to click the task bar: the program has
    // taken in the minimising before the window comes back.
    ASSERT_TRUE(Ping(main_)) << "the program did not answer";
    display_.RequestActivation(main_);
    ASSERT_TRUE(WaitFor([&] { return !Contains(state(), "_NET_WM_STATE_HIDDEN"); })) << "not brought back";

    // Once the program has answered a later click, it has handled the mapping
    // too; once the window manager has answered a later request, it has
    // handled whatever the program asked of it meanwhile.
    ASSERT_TRUE(display_.WaitForPixel(main_, 280, 96, 0xA238FF, kPatienceMs)) << "not shown again";
    ClickAt(main_, 460, 105);  // YouTube Music
    ASSERT_TRUE(display_.WaitForPixel(main_, 460, 96, 0xFF3B30, kPatienceMs)) << "the click was not answered";
    Window other = OtherWindowWithTheFocus();
    ASSERT_NE(other, 0u) << "the other window did not take the focus";
    EXPECT_TRUE(maximised()) << "the window came back at its normal size";
    ASSERT_TRUE(display_.Size(main_, width, height));
    EXPECT_EQ(width, 1280);
    CloseOtherWindow(other);
}

// A window manager that does not focus windows on a click leaves the click
// on the waiting main window to the program: the dialog must come forward
// and take the focus from whatever had it.
class ZumbaloPointerFocusDesktopTest : public ZumbaloDesktopTest {
protected:
    void SetUp() override { Start(false); }
};

TEST_F(ZumbaloPointerFocusDesktopTest, AClickOnTheWaitingMainWindowBringsTheDialogForward) {
    Window dialog = OpenChoiceDialog();
    ASSERT_NE(dialog, 0u);
    // Another program's window takes the focus first, so that only the click
    // can give it to the dialog.
    Display* x = display_.X();
    Window other = OtherWindowWithTheFocus();
    ASSERT_NE(other, 0u) << "the other window did not take the focus";

    ClickAt(main_, 20, 660);  // the main window's folder panel, beside the dialog
    EXPECT_TRUE(WaitFor([&] { return display_.ActiveWindow() == dialog; }))
        << "active: " << display_.ActiveWindow() << ", main window " << main_ << ", dialog " << dialog;
    std::vector<unsigned long> stacking = display_.Cardinals(DefaultRootWindow(x), "_NET_CLIENT_LIST_STACKING");
    ASSERT_FALSE(stacking.empty());
    EXPECT_EQ(stacking.back(), dialog) << "the dialog is the topmost window";
    CloseOtherWindow(other);
}

}  // namespace
