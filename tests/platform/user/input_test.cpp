// Input routing: the capture, disabled windows and their children, the wheel
// going up to the parent, focus and activation messages, double clicks only
// for classes that ask, the keys and characters, and the key state.
#include "platform/backend/headless/headless_backend.h"
#include "wm_fixture.h"

namespace wmtest {
namespace {

class InputTest : public WmTest {};

// Packs a position as mouse messages carry it, x in the low word and y in the high word.
LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }

// Scans the whole log, so the latest match wins, and gives null when there is none. The pointer
// leads into the log itself: use it before the log is cleared or grows.
const Recorded* Last(HWND hwnd, UINT msg) {
    const Recorded* found = nullptr;
    for (const Recorded& r : Log())
        if (r.hwnd == hwnd && r.msg == msg) found = &r;
    return found;
}

TEST_F(InputTest, ClicksGoToTheDeepestEnabledWindowOrTheCapture) {
    HWND top = MakeTopLevel(400, 300);
    HWND panel = MakeChild(top, 10, 10, 200, 200);
    HWND button = MakeChild(panel, 20, 20, 50, 30);
    headless::PumpUntilIdle();
    // Each row clicks the same spot, 5, 5 in the button. The button is at 20, 20 in the panel and
    // the panel at 10, 10 in the top-level, so the same spot is 25, 25 for the panel and 35, 35
    // for the top-level.
    const struct {
        const char* name;
        bool disableButton, disablePanel, captureTop;
        HWND expected;
        LPARAM where;  // in the expected window's client coordinates
    } cases[] = {
        {"deepest child", false, false, false, button, Point(5, 5)},
        {"disabled child falls to its parent", true, false, false, panel, Point(25, 25)},
        {"capture takes it wherever it is", false, false, true, top, Point(35, 35)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both states are set on each pass, which also undoes what the previous row disabled.
        EnableWindow(button, !c.disableButton);
        EnableWindow(panel, !c.disablePanel);
        if (c.captureTop) SetCapture(top);
        Log().clear();
        headless::Click(button, 5, 5);
        headless::PumpUntilIdle();
        const Recorded* down = Last(c.expected, WM_LBUTTONDOWN);
        // The pointer is read right below, so a missing message must end the test here.
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->lParam, c.where);
        EXPECT_EQ(down->wParam, WPARAM(MK_LBUTTON));
        // A null window counts over all windows: the press was delivered once, and not also to the
        // window it passed over.
        EXPECT_EQ(Count(nullptr, WM_LBUTTONDOWN), 1);
        // Without this the capture would carry over and take the clicks of any row added after it.
        ReleaseCapture();
    }
}

TEST_F(InputTest, ADisabledTopLevelTakesNothingAndBeeps) {
    HWND top = MakeTopLevel(400, 300);
    HWND child = MakeChild(top, 10, 10, 100, 100);
    HWND focus = MakeChild(top, 150, 10, 100, 100);
    // The focus sits in a child on purpose: disabling the top-level has to take it away although
    // the child itself was never disabled.
    SetFocus(focus);
    Log().clear();
    EXPECT_FALSE(EnableWindow(top, FALSE)) << "it was enabled";
    EXPECT_EQ(MessagesIn(top, {WM_CANCELMODE, WM_ENABLE}), (std::vector<UINT>{WM_CANCELMODE, WM_ENABLE}));
    EXPECT_EQ(GetFocus(), nullptr) << "disabling an ancestor takes the focus away";
    EXPECT_EQ(Count(focus, WM_KILLFOCUS), 1);
    // An enabled child under a disabled ancestor cannot take the focus either.
    EXPECT_EQ(SetFocus(child), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    // The counter may already hold earlier beeps, so only the difference is compared. The five
    // inputs below add one beep between them.
    int beeps = headless::Screen()->Beeps();
    Log().clear();
    headless::Click(child, 5, 5);
    headless::Wheel(child, 5, 5, -120);
    headless::PressKey('A');
    headless::TypeText("a");
    headless::Close(top);
    headless::PumpUntilIdle();
    EXPECT_TRUE(IsWindow(top)) << "closing is refused while disabled";
    for (UINT m : {WM_LBUTTONDOWN, WM_MOUSEWHEEL, WM_KEYDOWN, WM_CHAR, WM_SYSCOMMAND}) EXPECT_EQ(Count(nullptr, m), 0);
    EXPECT_EQ(headless::Screen()->Beeps(), beeps + 1);
    EXPECT_TRUE(EnableWindow(top, TRUE)) << "it was disabled";
}

TEST_F(InputTest, WheelGoesUnderThePointerAndUpThroughDefWindowProc) {
    HWND top = MakeTopLevel(400, 300);
    HWND panel = MakeChild(top, 10, 10, 200, 200);
    HWND tile = MakeChild(panel, 20, 20, 50, 30);
    HWND other = MakeChild(top, 250, 10, 100, 100);
    // Puts the focus outside the panel, so that delivery by focus and delivery by pointer would
    // give different results.
    SetFocus(other);
    LRESULT answered = 0;
    // Returning true keeps the message from DefWindowProc, which is what would hand it on to the
    // parent.
    SetHandler(panel, [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT* result) {
        if (msg != WM_MOUSEWHEEL) return false;
        *result = answered = 0x77;
        return true;
    });
    headless::PumpUntilIdle();
    Log().clear();
    headless::Wheel(tile, 5, 6, -120);
    headless::PumpUntilIdle();
    // One turn of the wheel is logged twice: the tile leaves it to the default handling, which
    // passes it to the panel, and the panel stops it.
    EXPECT_EQ(MessagesIn(nullptr, {WM_MOUSEWHEEL}), (std::vector<UINT>{WM_MOUSEWHEEL, WM_MOUSEWHEEL}));
    const Recorded* atTile = Last(tile, WM_MOUSEWHEEL);
    ASSERT_NE(atTile, nullptr);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(atTile->wParam), -120);
    POINT screen{5, 6};
    ClientToScreen(tile, &screen);
    EXPECT_EQ(GET_X_LPARAM(atTile->lParam), screen.x) << "screen coordinates";
    EXPECT_EQ(GET_Y_LPARAM(atTile->lParam), screen.y);
    EXPECT_EQ(Count(other, WM_MOUSEWHEEL), 0) << "not the focus window";
    EXPECT_EQ(Count(top, WM_MOUSEWHEEL), 0) << "the panel handled it";
    EXPECT_EQ(answered, 0x77);
    // Small deltas pass unchanged; the top of the chain answers 0.
    Log().clear();
    // Nothing handles the wheel here, so it climbs from the child to the top-level. A delta of 30,
    // a quarter of the usual 120, must arrive as it is, neither rounded nor saved up.
    headless::Wheel(other, 5, 5, 30);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_MOUSEWHEEL), 1);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(Last(top, WM_MOUSEWHEEL)->wParam), 30);
}

TEST_F(InputTest, FocusMessagesAndActivation) {
    HWND first = MakeTopLevel(400, 300);
    HWND edit = MakeChild(first, 10, 10, 100, 20);
    HWND button = MakeChild(first, 10, 40, 100, 20);
    HWND second = MakeTopLevel(400, 300);
    // The window created last is the active one. Everything below depends on that, hence the
    // assertion.
    ASSERT_EQ(GetActiveWindow(), second);
    Log().clear();
    // The result is the window that had the focus before, here the second top-level itself.
    EXPECT_EQ(SetFocus(edit), second);
    EXPECT_EQ(GetActiveWindow(), first) << "focusing a window activates its top-level";
    // The window that loses learns of its deactivation first and of the lost focus last.
    EXPECT_EQ(Messages(second), (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE, WM_KILLFOCUS}));
    EXPECT_EQ(MessagesIn(first, {WM_NCACTIVATE, WM_ACTIVATE}), (std::vector<UINT>{WM_NCACTIVATE, WM_ACTIVATE}));
    EXPECT_EQ(Count(edit, WM_SETFOCUS), 1);
    Log().clear();
    SetFocus(button);
    // Collects both windows in one list, since the order between them matters: the old one loses
    // the focus before the new one gains it.
    std::vector<std::pair<HWND, UINT>> order;
    for (const Recorded& r : Log())
        if (r.msg == WM_KILLFOCUS || r.msg == WM_SETFOCUS) order.push_back({r.hwnd, r.msg});
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{edit, WM_KILLFOCUS}, {button, WM_SETFOCUS}}));
    // Each message names the other window in wParam: who takes the focus, and who had it.
    EXPECT_EQ(Last(edit, WM_KILLFOCUS)->wParam, WPARAM(button));
    EXPECT_EQ(Last(button, WM_SETFOCUS)->wParam, WPARAM(edit));
    // A click on the inactive window activates it as a click.
    Log().clear();
    headless::Click(second, 5, 5);
    headless::PumpUntilIdle();
    EXPECT_EQ(GetActiveWindow(), second);
    // The low word tells how the window was activated; the high word is separate and tells whether
    // it is minimised.
    EXPECT_EQ(LOWORD(Last(second, WM_ACTIVATE)->wParam), WA_CLICKACTIVE);
    EXPECT_EQ(GetFocus(), second);
    // Activation also brings the window to the front of the top-level order.
    EXPECT_EQ(headless::TopLevelWindows().front(), second);
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAsk) {
    HWND top = MakeTopLevel(400, 300);
    HWND plain = MakeChild(top, 10, 10, 100, 100);
    // CS_DBLCLKS is a property of the class, not of a window, so this child needs a class name of
    // its own.
    HWND wants = MakeChild(top, 150, 10, 100, 100, WS_VISIBLE, 0, RecordingClass(u"WantsDoubles", CS_DBLCLKS));
    // The rows stand on both sides of the limits: a second press 2 pixels away still counts and 3
    // does not, and 501 milliseconds is one more than the usual double-click time of 500.
    const struct {
        const char* name;
        HWND w;
        int secondDx, delay;
        int doubles;
    } cases[] = {
        {"class without CS_DBLCLKS", plain, 0, 0, 0},
        {"quick second press", wants, 0, 0, 1},
        {"within the double-click rectangle", wants, 2, 100, 1},
        {"moved too far", wants, 3, 0, 0},
        {"too slow", wants, 0, 501, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        headless::Click(c.w, 20, 20);
        // The delay moves the test's clock, so the slow case does not have to wait.
        headless::AdvanceTime(c.delay);
        headless::MouseDown(c.w, 20 + c.secondDx, 20);
        headless::MouseUp(c.w, 20 + c.secondDx, 20);
        headless::PumpUntilIdle();
        EXPECT_EQ(Count(c.w, WM_LBUTTONDBLCLK), c.doubles);
        // A double click replaces the second WM_LBUTTONDOWN and does not come on top of it: with
        // one double, 2 - 1 = 1 plain press remains.
        EXPECT_EQ(Count(c.w, WM_LBUTTONDOWN), 2 - c.doubles);
    }
    // A third quick press is a plain press again.
    Log().clear();
    headless::DoubleClick(wants, 20, 20);
    headless::MouseDown(wants, 20, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(MessagesIn(wants, {WM_LBUTTONDOWN, WM_LBUTTONDBLCLK}),
              (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONDBLCLK, WM_LBUTTONDOWN}));
}

TEST_F(InputTest, KeysAndCharactersGoToTheFocusOrTheActiveWindow) {
    HWND top = MakeTopLevel(400, 300);
    HWND edit = MakeChild(top, 10, 10, 100, 20);
    // With no focus window the top-level is still active, and the keys go there.
    SetFocus(nullptr);
    Log().clear();
    headless::PressKey('A');
    headless::PumpUntilIdle();
    EXPECT_EQ(MessagesIn(top, {WM_KEYDOWN, WM_KEYUP}), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP}));
    SetFocus(edit);
    Log().clear();
    // The text is three UTF-16 units: one for the accented letter and two for the emoji. Joining
    // them in order of arrival gives the original string only if the pair is neither split nor
    // swapped.
    headless::TypeText("é🎧");
    headless::PumpUntilIdle();
    std::u16string typed;
    for (const Recorded& r : Log())
        if (r.hwnd == edit && r.msg == WM_CHAR) typed += char16_t(r.wParam);
    EXPECT_EQ(typed, u"é🎧") << "one WM_CHAR per UTF-16 unit, the pair included";
    EXPECT_EQ(Count(edit, WM_CHAR), 3);
}

TEST_F(InputTest, KeyMessagesCarryWindowsFlags) {
    HWND top = MakeTopLevel(400, 300);
    SetFocus(top);
    Log().clear();
    headless::KeyDown(VK_RIGHT);
    platform::input::Key(VK_RIGHT, true, true);  // auto-repeat
    headless::KeyUp(VK_RIGHT);
    headless::KeyDown(VK_MENU);
    headless::KeyDown('X');
    headless::KeyUp('X');
    headless::KeyUp(VK_MENU);
    headless::PumpUntilIdle();
    // The low word is the repeat count, 1 throughout. Bit 29 says Alt is held, bit 30 that the key
    // was already down and bit 31 that it is being released. Holding Alt turns the messages into
    // their WM_SYS forms, Alt's own release included. The whole value is compared, so any further
    // bit fails the test.
    std::vector<std::pair<UINT, DWORD>> expected = {
        {WM_KEYDOWN, 1},
        {WM_KEYDOWN, 1 | (1u << 30)},
        {WM_KEYUP, 1 | (1u << 30) | (1u << 31)},
        {WM_SYSKEYDOWN, 1 | (1u << 29)},
        {WM_SYSKEYDOWN, 1 | (1u << 29)},
        {WM_SYSKEYUP, 1 | (1u << 29) | (1u << 30) | (1u << 31)},
        {WM_SYSKEYUP, 1 | (1u << 29) | (1u << 30) | (1u << 31)},
    };
    std::vector<std::pair<UINT, DWORD>> got;
    // WM_CHAR lies between WM_KEYDOWN and WM_SYSKEYUP and has to be left out by name. The cast to
    // DWORD keeps the 32 flag bits free of sign extension when bit 31 is set.
    for (const Recorded& r : Log())
        if (r.msg >= WM_KEYDOWN && r.msg <= WM_SYSKEYUP && r.msg != WM_CHAR) got.push_back({r.msg, DWORD(r.lParam)});
    EXPECT_EQ(got, expected);
}

TEST_F(InputTest, AltF4ClosesTheTopLevelWindow) {
    HWND top = MakeTopLevel(400, 300);
    HWND edit = MakeChild(top, 10, 10, 100, 20);
    // The focus is in a child, yet WM_CLOSE must reach its top-level. No handler answers it, so
    // the default handling destroys the window.
    SetFocus(edit);
    headless::KeyDown(VK_MENU);
    headless::PressKey(VK_F4);
    headless::KeyUp(VK_MENU);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_CLOSE), 1);
    EXPECT_FALSE(IsWindow(top));
}

TEST_F(InputTest, KeyStateFollowsTheMessageBeingHandled) {
    HWND top = MakeTopLevel(400, 300);
    SetFocus(top);
    bool ctrlDuringA = false;
    // The state is read inside the handler because it belongs to the message being handled.
    // GetKeyState is negative while the key is down.
    SetHandler(top, [&](HWND, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
        if (msg == WM_KEYDOWN && wParam == 'A') ctrlDuringA = GetKeyState(VK_CONTROL) < 0;
        return false;
    });
    // Every key is injected before the window sees any of them.
    headless::PressKey('A', true);
    // This asks for the state of the keyboard now, after the whole sequence was injected.
    // GetKeyState advances with the messages, so it still sees Ctrl down when A is handled, and up
    // once the queue is empty.
    EXPECT_EQ(GetAsyncKeyState(VK_CONTROL), 0) << "the keyboard has let go already";
    headless::PumpUntilIdle();
    EXPECT_TRUE(ctrlDuringA);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
}

TEST_F(InputTest, AClickThenTypingReachesTheClickedWindow) {
    // Routing happens as messages are taken from the queue, so a click that
    // moves the focus is already in force for the keys typed after it.
    HWND top = MakeTopLevel(400, 300);
    HWND a = MakeChild(top, 10, 10, 100, 20);
    HWND b = MakeChild(top, 10, 40, 100, 20);
    SetHandler(b, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg == WM_LBUTTONDOWN) SetFocus(h);
        return false;
    });
    SetFocus(a);
    Log().clear();
    headless::Click(b, 5, 5);
    // Typed before anything is pumped, while the focus is still in the first child. Choosing the
    // target at injection time would send the character there.
    headless::TypeText("x");
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(a, WM_CHAR), 0);
    EXPECT_EQ(Count(b, WM_CHAR), 1);
}

TEST_F(InputTest, CaptureChangesAreAnnounced) {
    HWND top = MakeTopLevel(400, 300);
    HWND a = MakeChild(top, 10, 10, 100, 20);
    HWND b = MakeChild(top, 10, 40, 100, 20);
    EXPECT_EQ(SetCapture(a), nullptr);
    Log().clear();
    EXPECT_EQ(SetCapture(b), a);
    // The loser is told who takes over, in lParam; a plain release gives 0.
    EXPECT_EQ(Last(a, WM_CAPTURECHANGED)->lParam, LPARAM(b));
    ReleaseCapture();
    EXPECT_EQ(Last(b, WM_CAPTURECHANGED)->lParam, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(a);
    // A destroyed window cannot keep the capture, or mouse input would go to a dead handle.
    DestroyWindow(a);
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
}  // namespace wmtest
