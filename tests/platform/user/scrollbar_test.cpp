// The standard vertical scroll bar of a WS_VSCROLL window, driven with the
// mouse on the headless screen: showing and hiding with the client width it
// takes, clamping, every scroll code, auto-repeat on the clock, the thumb drag
// with its 16-bit position, and its classic look.
#include "wm_fixture.h"

namespace wmtest {
namespace {

// Checks a window's vertical scroll bar by setting its range through SetBar, feeding mouse input
// or scripted clock steps to the headless screen, and pumping until idle. Results are read back
// from four places: the message log filtered by Codes, the client width, GetScrollInfo, and
// pixels. SetUp builds a panel with a bar inside a top-level window and clears the log, so a test
// sees only what it caused. Input takes effect in the pump, so tests pump before they check codes
// or pixels.
class ScrollBarTest : public WmTest {
protected:
    // The rectangle includes the bar, so the client width is 300 - 17 = 283 while the bar shows.
    // With a 17-pixel arrow at each end, 400 - 34 = 366 rows are left for the shaft.
    static constexpr int kWidth = 300, kHeight = 400;  // the panel's window rectangle

    void SetUp() override {
        WmTest::SetUp();
        top_ = MakeTopLevel(600, 500);
        panel_ = MakeChild(top_, 10, 10, kWidth, kHeight, WS_VISIBLE | WS_VSCROLL);
        // Pump before clearing, or messages and painting left over from creation would land in a
        // test's counts.
        headless::PumpUntilIdle();
        Log().clear();
    }

    // A window that scrolls as an application does: it moves the position
    // itself in answer to WM_VSCROLL, by 10 a line and a page a page.
    void ScrollLikeAnApplication() {
        // Returning true keeps WM_VSCROLL from DefWindowProcW, yet Codes still sees it, because
        // RecordingProc logs a message before it calls the handler.
        SetHandler(panel_, [](HWND h, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
            if (msg != WM_VSCROLL) return false;
            SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
            // The position is read afresh for each message, so repeats add up. SIF_ALL also
            // fetches nTrackPos, which the two thumb codes need.
            GetScrollInfo(h, SB_VERT, &si);
            int pos = si.nPos;
            switch (LOWORD(wParam)) {
            case SB_LINEUP: pos -= 10; break;
            case SB_LINEDOWN: pos += 10; break;
            case SB_PAGEUP: pos -= int(si.nPage); break;
            case SB_PAGEDOWN: pos += int(si.nPage); break;
            case SB_THUMBTRACK:
            case SB_THUMBPOSITION: pos = si.nTrackPos; break;
            default: break;
            }
            // No clamping is needed here, as SetScrollPos keeps the position in range.
            // SB_ENDSCROLL comes here through the default case and sets the position it already
            // had.
            SetScrollPos(h, SB_VERT, pos, TRUE);
            return true;
        });
    }

    // The minimum is always 0, so the last position is max - page + 1, for example 1338 - 400 + 1
    // = 939.
    void SetBar(int max, UINT page, int pos) {
        SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, max, page, pos, 0};
        SetScrollInfo(panel_, SB_VERT, &si, TRUE);
    }

    // Keeps the order of arrival and only the low word; the high word, which carries a thumb
    // position, is dropped.
    std::vector<WORD> Codes() const {
        std::vector<WORD> codes;
        for (const Recorded& r : Log())
            if (r.hwnd == panel_ && r.msg == WM_VSCROLL) codes.push_back(LOWORD(r.wParam));
        return codes;
    }

    int ClientWidth() const {
        RECT r;
        GetClientRect(panel_, &r);
        return r.right;
    }

    // Client coordinates of a point on the bar, which lies right of the client area.
    int BarX() const { return ClientWidth() + 8; }

    HWND top_ = nullptr;
    HWND panel_ = nullptr;
};

TEST_F(ScrollBarTest, AFreshBarIsShownWithTheDefaultRange) {
    EXPECT_EQ(ClientWidth(), kWidth - 17);
    // The fields start with values the bar should not report, so a field that GetScrollInfo left
    // unwritten would fail the checks below.
    SCROLLINFO si{sizeof si, SIF_ALL, -1, -1, 99, -1, -1};
    ASSERT_TRUE(GetScrollInfo(panel_, SB_VERT, &si));
    EXPECT_EQ(si.nMin, 0);
    EXPECT_EQ(si.nMax, 100);
    EXPECT_EQ(si.nPage, 0u);
    EXPECT_EQ(si.nPos, 0);
}

TEST_F(ScrollBarTest, ShowingAndHidingChangesTheClientWidthWithWmSize) {
    // A range of 0 to 400 holds 401 units: a page of 401 covers it and hides the bar, while a page
    // of 400 leaves one step to scroll and keeps it.
    const struct {
        const char* name;
        int max;
        UINT page;
        bool shown;
    } cases[] = {
        {"page covers the range", 400, 401, false},
        {"page equal to the range still scrolls", 400, 400, true},
        {"nothing at all", 0, 0, false},
        {"tall content", 1338, 400, true},
    };
    // Holds the state the previous case left, starting from the visible bar that SetUp made. The
    // cases therefore depend on their order.
    bool shown = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        SetBar(c.max, c.page, 0);
        EXPECT_EQ(ClientWidth(), c.shown ? kWidth - 17 : kWidth);
        EXPECT_EQ((GetWindowLongW(panel_, GWL_STYLE) & WS_VSCROLL) != 0, c.shown);
        if (c.shown != shown) {
            ASSERT_EQ(Count(panel_, WM_SIZE), 1);
            for (const Recorded& r : Log()) {
                if (r.msg == WM_SIZE) {
                    EXPECT_EQ(LOWORD(r.lParam), c.shown ? kWidth - 17 : kWidth);
                }
            }
        } else {
            EXPECT_EQ(Count(panel_, WM_SIZE), 0);
        }
        shown = c.shown;
    }
}

TEST_F(ScrollBarTest, SetScrollInfoClampsAndReturnsThePosition) {
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 1000, 100, 5000, 0};
    // The last position is 1000 - 100 + 1 = 901, so the requested 5000 comes back as 901.
    EXPECT_EQ(SetScrollInfo(panel_, SB_VERT, &si, TRUE), 901);
    EXPECT_EQ(GetScrollPos(panel_, SB_VERT), 901);
    EXPECT_EQ(SetScrollPos(panel_, SB_VERT, -3, TRUE), 901) << "returns the previous position";
    EXPECT_EQ(GetScrollPos(panel_, SB_VERT), 0);
    // Only the page is set, so the range stays 0 to 1000. That is 1001 units, the most a page can
    // be.
    si = SCROLLINFO{sizeof si, SIF_PAGE, 0, 0, 5000, 0, 0};
    SetScrollInfo(panel_, SB_VERT, &si, TRUE);
    si.fMask = SIF_PAGE;
    GetScrollInfo(panel_, SB_VERT, &si);
    EXPECT_EQ(si.nPage, 1001u) << "a page never exceeds the range";
}

// A layout sets the same values on every pass; only a change redraws the bar,
// and each change shows at once.
TEST_F(ScrollBarTest, OnlyAChangeRedrawsTheBar) {
    SetBar(1338, 400, 500);
    headless::PumpUntilIdle();
    // In the top-level's coordinates this is column 301, the ninth of the bar's 17, and row 10 +
    // 17 + 136 + 1 = 164, close to the thumb's upper edge at position 500. Once the thumb has gone
    // further down, the same point shows the track.
    COLORREF thumbTopBefore = headless::Pixel(top_, 10 + kWidth - 9, 10 + 17 + (kHeight - 34) * 500 / 1338 + 1);
    const struct {
        const char* name;
        int max;
        UINT page;
        int pos;
        bool redraws;
    } cases[] = {
        {"the same values", 1338, 400, 500, false},
        {"a new position, the last one", 1338, 400, 939, true},
        {"a position past the end, clamped to the same one", 1338, 400, 5000, false},
        {"a new range", 1400, 400, 939, true},
        {"a new page", 1400, 420, 939, true},
        {"the same again", 1400, 420, 939, false},
    };
    // Each case is compared with the values the one before it left. Position 939 is the end for
    // 1338 and 400, but still fits after the range and page change (ends 1001 and 981), so those
    // cases change one value only.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The pixel count is compared with its value just before the call. The pump after the call
        // belongs to the measurement, and the one before the loop keeps earlier painting out of
        // it.
        long long before = headless::PresentedPixels();
        SetBar(c.max, c.page, c.pos);
        headless::PumpUntilIdle();
        EXPECT_EQ(headless::PresentedPixels() > before, c.redraws);
    }
    EXPECT_NE(headless::Pixel(top_, 10 + kWidth - 9, 10 + 17 + (kHeight - 34) * 500 / 1338 + 1), thumbTopBefore)
        << "the thumb moved on the screen";
}

TEST_F(ScrollBarTest, ArrowAndTrackClicksSendTheirCodesThenEnd) {
    SetBar(1338, 400, 500);
    // Row 17 + 136 + 20 = 173 lies on the thumb. The last click uses this row 20 pixels further
    // left, at client x 271, where only the column keeps it off the bar.
    int thumbMiddle = 17 + (kHeight - 34) * 500 / 1338 + 20;
    const struct {
        const char* name;
        int y;
        WORD code;
    } cases[] = {
        {"up arrow", 5, SB_LINEUP},
        {"down arrow", kHeight - 5, SB_LINEDOWN},
        {"track above the thumb", 25, SB_PAGEUP},
        {"track below the thumb", kHeight - 30, SB_PAGEDOWN},
    };
    // No handler is set here, so WM_VSCROLL goes to the default procedure and the position stays
    // at 500 for every case. The thumb thus stays between the two track points, rows 25 and 370.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Log().clear();
        headless::Click(panel_, BarX(), c.y);
        headless::PumpUntilIdle();
        EXPECT_EQ(Codes(), (std::vector<WORD>{c.code, SB_ENDSCROLL}));
        EXPECT_EQ(GetScrollPos(panel_, SB_VERT), 500) << "the bar does not move its own thumb";
        // Capture held during the press must be given up by the end, or later clicks would still
        // go to the bar.
        EXPECT_EQ(GetCapture(), nullptr);
    }
    Log().clear();
    headless::Click(panel_, BarX() - 20, thumbMiddle);
    headless::PumpUntilIdle();
    EXPECT_TRUE(Codes().empty()) << "a click in the client area is not the bar's";
    EXPECT_EQ(Count(panel_, WM_LBUTTONDOWN), 1);
}

TEST_F(ScrollBarTest, HeldArrowRepeatsOnTheClock) {
    SetBar(1338, 400, 0);
    ScrollLikeAnApplication();
    std::vector<size_t> counts;
    // Until the button is released, every code in the log is a line down, so the total is the
    // number of lines scrolled so far.
    auto lines = [&] { counts.push_back(Codes().size()); };
    headless::MouseDown(panel_, BarX(), kHeight - 5);
    // Each step first counts what the previous advance caused, then moves the clock on. The counts
    // are thus taken at 0, 399, 400, 450 and 570 ms after the press.
    headless::SetScript({[&] {
                             lines();
                             headless::AdvanceTime(399);
                         },
                         [&] {
                             lines();
                             headless::AdvanceTime(1);
                         },
                         [&] {
                             lines();
                             headless::AdvanceTime(50);
                         },
                         [&] {
                             lines();
                             headless::AdvanceTime(120);
                         },
                         [&] {
                             lines();
                             headless::MouseUp(panel_, BarX(), kHeight - 5);
                         }});
    // The press, the repeats and the scripted release all happen within this one pump. The locals
    // the steps capture by reference must live until it returns.
    headless::PumpUntilIdle();
    // One at the press, the first repeat at 400 ms, then every 50 ms.
    EXPECT_EQ(counts, (std::vector<size_t>{1, 1, 2, 3, 4}));
    std::vector<WORD> codes = Codes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.back(), WORD(SB_ENDSCROLL));
    // Four lines of 10 make 40. The last advance of 120 ms spans two 50 ms periods but adds only
    // one line.
    EXPECT_EQ(GetScrollPos(panel_, SB_VERT), 40) << "a late loop gets one repeat, not a burst";
}

TEST_F(ScrollBarTest, HeldTrackStopsOnceTheThumbReachesThePointer) {
    SetBar(1338, 100, 0);
    ScrollLikeAnApplication();
    int pointerY = 200;  // the thumb passes it after a few pages
    headless::MouseDown(panel_, BarX(), pointerY);
    std::vector<headless::Step> steps;
    // Thirty steps make 1500 ms, time enough for paging to run to the end of the range if nothing
    // stopped it. The position checks below would then fail.
    for (int i = 0; i < 30; ++i) steps.push_back([] { headless::AdvanceTime(50); });
    steps.push_back([&] { headless::MouseUp(panel_, BarX(), pointerY); });
    headless::SetScript(steps);
    headless::PumpUntilIdle();
    std::vector<WORD> codes = Codes();
    ASSERT_GE(codes.size(), 3u);
    EXPECT_EQ(codes.back(), WORD(SB_ENDSCROLL));
    size_t pages = std::count(codes.begin(), codes.end(), WORD(SB_PAGEDOWN));
    // Together with the check on the last code, this leaves no room for a page up or a line code
    // in between.
    EXPECT_EQ(pages + 1, codes.size()) << "only pages, then the end";
    // The thumb now covers the pointer: one more page would have passed it.
    SCROLLINFO si{sizeof si, SIF_ALL, 0, 0, 0, 0, 0};
    GetScrollInfo(panel_, SB_VERT, &si);
    // The thumb takes the page's share of the 1339 units, rounded to nearest by adding 669, and
    // never less than 8 pixels: (366 * 100 + 669) / 1339 = 27.
    int shaft = kHeight - 34, thumb = std::max(8, (shaft * 100 + 669) / 1339);
    // 1239 is the last position, 1338 - 100 + 1, and the thumb travels 366 - 27 = 339 rows. After
    // six pages the position is 600 and the top is 17 + 164 = 181, so the thumb covers rows 181 to
    // 207 and with them the pointer at 200. A seventh page would put the top at 209.
    int thumbTop = 17 + (si.nPos * (shaft - thumb) + (1239 / 2)) / 1239;
    EXPECT_LE(thumbTop, pointerY);
    EXPECT_GT(thumbTop + thumb, pointerY);
    EXPECT_LT(pages, 30u);
}

TEST_F(ScrollBarTest, ThumbDragTracksThenPositionsThenEnds) {
    SetBar(100000, 1000, 0);
    ScrollLikeAnApplication();
    std::vector<int> trackPositions;
    // A window has one handler, so this replaces the scrolling one. The position stays at 0 during
    // the drag and only the track position moves.
    SetHandler(panel_, [&, inner = std::function<void()>()](HWND h, UINT msg, WPARAM wParam, LPARAM, LRESULT*) {
        if (msg != WM_VSCROLL) return false;
        if (LOWORD(wParam) == SB_THUMBTRACK) {
            SCROLLINFO si{sizeof si, SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(h, SB_VERT, &si);
            trackPositions.push_back(si.nTrackPos);
            // At the end of the drag the track position is 99001, of which the high word keeps
            // 99001 - 65536 = 33465. A window with a long range has to ask GetScrollInfo instead.
            EXPECT_EQ(HIWORD(wParam), WORD(si.nTrackPos & 0xFFFF)) << "the high word holds 16 bits";
        }
        return true;  // this window never moves its thumb
    });
    int grabY = 17 + 4;  // inside the minimum-size thumb at the top
    headless::MoveMouse(panel_, BarX(), grabY);
    headless::MouseDown(panel_, BarX(), grabY);
    // The thumb keeps the spot where it was grabbed, so moving the pointer by 100 rows moves the
    // thumb by 100, not by 104.
    headless::MoveMouse(panel_, BarX(), grabY + 100);
    headless::MoveMouse(panel_, BarX(), grabY + 5000);  // far below the bar
    // Letting go at the place of the last move adds no further SB_THUMBTRACK, only the final
    // position and the end.
    headless::MouseUp(panel_, BarX(), grabY + 5000);
    headless::PumpUntilIdle();
    std::vector<WORD> codes = Codes();
    EXPECT_EQ(codes, (std::vector<WORD>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    ASSERT_EQ(trackPositions.size(), 2u);
    // A page of 1000 in 100001 units would be under 4 pixels, so the minimum of 8 applies and 358
    // rows of travel remain.
    int shaft = kHeight - 34, thumb = 8, travel = shaft - thumb;
    int maxPos = 100000 - 1000 + 1;
    // Rounded to nearest: (100 * 99001 + 179) / 358 = 27654.
    EXPECT_EQ(trackPositions[0], int((int64_t(100) * maxPos + travel / 2) / travel));
    EXPECT_EQ(trackPositions[1], maxPos);
    EXPECT_GT(maxPos, 0xFFFF) << "the case where the high word alone is not enough";
    EXPECT_EQ(GetScrollPos(panel_, SB_VERT), 0) << "the position is the window's to set";
}

// A new position redraws only the rows between the old thumb and the new
// one. What the screen shows must still be the bar drawn whole.
TEST_F(ScrollBarTest, AMovedThumbLeavesTheBarAsIfDrawnWhole) {
    SetBar(1338, 400, 500);
    headless::PumpUntilIdle();
    // Reads all 17 columns over the panel's full height, arrows included, so a stray change
    // outside the thumb's path shows too.
    auto bar = [&] {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = ClientWidth(); x < ClientWidth() + 17; ++x) pixels.push_back(headless::Pixel(panel_, x, y));
        return pixels;
    };
    // Each move starts where the previous one ended, the first at 500. Moving to 510 shifts the
    // thumb by about 3 rows, so its old and new places overlap; going from 0 to 3 shifts it by one
    // row.
    const struct {
        const char* name;
        int pos;
    } moves[] = {
        {"a little down, over its old place", 510}, {"to the end", 939},      {"to the start", 0},
        {"a pixel's worth", 3},                     {"to the middle", 700},  {"a little up", 690},
    };
    for (const auto& m : moves) {
        SCOPED_TRACE(m.name);
        SetBar(1338, 400, m.pos);
        headless::PumpUntilIdle();
        // The copy must be taken before the redraw below, which paints over the same pixels.
        std::vector<COLORREF> moved = bar();
        // RDW_FRAME is what brings in the bar, which lies outside the client area. The result is
        // the reference the moved bar is compared with.
        RedrawWindow(panel_, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
        headless::PumpUntilIdle();
        std::vector<COLORREF> whole = bar();
        int differing = 0;
        for (size_t i = 0; i < whole.size(); ++i) differing += moved[i] != whole[i];
        EXPECT_EQ(differing, 0) << "pixels of the bar";
    }
}

TEST_F(ScrollBarTest, ClassicLook) {
    SetBar(1338, 400, 0);
    headless::PumpUntilIdle();
    int x = ClientWidth();  // the bar's first column, in client coordinates
    auto at = [&](int dx, int y) { return headless::Pixel(panel_, x + dx, y); };
    EXPECT_EQ(at(3, 8), GetSysColor(COLOR_BTNFACE)) << "arrow face";
    // The triangle: a point at the top, seven pixels at the base.
    EXPECT_EQ(at(8, 6), GetSysColor(COLOR_BTNTEXT));
    // Column 8 is the middle of the 17. The tip is one pixel wide there, and the base three rows
    // below runs from column 5 to column 11.
    EXPECT_EQ(at(7, 6), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at(5, 9), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(at(11, 9), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(at(4, 9), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at(8, kHeight - 8), GetSysColor(COLOR_BTNTEXT)) << "the lower arrow points down";
    EXPECT_EQ(at(7, kHeight - 8), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(at(5, kHeight - 11), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(at(16, 8), GetSysColor(COLOR_3DDKSHADOW)) << "raised edge, right side";
    // At position 0 the thumb ends well above row 300, so these two neighbours belong to the
    // track. Either may be the light one, since the pattern's phase is not fixed here.
    COLORREF a = at(5, 300), b = at(6, 300);
    EXPECT_NE(a, b) << "a checkerboard track";
    EXPECT_TRUE((a == GetSysColor(COLOR_BTNHIGHLIGHT) && b == GetSysColor(COLOR_BTNFACE)) ||
                (b == GetSysColor(COLOR_BTNHIGHLIGHT) && a == GetSysColor(COLOR_BTNFACE)));
    EXPECT_EQ(at(8, 60), GetSysColor(COLOR_BTNFACE)) << "thumb face";
    // The picture is for looking at; no check reads it.
    headless::SaveWindowPng(top_, WM_TEST_OUTPUT_DIR "/wm_scrollbar.png");
}

TEST_F(ScrollBarTest, PressedPartsLookPressed) {
    SetBar(1338, 400, 500);
    int x = ClientWidth();
    auto at = [&](int dx, int y) { return headless::Pixel(panel_, x + dx, y); };
    COLORREF upEdge = 0, trackPressed = 0, trackAfter = 0;
    headless::MouseDown(panel_, BarX(), 5);
    // The pressed look exists only while the button is down, so the pixels are read from inside
    // the pump. The first step also releases the arrow and presses the track, and the second finds
    // that press already drawn.
    headless::SetScript({[&] {
                             upEdge = at(16, 8);
                             headless::MouseUp(panel_, BarX(), 5);
                             headless::MouseDown(panel_, BarX(), 30);
                         },
                         [&] {
                             trackPressed = at(5, 30);
                             headless::MouseUp(panel_, BarX(), 30);
                         }});
    headless::PumpUntilIdle();
    trackAfter = at(5, 30);
    EXPECT_EQ(upEdge, GetSysColor(COLOR_BTNSHADOW)) << "a pressed arrow is flat with a shadow frame";
    EXPECT_EQ(at(16, 8), GetSysColor(COLOR_3DDKSHADOW)) << "raised again once released";
    // Only the red channel is compared, as a measure of brightness. The pixel at rest may be
    // either checkerboard colour, which is why the check after the release accepts the face colour
    // or lighter.
    EXPECT_LT(GetRValue(trackPressed), GetRValue(GetSysColor(COLOR_BTNFACE)) - 40) << "a pressed track is darker";
    EXPECT_GE(GetRValue(trackAfter), GetRValue(GetSysColor(COLOR_BTNFACE)));
}

TEST_F(ScrollBarTest, DisableNoScrollKeepsADisabledBar) {
    // A page of 500 covers all 101 units, which would normally hide the bar. SIF_DISABLENOSCROLL
    // keeps it in place and disables it instead.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 100, 500, 0, 0};
    SetScrollInfo(panel_, SB_VERT, &si, TRUE);
    EXPECT_EQ(ClientWidth(), kWidth - 17) << "the bar keeps its place";
    headless::PumpUntilIdle();
    Log().clear();
    headless::Click(panel_, BarX(), kHeight - 5);
    headless::Click(panel_, BarX(), 100);
    headless::PumpUntilIdle();
    EXPECT_TRUE(Codes().empty()) << "a disabled bar scrolls nothing";
    // Neighbouring pixels differ on the checkered track but match on a plain thumb face. Row 20
    // lies where a thumb at position 0 would begin.
    for (int y : {20, 100, 300}) {
        EXPECT_NE(headless::Pixel(panel_, ClientWidth() + 5, y), headless::Pixel(panel_, ClientWidth() + 6, y))
            << "no thumb, only the checkered track, at " << y;
    }
    SetScrollPos(panel_, SB_VERT, 0, TRUE);
    headless::Click(panel_, BarX(), kHeight - 5);
    headless::PumpUntilIdle();
    EXPECT_TRUE(Codes().empty()) << "setting the position leaves the bar disabled";
    // The structure still holds the page of 500, so the same values without the flag now hide the
    // bar. A page of 10 then leaves positions up to 91 and brings it back.
    si.fMask = SIF_RANGE | SIF_PAGE;
    SetScrollInfo(panel_, SB_VERT, &si, TRUE);
    EXPECT_EQ(ClientWidth(), kWidth) << "without the flag it goes away";
    si.nPage = 10;
    SetScrollInfo(panel_, SB_VERT, &si, TRUE);
    EXPECT_EQ(ClientWidth(), kWidth - 17) << "and comes back when there is something to scroll";
}

}  // namespace
}  // namespace wmtest
