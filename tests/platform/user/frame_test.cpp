// Frame metrics and window geometry: outer sizes become the client sizes they
// have on Windows 10, coordinates map between windows and the screen, and
// showing, minimising, maximising and restoring send the sizes Windows sends.
#include "wm_fixture.h"

namespace wmtest {
namespace {

class FrameTest : public WmTest {};

// GetClientRect reports in the window's own client coordinates, where left and top are 0, so right
// and bottom are already the width and height.
SIZE ClientSize(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    return SIZE{r.right, r.bottom};
}

// Keeps the order of arrival and only this window's entries: wParam is the kind of sizing, lParam
// the packed client size. The log also holds the WM_SIZE of creation, so tests clear it before the
// steps they want to see.
std::vector<std::pair<WPARAM, LPARAM>> Sizes(HWND w) {
    std::vector<std::pair<WPARAM, LPARAM>> out;
    for (const Recorded& r : Log())
        if (r.hwnd == w && r.msg == WM_SIZE) out.push_back({r.wParam, r.lParam});
    return out;
}

TEST_F(FrameTest, OuterSizesBecomeWindowsClientSizes) {
    // The client size is the outer size less the frame. For the overlapped window that is 1020 - 8
    // - 8 = 1004 by 740 - 31 - 8 = 701; for the dialog, 480 - 14 = 466 by 360 - 37 = 323. A scroll
    // bar takes another 17 from the client width, but AdjustWindowRectEx does not count it.
    const struct {
        const char* name;
        DWORD style, exStyle;
        int width, height;
        SIZE client;
        RECT adjust;  // AdjustWindowRectEx of an empty rectangle
    } cases[] = {
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0, 1020, 740, {1004, 701}, {-8, -31, 8, 8}},
        {"modal dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 480, 360, {466, 323},
         {-7, -30, 7, 7}},
        {"shorter dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 480, 330, {466, 293},
         {-7, -30, 7, 7}},
        {"bare popup", WS_POPUP, 0, 200, 100, {200, 100}, {0, 0, 0, 0}},
        {"vertical scroll bar is not in the adjustment", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 1020, 740,
         {1004 - 17, 701}, {-8, -31, 8, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND w = CreateWindowExW(c.exStyle, RecordingClass(u"WmTestTop"), u"", c.style, 10, 20, c.width, c.height,
                                 nullptr, nullptr, nullptr, nullptr);
        SIZE client = ClientSize(w);
        EXPECT_EQ(client.cx, c.client.cx);
        EXPECT_EQ(client.cy, c.client.cy);
        // Starting from an empty rectangle leaves just the frame's thickness, with left and top
        // negative because the frame grows outwards from the client area.
        RECT adjusted{0, 0, 0, 0};
        AdjustWindowRectEx(&adjusted, c.style, FALSE, c.exStyle);
        EXPECT_TRUE(EqualRect(&adjusted, &c.adjust));
        RECT outer;
        GetWindowRect(w, &outer);
        EXPECT_EQ(outer.left, 10);
        EXPECT_EQ(outer.right - outer.left, c.width);
        // The client origin lies inside the frame, so subtracting the negative offsets moves it
        // right and down: 10 + 8 = 18 and 20 + 31 = 51 for the overlapped window. The bare popup
        // has no frame and stays at 10, 20.
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        EXPECT_EQ(origin.x, 10 - c.adjust.left);
        EXPECT_EQ(origin.y, 20 - c.adjust.top);
        DestroyWindow(w);
    }
}

TEST_F(FrameTest, ChildGeometryAndMapping) {
    HWND top = MakeTopLevel(1020, 740);
    HWND box = MakeChild(top, 100, 50, 220, 30, WS_VISIBLE, 0, nullptr, WS_EX_CLIENTEDGE);
    HWND inner = MakeChild(box, 3, 4, 10, 10);
    SIZE client = ClientSize(box);
    EXPECT_EQ(client.cx, 216) << "the client edge takes 2 pixels on each side";
    EXPECT_EQ(client.cy, 26);
    RECT r;
    GetWindowRect(box, &r);
    EXPECT_EQ(r.left, 100 + 8 + 100);  // window at 100 on screen, frame 8, child at 100
    EXPECT_EQ(r.top, 100 + 31 + 50);
    POINT p{0, 0};
    // A child's position counts from its parent's client area, not from the parent's outer edge,
    // so the 2-pixel client edge of the box is added on the way up: 105 and 56.
    MapWindowPoints(inner, top, &p, 1);
    EXPECT_EQ(p.x, 100 + 2 + 3);
    EXPECT_EQ(p.y, 50 + 2 + 4);
    // Going through the screen and back must agree with the direct mapping above: 105 + 5 = 110
    // and 56 + 6 = 62.
    POINT s{5, 6};
    ClientToScreen(inner, &s);
    ScreenToClient(top, &s);
    EXPECT_EQ(s.x, 100 + 2 + 3 + 5);
    EXPECT_EQ(s.y, 50 + 2 + 4 + 6);
    // r still holds the screen rectangle of the box. One pixel in from its corner is within the
    // 2-pixel edge, outside the client area, and still has to hit the box and not the window
    // behind it.
    EXPECT_EQ(WindowFromPoint(POINT{r.left + 1, r.top + 1}), box) << "the client edge belongs to the box";
    POINT innerScreen{0, 0};
    ClientToScreen(inner, &innerScreen);
    EXPECT_EQ(WindowFromPoint(innerScreen), inner);
}

TEST_F(FrameTest, MinMaxInfoLimitsOnlyTheUsersResizing) {
    HWND top = MakeTopLevel(1020, 740);
    // Only the minimum is changed. The other fields arrive already filled in, and returning true
    // ends the handling here.
    SetHandler(top, [](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
        if (msg != WM_GETMINMAXINFO) return false;
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = POINT{660, 520};
        return true;
    });
    SetWindowPos(top, nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r.right - r.left, 300) << "the program may size its own window as it likes";
    // 400 by 300 is below both minimums, so each dimension is raised on its own, to 660 and 520.
    headless::ResizeOuter(top, 400, 300);
    GetWindowRect(top, &r);
    EXPECT_EQ(r.right - r.left, 660);
    EXPECT_EQ(r.bottom - r.top, 520);
    EXPECT_EQ(ClientSize(top).cx, 660 - 16);
    // A client area of 800 by 600 needs an outer size of 816 by 639, which is above the minimum
    // and passes unchanged.
    headless::ResizeClient(top, 800, 600);
    EXPECT_EQ(ClientSize(top).cx, 800);
    EXPECT_EQ(ClientSize(top).cy, 600);
}

TEST_F(FrameTest, DefaultMinMaxInfo) {
    HWND top = MakeTopLevel(1020, 740);
    MINMAXINFO seen{};
    // Copies the limits as they arrive, before any default handling, and returns false so that the
    // message goes on as usual.
    SetHandler(top, [&](HWND, UINT msg, WPARAM, LPARAM lParam, LRESULT*) {
        if (msg == WM_GETMINMAXINFO) seen = *reinterpret_cast<MINMAXINFO*>(lParam);
        return false;
    });
    // An empty client area would need an outer size of 16 by 39. The default minimum lifts the
    // width to 136, while 39 is just the height of the frame.
    headless::ResizeClient(top, 0, 0);
    EXPECT_EQ(seen.ptMinTrackSize.x, 136);
    EXPECT_EQ(seen.ptMinTrackSize.y, 39);
    EXPECT_EQ(seen.ptMaxTrackSize.x, 1920 + 16);
    EXPECT_EQ(seen.ptMaxTrackSize.y, 1080 + 39);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r.right - r.left, 136);
    EXPECT_EQ(r.bottom - r.top, 39);
}

TEST_F(FrameTest, MinimiseRestoreAndMaximiseSendTheirSizes) {
    HWND top = MakeTopLevel(1020, 740);
    // Drops the sizes sent during creation, so the list below holds just the four state changes.
    Log().clear();
    ShowWindow(top, SW_MINIMIZE);
    EXPECT_TRUE(IsIconic(top));
    EXPECT_EQ(ClientSize(top).cx, 0);
    EXPECT_EQ(ClientSize(top).cy, 0);
    ShowWindow(top, SW_RESTORE);
    EXPECT_FALSE(IsIconic(top));
    ShowWindow(top, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(top));
    // Read now because the next call restores the window and the maximised size is gone.
    SIZE maximised = ClientSize(top);
    ShowWindow(top, SW_RESTORE);
    // Maximised, the client area spans the whole screen width, and its height loses only 31 - 8 =
    // 23, the top of the frame without its border: 1080 - 23 = 1057. Both restores report the
    // original client size, even the one after minimising, when the outer size to return to had
    // not changed.
    std::vector<std::pair<WPARAM, LPARAM>> expected = {
        {SIZE_MINIMIZED, 0},
        {SIZE_RESTORED, MAKELPARAM(1004, 701)},
        {SIZE_MAXIMIZED, MAKELPARAM(1920, 1080 - 23)},
        {SIZE_RESTORED, MAKELPARAM(1004, 701)},
    };
    EXPECT_EQ(Sizes(top), expected);
    EXPECT_EQ(maximised.cx, 1920);
    RECT r;
    GetWindowRect(top, &r);
    EXPECT_EQ(r.left, 100);
    EXPECT_EQ(r.right - r.left, 1020) << "restored to its old place";
}

TEST_F(FrameTest, TheUserMinimisesAndRestoresThroughSystemCommands) {
    HWND top = MakeTopLevel(1020, 740);
    Log().clear();
    headless::Minimize(top);
    // Pumping after each request lets the system command be handled before the window's state is
    // read.
    headless::PumpUntilIdle();
    EXPECT_TRUE(IsIconic(top));
    headless::Restore(top);
    headless::PumpUntilIdle();
    std::vector<std::pair<WPARAM, LPARAM>> expected = {{SIZE_MINIMIZED, 0}, {SIZE_RESTORED, MAKELPARAM(1004, 701)}};
    EXPECT_EQ(Sizes(top), expected);
    EXPECT_EQ(Count(top, WM_SYSCOMMAND), 2) << "a program can refuse them";
}

TEST_F(FrameTest, ShowWindowReturnsThePreviousVisibility) {
    HWND top = MakeTopLevel(300, 200, WS_OVERLAPPEDWINDOW);
    // The result tells the state before the call, not whether the call worked. The window is
    // created without WS_VISIBLE, so the first show answers FALSE and the second TRUE.
    EXPECT_FALSE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(ShowWindow(top, SW_SHOW));
    EXPECT_TRUE(ShowWindow(top, SW_HIDE));
    EXPECT_FALSE(ShowWindow(top, SW_HIDE));
    EXPECT_FALSE(IsWindowVisible(top));
    HWND child = MakeChild(top, 0, 0, 10, 10);
    ShowWindow(child, SW_SHOW);
    EXPECT_FALSE(IsWindowVisible(child)) << "a child of a hidden window is not visible";
    // The style bit belongs to the child alone, while IsWindowVisible also asks every ancestor.
    EXPECT_TRUE(GetWindowLongW(child, GWL_STYLE) & WS_VISIBLE);
}

TEST_F(FrameTest, ShowDefaultUsesTheStartupCommandOnlyOnce) {
    HWND first = MakeTopLevel(300, 200, WS_OVERLAPPEDWINDOW);
    HWND second = MakeTopLevel(300, 200, WS_OVERLAPPEDWINDOW);
    STARTUPINFOW info{};
    GetStartupInfoW(&info);
    ShowWindow(first, SW_SHOWDEFAULT);
    ShowWindow(second, SW_SHOWDEFAULT);
    // wShowWindow means something only when its flag is set. The expectation is computed from the
    // process's own startup data, so the test holds however it was launched.
    bool startupAsksMinimised = (info.dwFlags & STARTF_USESHOWWINDOW) &&
                                (info.wShowWindow == SW_SHOWMINIMIZED || info.wShowWindow == SW_MINIMIZE ||
                                 info.wShowWindow == SW_SHOWMINNOACTIVE);
    EXPECT_EQ(IsIconic(first) != 0, startupAsksMinimised);
    EXPECT_FALSE(IsIconic(second)) << "later windows are shown normally";
    EXPECT_TRUE(IsWindowVisible(second));
}

TEST_F(FrameTest, MovingOnlySendsMoveAndSizingOnlySize) {
    HWND top = MakeTopLevel();
    HWND child = MakeChild(top, 10, 10, 100, 100);
    // The rows share one child and build on each other: it goes from 10, 10 to 20, 10, then to 50
    // by 60, then to 0, 0 and 70 by 70. Reordering them changes the expected counts. Zeros beside
    // SWP_NOSIZE or SWP_NOMOVE are ignored.
    const struct {
        const char* name;
        int x, y, cx, cy;
        UINT flags;
        int sizes, moves;
    } cases[] = {
        {"same place", 10, 10, 100, 100, SWP_NOZORDER, 0, 0},
        {"move", 20, 10, 0, 0, SWP_NOZORDER | SWP_NOSIZE, 0, 1},
        {"size", 0, 0, 50, 60, SWP_NOZORDER | SWP_NOMOVE, 1, 0},
        {"both", 0, 0, 70, 70, SWP_NOZORDER, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        SetWindowPos(child, nullptr, c.x, c.y, c.cx, c.cy, c.flags);
        // The two position messages come with every call, even one that changes nothing; WM_SIZE
        // and WM_MOVE depend on a real difference.
        EXPECT_EQ(Count(child, WM_WINDOWPOSCHANGING), 1);
        EXPECT_EQ(Count(child, WM_WINDOWPOSCHANGED), 1);
        EXPECT_EQ(Count(child, WM_SIZE), c.sizes);
        EXPECT_EQ(Count(child, WM_MOVE), c.moves);
    }
}

}  // namespace
}  // namespace wmtest
