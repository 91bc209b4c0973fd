// Painting as Windows does it: WM_PAINT only when nothing else waits and only
// for windows with an update region, parents before children, clipped as
// WS_CLIPCHILDREN asks, backgrounds erased with the class brush, and the
// screen kept up to date when windows move.
#include <functional>

#include "platform/backend/headless/headless_backend.h"
#include "wm_fixture.h"

namespace wmtest {
namespace {

// Invalidates, moves, shows and resizes windows, pumps the loop, and then checks the logged
// messages, the rectangles given to BeginPaint and the pixels on the headless screen. PaintWith
// gives a window a known colour, so a pixel tells which window painted it last. Most checks need a
// first PumpUntilIdle to get the initial paint out of the way, followed by clearing the log or the
// recorded order where paints are counted. Presents() separates painting that happened from
// painting that reached the screen.
class PaintTest : public WmTest {};

// Paints the whole update region in one colour, then what `over` draws on
// it, and counts the paints.
void PaintWith(HWND w, COLORREF colour, std::vector<HWND>* order = nullptr, RECT* lastPaint = nullptr,
               std::function<void(HDC, const RECT&)> over = {}) {
    // The handler copies the colour, the pointers and `over`, so what order and lastPaint point to
    // must live as long as the handler can run. Messages other than WM_PAINT return false and are
    // left unhandled here.
    SetHandler(w, [=](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it WM_PAINT would keep coming back and
        // the pump would not get idle. It also clips the drawing, which is why filling the whole
        // client area below touches just the invalid part.
        HDC hdc = BeginPaint(h, &ps);
        RECT client;
        GetClientRect(h, &client);
        HBRUSH brush = CreateSolidBrush(colour);
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
        if (over) over(hdc, client);
        EndPaint(h, &ps);
        if (order) order->push_back(h);
        // rcPaint is the box around the update region, which lets a test check how much was asked
        // for and not just that a paint came.
        if (lastPaint) *lastPaint = ps.rcPaint;
        return true;
    });
}

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 200);

TEST_F(PaintTest, PaintComesOnlyWhenIdleAndOnlyOnce) {
    HWND top = MakeTopLevel();
    headless::PumpUntilIdle();
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "nothing to paint after the first paint";

    // The paint is asked for first and the message posted second, so the order seen below comes
    // from priority and not from age.
    InvalidateRect(top, nullptr, TRUE);
    PostMessageW(top, WM_USER, 0, 0);
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_USER)) << "posted messages come before the paint";
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_PAINT));
    EXPECT_EQ(msg.hwnd, top);
    DispatchMessageW(&msg);  // DefWindowProcW validates
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) << "no paint once validated";

    // ValidateRect is as good as painting.
    InvalidateRect(top, nullptr, FALSE);
    ValidateRect(top, nullptr);
    EXPECT_FALSE(PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnce) {
    HWND top = MakeTopLevel();
    headless::PumpUntilIdle();
    Log().clear();
    // With an empty update region UpdateWindow does nothing. With one, it sends WM_PAINT straight
    // to the window, so the counts below are right without any pump.
    UpdateWindow(top);
    EXPECT_EQ(Count(top, WM_PAINT), 0) << "nothing to update";
    InvalidateRect(top, nullptr, TRUE);
    UpdateWindow(top);
    EXPECT_EQ(Count(top, WM_PAINT), 1);
    EXPECT_EQ(Count(top, WM_ERASEBKGND), 1);
}

TEST_F(PaintTest, ChildrenPaintAfterTheirParentUnlessClipped) {
    const struct {
        const char* name;
        DWORD parentStyle;
        std::vector<int> order;  // 0 parent, 1 child
    } cases[] = {
        {"without WS_CLIPCHILDREN", 0, {0, 1}},
        {"with WS_CLIPCHILDREN", WS_CLIPCHILDREN, {0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The style decides whether the area under the child belongs to the parent's update
        // region. Without WS_CLIPCHILDREN the parent paints over the child, so the child has to
        // paint again; with it the child's pixels are left alone and the child gets no paint.
        HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | c.parentStyle);
        HWND child = MakeChild(top, 50, 50, 100, 100);
        std::vector<HWND> order;
        PaintWith(top, kRed, &order);
        PaintWith(child, kBlue, &order);
        headless::PumpUntilIdle();
        ASSERT_EQ(headless::Pixel(child, 10, 10), kBlue);
        // Drops the first paints, so that the order holds just what the invalidation below causes.
        order.clear();
        InvalidateRect(top, nullptr, TRUE);
        headless::PumpUntilIdle();
        std::vector<int> got;
        for (HWND h : order) got.push_back(h == top ? 0 : 1);
        EXPECT_EQ(got, c.order);
        EXPECT_EQ(headless::Pixel(child, 10, 10), kBlue) << "the child is on top either way";
        EXPECT_EQ(headless::Pixel(top, 10, 10), kRed);
        // The handlers point to `order`, which ends with this pass, so the windows must go first.
        // Destroying the parent takes the child with it.
        DestroyWindow(top);
    }
}

TEST_F(PaintTest, ARegionEntirelyUnderAClippedChildPaintsNothing) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    headless::PumpUntilIdle();
    Log().clear();
    // The rectangle 60..90 lies inside the child's 50..150 both ways. Taking the child's area out
    // of the parent's region leaves nothing to paint.
    RECT under{60, 60, 90, 90};
    InvalidateRect(top, &under, TRUE);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 0);
    EXPECT_EQ(Count(child, WM_PAINT), 0);
    // Invalidating a child never invalidates its parent.
    InvalidateRect(child, nullptr, TRUE);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 0);
    EXPECT_EQ(Count(child, WM_PAINT), 1);
}

TEST_F(PaintTest, RedrawWindowWithAllChildrenReachesClippedChildren) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    HWND grandchild = MakeChild(child, 5, 5, 10, 10);
    headless::PumpUntilIdle();
    Log().clear();
    // RDW_ALLCHILDREN goes down through WS_CLIPCHILDREN, which a plain InvalidateRect on the
    // parent does not.
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    headless::PumpUntilIdle();
    // Three pairs, for the parent, the child and the grandchild. The erase follows its WM_PAINT in
    // the log because BeginPaint sends it while the paint is being handled.
    EXPECT_EQ(Messages(), (std::vector<UINT>{WM_PAINT, WM_ERASEBKGND, WM_PAINT, WM_ERASEBKGND, WM_PAINT,
                                             WM_ERASEBKGND}));
    EXPECT_EQ(Count(grandchild, WM_PAINT), 1);
    Log().clear();
    // No pump comes between this call and the counts, so the paints must have been sent from
    // inside RedrawWindow.
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    EXPECT_EQ(Count(top, WM_PAINT), 1) << "painted before RedrawWindow returned";
    EXPECT_EQ(Count(child, WM_PAINT), 1);
}

TEST_F(PaintTest, EraseUsesTheClassBrush) {
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    const struct {
        const char* name;
        LPCWSTR cls;
        COLORREF expected;  // CLR_INVALID: left as it was
        // What BeginPaint reports: TRUE means that the background was not erased and is still left
        // to the painting code, as with a class that has no brush. The system colour is given as
        // its index plus one because index 0 would look like no brush.
        BOOL fErase;
    } cases[] = {
        {"system colour index plus one", RecordingClass(u"EraseFace", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
         GetSysColor(COLOR_BTNFACE), FALSE},
        {"a brush", RecordingClass(u"EraseGreen", 0, green), RGB(0, 160, 0), FALSE},
        {"no brush", RecordingClass(u"EraseNone", 0, nullptr), CLR_INVALID, TRUE},
    };
    HWND top = MakeTopLevel(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND child = MakeChild(top, 10, 10, 50, 50, WS_VISIBLE, 0, c.cls);
        PAINTSTRUCT seen{};
        SetHandler(child, [&](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
            if (msg != WM_PAINT) return false;
            // Begins and ends the paint without drawing, so the pixel checked later is either the
            // class brush's or the blue put there beforehand.
            BeginPaint(h, &seen);
            EndPaint(h, &seen);
            return true;
        });
        // Gets the first paint done before the blue is drawn; otherwise that paint's erase could
        // not be told from the one under test. The second pump overwrites `seen`.
        headless::PumpUntilIdle();
        // Paint something the erase must cover.
        HDC hdc = GetDC(child);
        RECT all{0, 0, 50, 50};
        HBRUSH blue = CreateSolidBrush(kBlue);
        FillRect(hdc, &all, blue);
        DeleteObject(blue);
        ReleaseDC(child, hdc);
        InvalidateRect(child, nullptr, TRUE);
        headless::PumpUntilIdle();
        EXPECT_EQ(seen.fErase, c.fErase);
        EXPECT_EQ(headless::Pixel(child, 20, 20), c.expected == CLR_INVALID ? kBlue : c.expected);
        EXPECT_EQ(seen.rcPaint.right, 50);
        DestroyWindow(child);
    }
    DeleteObject(green);
}

TEST_F(PaintTest, MovingAChildRepaintsWhatItUncovers) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    RECT parentPaint{};
    PaintWith(top, kRed, nullptr, &parentPaint);
    PaintWith(child, kBlue);
    headless::PumpUntilIdle();
    Log().clear();
    // The flags make the call ignore the zero size and the null insert-after window, so this is a
    // move and nothing else.
    SetWindowPos(child, nullptr, 200, 50, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 1);
    // The child was at 50..150 and is now at 200..300. The parent paints the 100 pixels it left,
    // not its whole client area.
    EXPECT_EQ(parentPaint.left, 50);
    EXPECT_EQ(parentPaint.right, 150);
    EXPECT_EQ(headless::Pixel(top, 60, 60), kRed) << "the old place shows the parent again";
    EXPECT_EQ(headless::Pixel(top, 210, 60), kBlue);
    Log().clear();
    // Hiding uncovers the parent at 200..300, so x = 210 turns red, and showing the child brings
    // blue back to the same point.
    ShowWindow(child, SW_HIDE);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top, 210, 60), kRed);
    ShowWindow(child, SW_SHOW);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top, 210, 60), kBlue);
}

TEST_F(PaintTest, HiddenAndMinimisedWindowsGetNoPaint) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 0);
    ShowWindow(top, SW_SHOW);
    ShowWindow(top, SW_MINIMIZE);
    // Clears the log after the window is shown and minimised, so that the count covers the
    // invalidation alone. The restore then brings the one paint that was held back.
    Log().clear();
    InvalidateRect(top, nullptr, TRUE);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 0);
    ShowWindow(top, SW_RESTORE);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_PAINT), 1);
}

TEST_F(PaintTest, GrowingKeepsOldPixelsAndPaintsOnlyTheNewArea) {
    HWND top = MakeTopLevel(400, 300);
    RECT paint{};
    PaintWith(top, kRed, nullptr, &paint);
    headless::PumpUntilIdle();
    // A second colour separates new painting from old pixels: what stays red was kept, and what is
    // blue was painted after the resize.
    PaintWith(top, kBlue, nullptr, &paint);
    // A 400 by 300 window has a client area of 384 by 261 (16 and 39 less for the frame), so the
    // height stays as it was and the new area is the strip 384..500.
    headless::ResizeClient(top, 500, 261);  // wider only
    headless::PumpUntilIdle();
    EXPECT_EQ(paint.left, 384);  // the old client width
    EXPECT_EQ(paint.top, 0);
    EXPECT_EQ(headless::Pixel(top, 10, 10), kRed) << "the screen keeps what was painted";
    EXPECT_EQ(headless::Pixel(top, 450, 10), kBlue);
}

TEST_F(PaintTest, ClientEdgeIsDrawnInsideTheChildsRectangle) {
    HWND top = MakeTopLevel(400, 300);
    HWND box = MakeChild(top, 40, 40, 100, 30, WS_VISIBLE, 0, nullptr, WS_EX_CLIENTEDGE);
    PaintWith(box, kBlue);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top, 40, 40), GetSysColor(COLOR_BTNSHADOW));   // outer top-left
    EXPECT_EQ(headless::Pixel(top, 41, 41), GetSysColor(COLOR_3DDKSHADOW));  // inner top-left
    // The box covers 40..140 by 40..70 with exclusive ends, so its last pixel is 139, 69. The edge
    // is two pixels thick, and the box's client area starts at 42, 42 of the parent.
    EXPECT_EQ(headless::Pixel(top, 139, 69), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(headless::Pixel(top, 138, 68), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(headless::Pixel(box, 0, 0), kBlue);
}

TEST_F(PaintTest, GetDcDrawsOnlyOnTheVisibleClientArea) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    PaintWith(child, kBlue);
    headless::PumpUntilIdle();
    int presentsBefore = headless::Screen()->Presents();
    HDC hdc = GetDC(top);
    // Larger than the 384 by 261 client area and lying across the child, so the clip of the DC
    // alone decides what turns red.
    RECT all{0, 0, 400, 300};
    HBRUSH red = CreateSolidBrush(kRed);
    FillRect(hdc, &all, red);
    DeleteObject(red);
    ReleaseDC(top, hdc);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top, 10, 10), kRed);
    EXPECT_EQ(headless::Pixel(child, 10, 10), kBlue);
    // Nothing was invalidated here, so drawing through a window DC must lead to a present without
    // any WM_PAINT.
    EXPECT_GT(headless::Screen()->Presents(), presentsBefore) << "the change reached the screen";
}

// Painting that leaves every pixel as it was shows nothing new, so nothing
// is presented; painting that changes them is presented.
TEST_F(PaintTest, OnlyPaintingThatChangesPixelsIsPresented) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    PaintWith(top, kRed);
    PaintWith(child, kBlue);
    headless::PumpUntilIdle();
    // The cases run on the same two windows and build on each other: a row compares with the
    // pixels that the rows before it left.
    const struct {
        const char* name;
        HWND window;
        COLORREF paint;
        bool presented;
    } cases[] = {
        {"the parent repaints the same", top, kRed, false},
        {"the child repaints the same", child, kBlue, false},
        {"the child changes colour", child, RGB(0, 120, 0), true},
        {"the parent changes colour", top, RGB(90, 90, 90), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaintWith(c.window, c.paint);
        // The count so far is taken after the new handler is set and before the invalidation, so a
        // rise can only come from this repaint.
        int before = headless::Screen()->Presents();
        InvalidateRect(c.window, nullptr, TRUE);
        headless::PumpUntilIdle();
        EXPECT_EQ(Count(c.window, WM_PAINT) > 0, true);
        EXPECT_EQ(headless::Screen()->Presents() > before, c.presented);
        EXPECT_EQ(headless::Pixel(c.window, 5, 5), c.paint);
        Log().clear();
    }
}

// The same, for a picture whose rows are not of one colour: a window in
// vertical stripes, over a parent whose rows are. A change of one pixel at
// the end of a row, in either kind, is presented.
TEST_F(PaintTest, OnlyPaintingThatChangesPixelsIsPresentedWhateverTheRowsHold) {
    HWND top = MakeTopLevel(400, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    HWND child = MakeChild(top, 50, 50, 100, 100);
    // Gives a window its base colour, then dark stripes if it is not the top-level one, then at
    // most one odd pixel. The handler keeps copies of the values, so the case table's entries are
    // not referred to later.
    auto paintStriped = [top](HWND w, COLORREF base, POINT odd, COLORREF oddColour) {
        PaintWith(w, base, nullptr, nullptr, [=](HDC hdc, const RECT& client) {
            if (w != top) {
                // Two dark pixels in every four: x = 0 and 1 are dark, 2 and 3 keep the base
                // colour. The last column, 99, is therefore base colour before the odd pixel is
                // set.
                for (int x = 0; x < client.right; x += 4) {
                    RECT stripe{x, 0, x + 2, client.bottom};
                    HBRUSH dark = CreateSolidBrush(RGB(0, 0, 90));
                    FillRect(hdc, &stripe, dark);
                    DeleteObject(dark);
                }
            }
            if (odd.x >= 0) SetPixel(hdc, odd.x, odd.y, oddColour);
        });
    };
    const POINT none{-1, -1};
    RECT topClient;
    GetClientRect(top, &topClient);
    paintStriped(top, kRed, none, 0);
    paintStriped(child, kBlue, none, 0);
    headless::PumpUntilIdle();
    const struct {
        const char* name;
        HWND window;
        COLORREF base;
        POINT odd;  // one pixel of another colour, or none
        // Judged by the finished picture. Repainting the stripes first fills the window with the
        // base colour, so pixels change on the way, and yet nothing is presented if they end as
        // they began.
        bool presented;
    } cases[] = {
        {"the stripes repaint the same", child, kBlue, none, false},
        {"a striped row ends in another colour", child, kBlue, {99, 40}, true},
        {"the plain parent repaints the same", top, kRed, none, false},
        {"a plain row ends in another colour", top, kRed, {topClient.right - 1, 20}, true},
        {"a plain row begins in another colour", top, kRed, {0, 21}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        paintStriped(c.window, c.base, c.odd, RGB(0, 200, 0));
        int before = headless::Screen()->Presents();
        InvalidateRect(c.window, nullptr, TRUE);
        headless::PumpUntilIdle();
        EXPECT_EQ(headless::Screen()->Presents() > before, c.presented);
        // A negative x stands for no odd pixel, so there is no place to look at.
        if (c.odd.x >= 0) {
            EXPECT_EQ(headless::Pixel(c.window, c.odd.x, c.odd.y), RGB(0, 200, 0));
        }
    }
}

TEST_F(PaintTest, DefaultControlColours) {
    HWND top = MakeTopLevel();
    const struct {
        const char* name;
        UINT msg;
        int text, back;
    } cases[] = {
        {"button", WM_CTLCOLORBTN, COLOR_BTNTEXT, COLOR_3DFACE},
        {"static", WM_CTLCOLORSTATIC, COLOR_WINDOWTEXT, COLOR_3DFACE},
        {"edit", WM_CTLCOLOREDIT, COLOR_WINDOWTEXT, COLOR_WINDOW},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HDC hdc = GetDC(top);
        // Sets a colour that the default handling has to replace, so that a text colour left
        // untouched would show.
        SetTextColor(hdc, RGB(1, 2, 3));
        LRESULT brush = DefWindowProcW(top, c.msg, WPARAM(hdc), 0);
        // GetSysColorBrush returns a shared brush that the system owns, so the handles can be
        // compared directly and nothing is deleted here.
        EXPECT_EQ(brush, reinterpret_cast<LRESULT>(GetSysColorBrush(c.back)));
        EXPECT_EQ(GetTextColor(hdc), GetSysColor(c.text));
        EXPECT_EQ(GetBkColor(hdc), GetSysColor(c.back));
        ReleaseDC(top, hdc);
    }
}

// Straight in the top-level window, and inside a panel that does not start
// at its top-level's corner (a sibling's place is in its parent's
// coordinates, the clip in the top-level's).
TEST_F(PaintTest, ClipSiblingsKeepsACoveredSiblingOffItsNeighbour) {
    const struct {
        const char* name;
        POINT panel;  // where the siblings' parent lies; none at 0, 0
    } cases[] = {{"in the top-level window", {0, 0}}, {"in a panel at 120, 90", {120, 90}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND top = MakeTopLevel(400, 300);
        HWND parent = top;
        // At 0, 0 the siblings go straight into the top-level window and no panel is made.
        if (c.panel.x || c.panel.y) parent = MakeChild(top, c.panel.x, c.panel.y, 260, 190, WS_VISIBLE | WS_CLIPCHILDREN);
        HWND below = MakeChild(parent, 10, 10, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS);
        HWND above = MakeChild(parent, 60, 60, 100, 100, WS_VISIBLE | WS_CLIPSIBLINGS);  // created later: on top
        PaintWith(below, kRed);
        PaintWith(above, kBlue);
        headless::PumpUntilIdle();
        // Invalidates the lower sibling alone. The two overlap at 60..110, and its repaint must
        // stay out of there because the upper one is not asked to paint again.
        InvalidateRect(below, nullptr, TRUE);
        headless::PumpUntilIdle();
        // Panel coordinates turned into the top-level's: 70, 70 lies in the overlap and becomes
        // 190, 160 in the second case. The point 20, 20 belongs to the lower sibling alone.
        EXPECT_EQ(headless::Pixel(top, c.panel.x + 70, c.panel.y + 70), kBlue)
            << "the covered part stays the upper sibling's";
        EXPECT_EQ(headless::Pixel(top, c.panel.x + 20, c.panel.y + 20), kRed);
        DestroyWindow(top);
    }
}

}  // namespace
}  // namespace wmtest
