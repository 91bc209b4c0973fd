// Buttons on the headless screen: clicks with the mouse captured, the
// owner-drawn states and double click, Space, the check box and its colours.
#include <gtest/gtest.h>

#include "controls_fixture.h"
#include "platform/user/controls/button.h"

namespace controls_test {
namespace {

// Drives real button controls with simulated mouse, keyboard and messages, and checks them from
// three sides: the notifications the parent received, the state the control reports and the pixels
// on the screen. A typical test creates a control, calls ClearEvents so that its creation does not
// count, sends input, and pumps the loop before looking at the result. The fixture records the
// parent's events, and its settings decide how the parent answers.
class ButtonTest : public ControlsTest {
protected:
    // The rectangle holds edges, not a size: the default one makes a control 160 wide and 40 high.
    // The mouse positions and item rectangles in the tests rely on that size.
    HWND Button(DWORD style, LPCWSTR text = u"Botão", RECT where = {20, 20, 180, 60}, int id = 7) {
        return AddControl(u"BUTTON", text, style, where, id);
    }
    // BM_GETSTATE reports check and focus bits as well, so the pressed bit is masked out before
    // the comparison.
    static bool Pushed(HWND b) { return (SendMessageW(b, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0; }
    // The ODS_SELECTED bit of each WM_DRAWITEM, with repeats collapsed.
    std::vector<int> SelectedChanges(HWND b) const {
        std::vector<int> changes;
        for (UINT state : DrawItemStates(b)) {
            int selected = (state & ODS_SELECTED) ? 1 : 0;
            // Several draws in the same state count as one entry, so extra repaints do not upset a
            // test. Selected, selected, unselected becomes 1, 0.
            if (changes.empty() || changes.back() != selected) changes.push_back(selected);
        }
        return changes;
    }
};

TEST_F(ButtonTest, AClickNotifiesOnceOnReleaseAndTakesTheFocus) {
    const struct {
        const char* name;
        DWORD style;
    } kinds[] = {{"push", BS_PUSHBUTTON}, {"default push", BS_DEFPUSHBUTTON}, {"owner-drawn", BS_OWNERDRAW},
                 {"check box", BS_AUTOCHECKBOX}};
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        HWND b = Button(kind.style);
        ClearEvents();
        headless::MouseDown(b, 30, 20);
        headless::PumpUntilIdle();
        EXPECT_EQ(CountNotifications(b, BN_CLICKED), 0) << "nothing before the release";
        EXPECT_TRUE(Pushed(b));
        EXPECT_EQ(GetFocus(), b);
        headless::MouseUp(b, 30, 20);
        headless::PumpUntilIdle();
        ASSERT_EQ(CountNotifications(b, BN_CLICKED), 1);
        // The count alone does not show that the right identifier was sent, so each click is also
        // checked for the control's id.
        for (const Event& e : Events()) {
            if (e.message == WM_COMMAND && e.code == BN_CLICKED) {
                EXPECT_EQ(e.id, 7);
            }
        }
        EXPECT_FALSE(Pushed(b));
        EXPECT_EQ(GetCapture(), nullptr);
        // The next kind is created at the same place with the same id, so this one has to go
        // first.
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, AReleaseOutsideDoesNotClick) {
    // The casts give the style constants one common type, which the braced list needs in order to
    // be looped over.
    for (DWORD style : {DWORD(BS_PUSHBUTTON), DWORD(BS_OWNERDRAW), DWORD(BS_AUTOCHECKBOX)}) {
        SCOPED_TRACE(style);
        HWND b = Button(style);
        ClearEvents();
        headless::MouseDown(b, 30, 20);
        // The button is 160 wide, so x 200 lies outside it. The button still hears of the move
        // because it captured the mouse on the press.
        headless::MoveMouse(b, 200, 20);
        headless::PumpUntilIdle();
        EXPECT_FALSE(Pushed(b)) << "drawn up while the pointer is outside";
        headless::MouseUp(b, 200, 20);
        headless::PumpUntilIdle();
        EXPECT_EQ(CountNotifications(b, BN_CLICKED), 0);
        // For the check box this shows that the cancelled press did not toggle it. The other
        // styles have no check state and answer unchecked as well.
        EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), BST_UNCHECKED);
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, DisablingAPressedButtonCancelsThePress) {
    HWND b = Button(BS_PUSHBUTTON);
    headless::MouseDown(b, 30, 20);
    headless::PumpUntilIdle();
    ASSERT_EQ(GetCapture(), b);
    // The capture and the pressed look are checked without pumping, so disabling must drop both
    // within this call. The release that follows then finds no press to complete.
    EnableWindow(b, FALSE);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_FALSE(Pushed(b));
    headless::MouseUp(b, 30, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(CountNotifications(b, BN_CLICKED), 0);
}

TEST_F(ButtonTest, AParentMayDestroyTheButtonWhileHandlingItsClick) {
    // Makes the parent destroy the button inside its click handler. The control must therefore not
    // touch its own window or state after sending the notification.
    DestroyOnClick() = true;
    const struct {
        const char* name;
        DWORD style;
        void (*click)(HWND);
    } cases[] = {
        {"mouse on a push button", BS_PUSHBUTTON, [](HWND b) { headless::Click(b, 10, 10); }},
        {"mouse on a check box", BS_AUTOCHECKBOX, [](HWND b) { headless::Click(b, 5, 10); }},
        {"mouse on an owner-drawn button", BS_OWNERDRAW, [](HWND b) { headless::Click(b, 10, 10); }},
        {"double click on an owner-drawn button", BS_OWNERDRAW, [](HWND b) { headless::DoubleClick(b, 10, 10); }},
        {"Space", BS_PUSHBUTTON,
         [](HWND b) {
             SetFocus(b);
             headless::PressKey(VK_SPACE);
         }},
        {"BM_CLICK", BS_AUTOCHECKBOX, [](HWND b) { SendMessageW(b, BM_CLICK, 0, 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = Button(c.style);
        ClearEvents();
        c.click(b);
        headless::PumpUntilIdle();
        EXPECT_FALSE(IsWindow(b));
        // The events are kept by handle, so they can still be counted once the window is gone. In
        // the double-click row the first click already destroys the button, and the second must
        // not produce another.
        EXPECT_EQ(CountNotifications(b, BN_CLICKED), 1);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(ButtonTest, OwnerDrawnStatesFollowThePointerWhilePressed) {
    HWND b = Button(BS_OWNERDRAW);
    // The focus is set and drawn before the events are cleared, so every draw recorded afterwards
    // must carry the focus bit.
    SetFocus(b);
    headless::PumpUntilIdle();
    ClearEvents();
    headless::MouseDown(b, 30, 20);
    headless::MoveMouse(b, 300, 20);  // out
    headless::MoveMouse(b, 40, 25);   // back
    headless::MouseUp(b, 40, 25);
    headless::PumpUntilIdle();
    // The four entries are the press, leaving the button, coming back and the release.
    EXPECT_EQ(SelectedChanges(b), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(CountNotifications(b, BN_CLICKED), 1);
    for (const Event& e : Events()) {
        if (e.message != WM_DRAWITEM) continue;
        EXPECT_TRUE(e.itemState & ODS_FOCUS);
        EXPECT_FALSE(e.itemState & ODS_DISABLED);
        EXPECT_EQ(e.itemRect.left, 0);
        EXPECT_EQ(e.itemRect.top, 0);
        EXPECT_EQ(e.itemRect.right, 160);
        EXPECT_EQ(e.itemRect.bottom, 40);
    }
    // What the parent drew while pressed is what the screen shows. (Wait out
    // the double-click time first, or this press would be a double click.)
    headless::AdvanceTime(int(GetDoubleClickTime()) + 1);
    headless::MouseDown(b, 30, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(b, 80, 20), kOwnerDrawnDown);
    headless::MouseUp(b, 30, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(b, 80, 20), kOwnerDrawnUp);
}

TEST_F(ButtonTest, OwnerDrawnPaintsAndStateChangesReachTheParent) {
    HWND b = Button(BS_OWNERDRAW);
    HWND other = Button(BS_PUSHBUTTON, u"Outro", {200, 20, 300, 60}, 8);
    ClearEvents();
    InvalidateRect(b, nullptr, TRUE);
    headless::PumpUntilIdle();
    UINT lastAction = 0;
    for (const Event& e : Events()) {
        // Keeps overwriting the value, so the last draw after the invalidation is the one judged.
        if (e.message == WM_DRAWITEM && e.control == b) lastAction = e.itemAction;
    }
    EXPECT_EQ(lastAction, UINT(ODA_DRAWENTIRE)) << "a paint draws everything";

    SetFocus(b);
    ASSERT_FALSE(DrawItemStates(b).empty());
    // The focus bit is checked with no pumping in between, so gaining or losing the focus must
    // make the parent draw at once.
    EXPECT_TRUE(DrawItemStates(b).back() & ODS_FOCUS);
    SetFocus(other);
    EXPECT_FALSE(DrawItemStates(b).back() & ODS_FOCUS);

    EnableWindow(b, FALSE);
    headless::PumpUntilIdle();
    EXPECT_TRUE(DrawItemStates(b).back() & ODS_DISABLED);
}

TEST_F(ButtonTest, DoubleClickNotifications) {
    // The expected lists below are written for this setting. If it changes, they have to be worked
    // out again.
    EXPECT_FALSE(platform::controls::kDoubleClickAlsoPresses);
    const struct {
        const char* name;
        DWORD style;
        std::vector<int> clicks;  // BN_CLICKED and BN_DOUBLECLICKED, in order
        UINT finalCheck;
    } cases[] = {
        {"owner-drawn: one click, then the double click", BS_OWNERDRAW, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
        {"push button: two clicks", BS_PUSHBUTTON, {BN_CLICKED, BN_CLICKED}, 0},
        {"push button with BS_NOTIFY", BS_PUSHBUTTON | BS_NOTIFY, {BN_CLICKED, BN_DOUBLECLICKED}, 0},
        {"check box: toggles twice", BS_AUTOCHECKBOX, {BN_CLICKED, BN_CLICKED}, BST_UNCHECKED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND b = Button(c.style);
        ClearEvents();
        headless::DoubleClick(b, 30, 20);
        headless::PumpUntilIdle();
        std::vector<int> clicks;
        // Only the two click codes are compared, because a button with BS_NOTIFY also reports such
        // things as focus changes.
        for (int code : Notifications(b)) {
            if (code == BN_CLICKED || code == BN_DOUBLECLICKED) clicks.push_back(code);
        }
        EXPECT_EQ(clicks, c.clicks);
        EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), LRESULT(c.finalCheck));
        EXPECT_FALSE(Pushed(b));
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, SpacePressesOnKeyDownAndClicksOnKeyUp) {
    for (DWORD style : {DWORD(BS_PUSHBUTTON), DWORD(BS_OWNERDRAW), DWORD(BS_AUTOCHECKBOX)}) {
        SCOPED_TRACE(style);
        HWND b = Button(style);
        SetFocus(b);
        headless::PumpUntilIdle();
        ClearEvents();
        headless::KeyDown(VK_SPACE);
        headless::PumpUntilIdle();
        EXPECT_TRUE(Pushed(b));
        EXPECT_EQ(CountNotifications(b, BN_CLICKED), 0);
        headless::KeyUp(VK_SPACE);
        headless::PumpUntilIdle();
        EXPECT_FALSE(Pushed(b));
        EXPECT_EQ(CountNotifications(b, BN_CLICKED), 1);
        // Of the three styles only the automatic check box ticks itself, and it does so on the
        // release together with the click.
        UINT expectedCheck = style == BS_AUTOCHECKBOX ? BST_CHECKED : BST_UNCHECKED;
        EXPECT_EQ(SendMessageW(b, BM_GETCHECK, 0, 0), LRESULT(expectedCheck));
        DestroyWindow(b);
    }
}

TEST_F(ButtonTest, LosingTheFocusWhileSpaceIsDownCancelsTheClick) {
    HWND b = Button(BS_PUSHBUTTON);
    HWND other = Button(BS_PUSHBUTTON, u"Outro", {200, 20, 300, 60}, 8);
    SetFocus(b);
    headless::KeyDown(VK_SPACE);
    headless::PumpUntilIdle();
    // The key goes down on one button and comes up on the other. The first loses its press with
    // the focus, and the second never saw the key go down, so neither may click.
    SetFocus(other);
    headless::KeyUp(VK_SPACE);
    headless::PumpUntilIdle();
    EXPECT_FALSE(Pushed(b));
    EXPECT_EQ(CountNotifications(b, BN_CLICKED), 0);
    EXPECT_EQ(CountNotifications(other, BN_CLICKED), 0);
}

TEST_F(ButtonTest, CheckBoxState) {
    HWND box = Button(BS_AUTOCHECKBOX, u"Lembrar minha escolha");
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    headless::Click(box, 5, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    headless::Click(box, 5, 20);
    headless::PumpUntilIdle();
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);

    EXPECT_EQ(SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0), 0);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_CHECKED);
    // The check state is also part of the general state bits, beside the pressed bit.
    EXPECT_TRUE(SendMessageW(box, BM_GETSTATE, 0, 0) & BST_CHECKED);
    ClearEvents();
    // BM_CLICK does the whole click inside the call, so the toggle and the notification can be
    // checked without pumping.
    SendMessageW(box, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageW(box, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(CountNotifications(box, BN_CLICKED), 1);

    // A plain BS_CHECKBOX leaves the ticking to its parent.
    HWND manual = Button(BS_CHECKBOX, u"Manual", {20, 80, 180, 110}, 9);
    ClearEvents();
    headless::Click(manual, 5, 15);
    headless::PumpUntilIdle();
    EXPECT_EQ(SendMessageW(manual, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    EXPECT_EQ(CountNotifications(manual, BN_CLICKED), 1);

    // Push buttons have no check state.
    HWND push = Button(BS_PUSHBUTTON, u"OK", {200, 80, 300, 110}, 10);
    SendMessageW(push, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(SendMessageW(push, BM_GETCHECK, 0, 0), BST_UNCHECKED);
}

TEST_F(ButtonTest, CheckBoxAsksForStaticColoursAndAPushButtonForButtonColours) {
    HWND box = Button(BS_AUTOCHECKBOX, u"Caixa");
    HWND push = Button(BS_PUSHBUTTON, u"Botão", {200, 20, 300, 60}, 8);
    ClearEvents();
    InvalidateRect(box, nullptr, TRUE);
    InvalidateRect(push, nullptr, TRUE);
    headless::PumpUntilIdle();
    auto boxAsked = ColourQuestions(box);
    auto pushAsked = ColourQuestions(push);
    // If nothing had been asked, the loops below would have nothing to compare and would pass, so
    // both lists must first be shown to have entries.
    ASSERT_FALSE(boxAsked.empty());
    ASSERT_FALSE(pushAsked.empty());
    for (UINT m : boxAsked) EXPECT_EQ(m, UINT(WM_CTLCOLORSTATIC));
    for (UINT m : pushAsked) EXPECT_EQ(m, UINT(WM_CTLCOLORBTN));
}

TEST_F(ButtonTest, CheckBoxDrawsWhiteOnDarkWhenTheParentSaysSo) {
    const COLORREF dark = RGB(18, 18, 32);
    // The parent will answer the colour question with white text, a transparent text background
    // and a dark brush. This is set before the control exists, so its first paint uses it too.
    Answer() = ColourAnswer{true, RGB(255, 255, 255), TRANSPARENT, dark};
    HWND box = Button(BS_AUTOCHECKBOX, u"Lembrar minha escolha", {20, 20, 300, 48});
    SendMessageW(box, BM_SETCHECK, BST_CHECKED, 0);
    headless::PumpUntilIdle();
    RECT client = ClientOf(box);
    // The area starts at x 20, to the right of the box, so the box's own white and black do not
    // enter the caption checks.
    RECT text{20, 0, client.right, client.bottom};
    EXPECT_EQ(headless::Pixel(box, client.right - 2, 2), dark) << "the parent's brush fills the background";
    EXPECT_FALSE(AnyPixel(box, text, GetSysColor(COLOR_BTNFACE)));
    int bright = 0;
    for (int y = 0; y < client.bottom; ++y) {
        // Each comparison adds 1 or 0, which makes this a count of the bright pixels.
        for (int x = text.left; x < client.right; ++x) bright += Brightness(headless::Pixel(box, x, y)) > 200;
    }
    EXPECT_GT(bright, 20) << "the caption is drawn in white";
    Ink dim = InkIn(box, text, 60);
    EXPECT_EQ(dim.darkest, Brightness(dark)) << "nothing darker than the brush: no black text";

    // The box itself stays classic: window colour inside, the mark in window text.
    int boxTop = (client.bottom - 13) / 2;
    EXPECT_EQ(headless::Pixel(box, 3, boxTop + 3), GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(headless::Pixel(box, 5, boxTop + 3 + 5), GetSysColor(COLOR_WINDOWTEXT));
    SendMessageW(box, BM_SETCHECK, BST_UNCHECKED, 0);
    headless::PumpUntilIdle();
    // The same pixel shows the window colour once the tick is removed, which proves that the dark
    // pixel before belonged to the mark.
    EXPECT_EQ(headless::Pixel(box, 5, boxTop + 3 + 5), GetSysColor(COLOR_WINDOW));
}

TEST_F(ButtonTest, PushButtonLooksByState) {
    HWND normal = Button(BS_PUSHBUTTON, u"Normal", {20, 20, 120, 50}, 1);
    HWND defaultButton = Button(BS_DEFPUSHBUTTON, u"Padrão", {140, 20, 240, 50}, 2);
    // Stays clear of the bevel, so the darkest pixel found in it comes from the caption and not
    // from the edge. The button is 100 by 30, which puts its last pixel at 99, 29.
    RECT face{6, 6, 94, 24};
    EXPECT_EQ(headless::Pixel(normal, 0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(headless::Pixel(normal, 99, 29), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(headless::Pixel(normal, 98, 28), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(headless::Pixel(normal, 3, 3), GetSysColor(COLOR_BTNFACE));
    EXPECT_LT(InkIn(normal, face).darkest, 60) << "the caption in button text";
    EXPECT_EQ(headless::Pixel(defaultButton, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    // A default button has an extra frame around it, so the highlight that a normal button shows
    // at 0, 0 moves in by one pixel.
    EXPECT_EQ(headless::Pixel(defaultButton, 1, 1), GetSysColor(COLOR_BTNHIGHLIGHT));

    // Sets the pressed look directly, without mouse, capture or click. It is taken back below, so
    // that the disabled look is tested on a raised button.
    SendMessageW(normal, BM_SETSTATE, TRUE, 0);
    headless::PumpUntilIdle();  // the screen shows what the loop presented
    EXPECT_EQ(headless::Pixel(normal, 0, 0), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_EQ(headless::Pixel(normal, 1, 1), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(headless::Pixel(normal, 98, 28), GetSysColor(COLOR_BTNSHADOW));
    SendMessageW(normal, BM_SETSTATE, FALSE, 0);

    EnableWindow(normal, FALSE);
    headless::PumpUntilIdle();
    int darkest = InkIn(normal, face).darkest;
    EXPECT_GE(darkest, Brightness(GetSysColor(COLOR_GRAYTEXT)) - 5) << "disabled text is grey";
    // A blank face is brighter than 200, so this upper limit shows that the grey caption was
    // really drawn.
    EXPECT_LT(darkest, 200) << "but still drawn";
}

TEST_F(ButtonTest, AResizedButtonIsDrawnAgainForItsNewSize) {
    HWND b = Button(BS_PUSHBUTTON, u"Sim", {20, 20, 420, 50});
    // SWP_NOMOVE makes the two zeros for the position meaningless: only the width changes, from
    // 400 to 100.
    SetWindowPos(b, nullptr, 0, 0, 100, 30, SWP_NOMOVE | SWP_NOZORDER);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(b, 99, 29), GetSysColor(COLOR_3DDKSHADOW)) << "the bevel moved in with the edge";
    Ink caption = InkIn(b, RECT{2, 2, 98, 28});
    ASSERT_GT(caption.count, 0);
    // The middle of the new width is 50. A caption still placed for the old width would be centred
    // near 200, outside the button.
    EXPECT_NEAR((caption.left + caption.right) / 2, 50, 3) << "the caption is centred anew";
}

TEST_F(ButtonTest, TextAndFontMessagesRepaint) {
    HWND b = Button(BS_PUSHBUTTON, u"", {20, 20, 140, 50});
    RECT face{6, 6, 114, 24};
    // Measures the blank face first, so that the dark pixels found after the text is set can only
    // come from the new caption.
    EXPECT_GT(InkIn(b, face).darkest, 200) << "no caption yet";
    SetWindowTextW(b, u"Sim");
    headless::PumpUntilIdle();
    EXPECT_LT(InkIn(b, face).darkest, 60);
    EXPECT_EQ(SendMessageW(b, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(TestFont()));
}

}  // namespace
}  // namespace controls_test
