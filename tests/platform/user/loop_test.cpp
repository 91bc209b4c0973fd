// The message loop: Windows' priorities, blocking on the backend until the
// next timer, nested loops on the one queue, timers on the virtual clock, and
// the headless script that ends a loop when it runs out.
#include "platform/backend/backend.h"
#include "wm_fixture.h"

namespace wmtest {
namespace {

// Queues posted messages, quits, invalid regions and timers, then reads them back through
// GetMessageW and PeekMessageW to check what arrives and in which order. Time moves through
// headless::AdvanceTime or a recording backend instead of by sleeping, so deadlines are exact to
// the millisecond. Tests that count or order later messages first call PumpUntilIdle, because a
// new visible window still has its first paint waiting.
class LoopTest : public WmTest {};

// Dispatches what it takes, so a WM_PAINT gets validated and does not come back on the next call.
// A 0 from GetMessageW is reported as WM_QUIT; on -1 nothing is dispatched.
UINT NextMessage(MSG* msg) {
    BOOL got = GetMessageW(msg, nullptr, 0, 0);
    if (got > 0) DispatchMessageW(msg);
    return got == 0 ? WM_QUIT : msg->message;
}

TEST_F(LoopTest, PriorityIsPostedThenQuitThenPaintThenTimer) {
    HWND top = MakeTopLevel();
    headless::PumpUntilIdle();
    SetTimer(top, 9, 100, nullptr);
    // 150 ms is past the 100 ms period, so the timer is already due when the messages below are
    // posted and still has to come last.
    headless::AdvanceTime(150);
    InvalidateRect(top, nullptr, TRUE);
    // Asked for before the two posts, yet delivered after them: a quit waits until the posted
    // messages are gone.
    PostQuitMessage(3);
    PostMessageW(top, WM_USER, 0, 0);
    PostMessageW(top, WM_USER + 1, 0, 0);
    MSG msg;
    EXPECT_EQ(NextMessage(&msg), UINT(WM_USER));
    EXPECT_EQ(NextMessage(&msg), UINT(WM_USER + 1));
    // Called directly to see the 0 itself. The quit is used up here, so the next call goes on to
    // the paint.
    EXPECT_EQ(GetMessageW(&msg, nullptr, 0, 0), 0);
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, WPARAM(3));
    EXPECT_EQ(NextMessage(&msg), UINT(WM_PAINT));
    EXPECT_EQ(NextMessage(&msg), UINT(WM_TIMER));
    EXPECT_EQ(msg.wParam, WPARAM(9));
}

TEST_F(LoopTest, InvalidWindowFilterIsAnError) {
    HWND top = MakeTopLevel();
    DestroyWindow(top);
    MSG msg;
    // -1 is not zero, so a loop that tests for nonzero would keep running on it; the loops here
    // compare with > 0.
    EXPECT_EQ(GetMessageW(&msg, top, 0, 0), -1);
    EXPECT_FALSE(PeekMessageW(&msg, top, 0, 0, PM_REMOVE));
}

TEST_F(LoopTest, PeekWithoutRemovingLeavesTheMessage) {
    HWND top = MakeTopLevel();
    headless::PumpUntilIdle();
    PostMessageW(top, WM_USER, 1, 2);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE));
    // A filter with equal ends lets through just that one message. It is still there after
    // PM_NOREMOVE, and the last peek shows that there was a single copy.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.lParam, 2);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(LoopTest, AnEmptyScriptEndsTheLoop) {
    MakeTopLevel();
    // The window has not been pumped yet, so its first paint is pending when the script, already
    // at its end, is installed.
    headless::SetScript({});
    MSG msg;
    int dispatched = 0;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        DispatchMessageW(&msg);
        ++dispatched;
    }
    EXPECT_TRUE(headless::ScriptExhausted());
    EXPECT_GT(dispatched, 0) << "the first paint came before the script ran out";
}

TEST_F(LoopTest, NestedLoopsShareTheQueueAndTheScript) {
    HWND top = MakeTopLevel();
    std::vector<std::string> events;
    bool inner = false;
    SetHandler(top, [&](HWND, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg == WM_USER) {
            events.push_back("inner loop starts");
            // The flag ends the inner loop without a WM_QUIT: the WM_USER + 1 handler clears it
            // from inside DispatchMessageW, and the loop sees that when the dispatch returns.
            inner = true;
            MSG m;
            while (inner && GetMessageW(&m, nullptr, 0, 0) > 0) DispatchMessageW(&m);
            events.push_back("inner loop ends");
            return true;
        }
        if (msg == WM_USER + 1) {
            events.push_back(inner ? "second message inside" : "second message outside");
            inner = false;
            return true;
        }
        return false;
    });
    // A step runs when a loop has nothing else to take. The first starts the inner loop, the
    // second is run by that inner loop, and the third is left for the outer one.
    headless::SetScript({[&] { PostMessageW(top, WM_USER, 0, 0); },
                         [&] {
                             events.push_back("step while inside");
                             PostMessageW(top, WM_USER + 1, 0, 0);
                         },
                         [&] { events.push_back("step after"); }});
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
    std::vector<std::string> expected = {"inner loop starts", "step while inside", "second message inside",
                                         "inner loop ends", "step after"};
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(headless::ScriptExhausted());
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

TEST_F(LoopTest, TimersFollowTheVirtualClock) {
    HWND top = MakeTopLevel();
    headless::PumpUntilIdle();
    ASSERT_NE(SetTimer(top, 5, 100, nullptr), 0u);
    headless::AdvanceTime(99);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_TIMER), 0);
    headless::AdvanceTime(1);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_TIMER), 1);
    // The clock now stands at 450 ms, so the ends of three periods (200, 300, 400) have passed,
    // but the count rises by one.
    headless::AdvanceTime(350);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_TIMER), 2) << "a late loop gets one message, not a burst";
    headless::AdvanceTime(100);
    // Killed after another full period but before the pump, so the timer that has come due gives
    // no message.
    KillTimer(top, 5);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_TIMER), 2);
}

TEST_F(LoopTest, TimerProcedureAndDestroyedWindowsTimers) {
    // A lambda passed as a timer procedure cannot capture, so its results go through statics. The
    // count is reset because statics outlive a run of the test.
    static int calls;
    static UINT_PTR calledWith;
    calls = 0;
    HWND top = MakeTopLevel();
    SetTimer(top, 7, 50, [](HWND, UINT, UINT_PTR id, DWORD) {
        ++calls;
        calledWith = id;
    });
    HWND child = MakeChild(top, 0, 0, 10, 10);
    SetTimer(child, 8, 50, nullptr);
    DestroyWindow(child);
    headless::AdvanceTime(60);
    headless::PumpUntilIdle();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(calledWith, UINT_PTR(7));
    EXPECT_EQ(Count(top, WM_TIMER), 0) << "the procedure takes it, not the window";
}

// A backend that records how long the window manager asks it to wait.
class WaitRecorder : public platform::Backend {
public:
    std::vector<int> waits;
    DWORD now = 5000;
    void Create(const platform::TopLevelState&) override {}
    void Destroy(HWND) override {}
    void Sync(const platform::TopLevelState&, unsigned) override {}
    void Present(const platform::TopLevelState&, const RECT&) override {}
    // Moves the clock instead of sleeping, so a timer is due as soon as the wait returns. The
    // fourth wait posts a quit, which ends a loop that would otherwise wait for ever.
    void WaitForInput(int timeoutMs) override {
        waits.push_back(timeoutMs);
        if (timeoutMs > 0) now += DWORD(timeoutMs);
        if (waits.size() > 3) PostQuitMessage(0);
    }
    DWORD Now() override { return now; }
    SIZE ScreenSize() override { return SIZE{800, 600}; }
};

TEST_F(LoopTest, GetMessageWaitsUntilTheNextTimer) {
    auto recorder = std::make_unique<WaitRecorder>();
    // InstallBackend takes ownership, so this plain pointer is kept to read the record afterwards.
    WaitRecorder* r = recorder.get();
    platform::InstallBackend(std::move(recorder));
    MSG msg;
    PostQuitMessage(0);
    GetMessageW(&msg, nullptr, 0, 0);  // clears the quit
    // Without a window the id passed in is ignored and a new one is returned; that one comes in
    // wParam and is needed for KillTimer.
    UINT_PTR id = SetTimer(nullptr, 0, 250, nullptr);
    ASSERT_NE(id, 0u);
    ASSERT_EQ(GetMessageW(&msg, nullptr, 0, 0), 1);
    EXPECT_EQ(msg.message, UINT(WM_TIMER));
    EXPECT_EQ(msg.wParam, id);
    ASSERT_EQ(r->waits.size(), 1u);
    EXPECT_EQ(r->waits[0], 250);
    KillTimer(nullptr, id);
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    }
    EXPECT_EQ(r->waits.back(), -1) << "no timer: wait without a limit";
    // The clock began at 5000 and the timer wait added 250. Waits of -1 leave it alone.
    EXPECT_EQ(GetMessageTime(), 5250u);
}

}  // namespace
}  // namespace wmtest
