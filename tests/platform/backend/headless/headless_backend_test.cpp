// The headless screen's own record of its windows: what Create, Sync and
// Present leave in it, alone and when the window manager drives it. The
// screenshots, window lookup and pixels of every other test come from this
// record, so a change the window manager does not tell the screen must show
// here.
#include <gtest/gtest.h>

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/win32.h"

namespace {

using headless::HeadlessBackend;
using headless::ScreenWindow;

// Tests the headless screen's window record at two levels. The HeadlessBackendTest cases call a
// HeadlessBackend directly with states built by State and Handle, whose handles are mere
// identities with no window behind them. The HeadlessRecordTest cases install the whole layer,
// change a window through the ordinary window calls and compare the screen's record with what
// those calls read back. Where a change involves painting or user input, PumpUntilIdle has to run
// before the comparison.
HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<uintptr_t>(0x1000 + n)); }

// The outer rectangle is 400 by 300 and the client area 384 by 261, so the frame takes 8 pixels at
// the left, right and bottom and 31 at the top. Later expectations such as 384, 216 and 8 are
// derived from these numbers.
platform::TopLevelState State(int n) {
    platform::TopLevelState s;
    s.hwnd = Handle(n);
    s.title = u"Janela";
    s.windowRect = RECT{100, 100, 500, 400};
    s.clientRect = RECT{108, 131, 492, 392};
    s.style = WS_OVERLAPPEDWINDOW;
    s.visible = true;
    s.minTrackSize = SIZE{120, 40};
    s.maxTrackSize = SIZE{2000, 1500};
    return s;
}

TEST(HeadlessBackendTest, CreateRecordsTheWholeWindowOnTop) {
    HeadlessBackend screen(800, 600);
    screen.Create(State(1));
    platform::TopLevelState second = State(2);
    second.owner = Handle(1);
    second.title = u"Segunda";
    screen.Create(second);
    // The order runs from front to back, so the window created last comes first.
    EXPECT_EQ(screen.ZOrder(), (std::vector<HWND>{Handle(2), Handle(1)}));
    const ScreenWindow* w = screen.Find(Handle(2));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->title, u"Segunda");
    EXPECT_EQ(w->owner, Handle(1));
    EXPECT_TRUE(EqualRect(&w->clientRect, &second.clientRect));
    EXPECT_EQ(w->minTrackSize.cx, 120);
    ASSERT_NE(w->pixels, nullptr);
    EXPECT_EQ(cairo_image_surface_get_width(w->pixels), 384) << "client-sized";
    EXPECT_EQ(screen.PixelAt(Handle(2), 0, 0), RGB(255, 255, 255)) << "white until something is presented";
    EXPECT_EQ(screen.FindByTitle(u"Janela")->hwnd, Handle(1));
    EXPECT_EQ(screen.FindByTitle(u"Nenhuma"), nullptr);
    // The pointer from Find is not used after this; the window is looked up again by handle.
    screen.Destroy(Handle(2));
    EXPECT_EQ(screen.Find(Handle(2)), nullptr);
    EXPECT_EQ(screen.ZOrder(), (std::vector<HWND>{Handle(1)}));
}

// Each flag takes its own part of the state and nothing else, so a change sent
// with the wrong flag is lost on the screen as it would be on a real one.
TEST(HeadlessBackendTest, SyncTakesOnlyTheFlaggedParts) {
    struct Case {
        const char* name;
        unsigned flag;
        // One column per part of the record, true where the row's flag should carry that part
        // over. The order must match the rows below.
        bool title, geometry, visibility, enabled, limits, owner;
    };
    const Case cases[] = {
        {"title", platform::kSyncTitle, true, false, false, false, false, false},
        {"geometry", platform::kSyncGeometry, false, true, false, false, false, false},
        {"visibility", platform::kSyncVisibility, false, false, true, false, false, false},
        {"enabled", platform::kSyncEnabled, false, false, false, true, false, false},
        {"limits", platform::kSyncLimits, false, false, false, false, true, false},
        {"owner", platform::kSyncOwner, false, false, false, false, false, true},
        {"activation alone changes none", platform::kSyncActivate, false, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new screen, so a part copied by one flag cannot pass for the work of the
        // next.
        HeadlessBackend screen(800, 600);
        screen.Create(State(1));
        // This state differs from the recorded one in every part compared below, so a part copied
        // without its flag shows up as an unexpected true.
        platform::TopLevelState changed = State(1);
        changed.title = u"Outro título";
        changed.windowRect = RECT{10, 20, 310, 220};
        changed.clientRect = RECT{18, 51, 302, 212};
        changed.visible = false;
        changed.showState = 2;
        changed.enabled = false;
        changed.minTrackSize = SIZE{300, 200};
        changed.owner = Handle(7);
        screen.Sync(changed, c.flag);
        const ScreenWindow* w = screen.Find(Handle(1));
        EXPECT_EQ(w->title == u"Outro título", c.title);
        // One edge is sampled from each rectangle, since the geometry flag has to carry both the
        // client and the window rectangle.
        EXPECT_EQ(w->clientRect.left == 18 && w->windowRect.top == 20, c.geometry);
        EXPECT_EQ(!w->visible && w->showState == 2, c.visibility);
        EXPECT_EQ(!w->enabled, c.enabled);
        EXPECT_EQ(w->minTrackSize.cx == 300, c.limits);
        EXPECT_EQ(w->owner == Handle(7), c.owner);
    }
}

TEST(HeadlessBackendTest, ActivationRaisesTheWindowWithItsOwnedWindowsAboveIt) {
    HeadlessBackend screen(800, 600);
    screen.Create(State(1));
    platform::TopLevelState popup = State(2);
    popup.owner = Handle(1);
    screen.Create(popup);
    screen.Create(State(3));
    // Before this call the order is 3, 2, 1. Activating 1 lifts it above 3, and its owned popup 2
    // must stay above its owner, which gives 2, 1, 3.
    screen.Sync(State(1), platform::kSyncActivate);
    EXPECT_EQ(screen.ZOrder(), (std::vector<HWND>{Handle(2), Handle(1), Handle(3)}));
}

TEST(HeadlessBackendTest, PresentCopiesOnlyTheDirtyRectangle) {
    HeadlessBackend screen(800, 600);
    platform::TopLevelState s = State(1);
    // The client area is made the same size as the image below, so a pixel has the same
    // coordinates in both.
    s.clientRect = RECT{0, 0, 40, 30};
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 30);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The state only points at the image. The test keeps its own reference until the end, after
    // the last Present.
    s.surface = image;
    screen.Create(s);
    // The rectangle excludes its right and bottom edges, so pixels 10 to 19 are copied and pixel
    // 20 stays white.
    screen.Present(s, RECT{10, 10, 20, 20});
    EXPECT_EQ(screen.PixelAt(Handle(1), 15, 15), RGB(255, 0, 0));
    EXPECT_EQ(screen.PixelAt(Handle(1), 9, 15), RGB(255, 255, 255)) << "outside the dirty rectangle";
    EXPECT_EQ(screen.PixelAt(Handle(1), 20, 20), RGB(255, 255, 255));
    // The client area is 40 wide, so 39 is its last column. A position outside it and an unknown
    // handle both answer CLR_INVALID instead of a colour.
    EXPECT_EQ(screen.PixelAt(Handle(1), 40, 0), CLR_INVALID);
    EXPECT_EQ(screen.PixelAt(Handle(1), -1, 0), CLR_INVALID);
    EXPECT_EQ(screen.PixelAt(Handle(9), 0, 0), CLR_INVALID);
    EXPECT_EQ(screen.Find(Handle(1))->presents, 1);
    cairo_surface_destroy(image);
}

TEST(HeadlessBackendTest, UserChangesApplyToTheRecordUnlessMinimised) {
    HeadlessBackend screen(800, 600);
    screen.Create(State(1));
    ASSERT_TRUE(screen.UserResizedClient(Handle(1), 200, 100));
    // The same pointer is read again after later changes, so the record must be updated in place
    // while the window exists.
    const ScreenWindow* w = screen.Find(Handle(1));
    EXPECT_EQ(w->clientRect.right - w->clientRect.left, 200);
    // The client width of 200 plus the two 8-pixel borders gives 216.
    EXPECT_EQ(w->windowRect.right - w->windowRect.left, 216) << "the frame keeps its width";
    ASSERT_TRUE(screen.UserMoved(Handle(1), 0, 0));
    EXPECT_EQ(w->windowRect.left, 0);
    EXPECT_EQ(w->clientRect.left, 8) << "the client area moves with the frame";
    platform::TopLevelState minimised = State(1);
    minimised.showState = 1;
    // Only the visibility flag is sent, so the minimised state is recorded while the geometry set
    // by the user stays as it was.
    screen.Sync(minimised, platform::kSyncVisibility);
    EXPECT_FALSE(screen.UserResizedClient(Handle(1), 300, 300));
    EXPECT_FALSE(screen.UserMoved(Handle(1), 5, 5));
    EXPECT_FALSE(screen.UserResizedClient(Handle(9), 300, 300));
}

// The window manager tells the screen every change the program makes: the
// screen's record agrees with what the program reads back.
class HeadlessRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The layer is installed before the first window call, so that the window below is created
        // on the headless screen.
        headless::Install();
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = u"RegistroDaTela";
        RegisterClassW(&wc);
        top_ = CreateWindowExW(0, u"RegistroDaTela", u"Primeiro", WS_OVERLAPPEDWINDOW, 50, 60, 400, 300, nullptr,
                               nullptr, nullptr, nullptr);
        ShowWindow(top_, SW_SHOWNORMAL);
        // Lets the first paint and presentation finish, so that each test starts from a settled
        // record.
        headless::PumpUntilIdle();
    }
    void TearDown() override { DestroyWindow(top_); }

    // Looks the window up on every call, so a test sees the current record. A fatal assertion
    // cannot be used in a function that returns a value, so a missing window is reported and an
    // empty record is returned in its place, which keeps the caller from following a null pointer.
    const ScreenWindow& Record() {
        const ScreenWindow* w = headless::Screen()->Find(top_);
        EXPECT_NE(w, nullptr);
        static ScreenWindow none;
        return w ? *w : none;
    }

    // A minimised window keeps its last place on the screen: the program's
    // iconic rectangle far off the screen is not a place to show.
    void ExpectRecordMatchesTheWindow() {
        RECT window, client;
        GetWindowRect(top_, &window);
        GetClientRect(top_, &client);
        // GetClientRect gives a rectangle starting at 0, 0, while the record keeps the client area
        // in screen coordinates. Both corners are therefore mapped, treating the RECT as two
        // points.
        MapWindowPoints(top_, nullptr, reinterpret_cast<POINT*>(&client), 2);
        if (IsIconic(top_)) {
            EXPECT_GT(Record().windowRect.left, -1000);
        } else {
            EXPECT_TRUE(EqualRect(&Record().windowRect, &window));
            EXPECT_TRUE(EqualRect(&Record().clientRect, &client));
        }
        EXPECT_EQ(Record().visible, IsWindowVisible(top_) != 0);
        // The record's show state is 1 for minimised, 2 for maximised and 0 for normal.
        EXPECT_EQ(Record().showState, IsIconic(top_) ? 1 : IsZoomed(top_) ? 2 : 0);
    }

    HWND top_ = nullptr;
};

TEST_F(HeadlessRecordTest, EveryChangeTheProgramMakesReachesTheScreen) {
    struct Case {
        const char* name;
        std::function<void(HWND)> change;
    };
    const Case cases[] = {
        {"moved and sized", [](HWND h) { SetWindowPos(h, nullptr, 10, 20, 500, 350, SWP_NOZORDER); }},
        {"maximised", [](HWND h) { ShowWindow(h, SW_MAXIMIZE); }},
        {"minimised", [](HWND h) { ShowWindow(h, SW_MINIMIZE); }},
        {"restored", [](HWND h) { ShowWindow(h, SW_RESTORE); }},
        {"maximised, minimised, brought back", [](HWND h) {
             ShowWindow(h, SW_MAXIMIZE);
             ShowWindow(h, SW_MINIMIZE);
             ShowWindow(h, SW_RESTORE);
         }},
        {"hidden", [](HWND h) { ShowWindow(h, SW_HIDE); }},
        {"shown again", [](HWND h) { ShowWindow(h, SW_SHOW); }},
    };
    // The rows act on one window in turn, each starting from the state the previous row left.
    // Restoring, for instance, means something only after the minimise before it, so the order
    // matters.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(top_);
        headless::PumpUntilIdle();
        ExpectRecordMatchesTheWindow();
    }
}

TEST_F(HeadlessRecordTest, TitleAndEnabledStateReachTheScreen) {
    SetWindowTextW(top_, u"Forró");
    // No pumping is needed here: the title and the enabled state must reach the record within the
    // call that changes them.
    EXPECT_EQ(Record().title, u"Forró");
    EXPECT_EQ(headless::FindWindowByTitle(u"Forró"), top_);
    EXPECT_EQ(headless::FindWindowByTitle(u"Primeiro"), nullptr);
    EnableWindow(top_, FALSE);
    EXPECT_FALSE(Record().enabled);
    EnableWindow(top_, TRUE);
    EXPECT_TRUE(Record().enabled);
}

TEST_F(HeadlessRecordTest, AResizeByTheUserBelowTheMinimumComesBackClamped) {
    headless::ResizeClient(top_, 10, 10);
    headless::PumpUntilIdle();
    ExpectRecordMatchesTheWindow();
    RECT window;
    GetWindowRect(top_, &window);
    // The 16 is the two side borders, so the width would be exactly 26 if the requested 10 pixels
    // had been accepted. The record comparison above shows that the corrected size also went back
    // to the screen.
    EXPECT_GT(window.right - window.left, 10 + 16) << "the window manager's minimum holds on the screen too";
    headless::MoveTo(top_, 200, 150);
    headless::PumpUntilIdle();
    ExpectRecordMatchesTheWindow();
    EXPECT_EQ(Record().windowRect.left, 200);
}

TEST_F(HeadlessRecordTest, PixelsAreWhatTheWindowPresented) {
    HDC dc = GetDC(top_);
    RECT r{0, 0, 20, 20};
    HBRUSH red = CreateSolidBrush(RGB(200, 0, 0));
    // The fill changes the window's own surface only. The screen's copy follows when the loop
    // presents it, which is why the same pixel is read before and after pumping.
    FillRect(dc, &r, red);
    DeleteObject(red);
    ReleaseDC(top_, dc);
    EXPECT_NE(headless::Pixel(top_, 5, 5), RGB(200, 0, 0)) << "not on the screen before it is presented";
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top_, 5, 5), RGB(200, 0, 0));
    EXPECT_GT(Record().presents, 0);
}

}  // namespace
