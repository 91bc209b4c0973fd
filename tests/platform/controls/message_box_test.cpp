// MessageBoxW on the headless screen. The box runs its own message loop, so
// each test hands the screen a script: every time the box waits for input the
// next step runs, finds the box and answers it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "platform/user/controls/message_box_layout.h"

namespace controls_test {
namespace {

// The steps find the box by this title, so no other window in these tests may carry it.
constexpr WCHAR kTitle[] = u"Caixa de teste";

// Looked up afresh on each call, since the box exists only while MessageBoxW is running;
// afterwards a null result shows that it is gone.
HWND Box() { return headless::FindWindowByTitle(kTitle); }

// Plain data, so that table rows can list the user's input and StepFor can turn it into script
// steps later. The shift flag counts for keys only, and kClose uses neither value nor shift.
struct Action {
    enum Kind { kKey, kClick, kClose } kind;
    int value = 0;  // the key, or the button to click
    bool shift = false;
};
const Action kEnter{Action::kKey, VK_RETURN}, kEscape{Action::kKey, VK_ESCAPE}, kTab{Action::kKey, VK_TAB},
    kShiftTab{Action::kKey, VK_TAB, true}, kSpace{Action::kKey, VK_SPACE}, kClose{Action::kClose};
Action ClickOn(int id) { return Action{Action::kClick, id}; }

// The action is captured by value because the step runs later, inside the box's message loop, when
// the caller's action may be gone.
headless::Step StepFor(Action a) {
    return [a] {
        HWND box = Box();
        // A failed ASSERT leaves this lambda only, not the test, so MessageBoxW keeps waiting and
        // goes on to the next step.
        ASSERT_NE(box, nullptr) << "the box is up when the script runs";
        switch (a.kind) {
        case Action::kKey:
            headless::PressKey(a.value, false, a.shift);
            break;
        case Action::kClick:
            // Each button's control id is the answer it gives, so the value finds the button. The
            // point 20, 10 falls well inside a button of 88 by 26.
            headless::Click(GetDlgItem(box, a.value), 20, 10);
            break;
        case Action::kClose:
            headless::Close(box);
            break;
        }
    };
}

using MessageBoxTest = ControlsTest;

TEST_F(MessageBoxTest, AnswersByMouseAndKeys) {
    // A row has to end with an action that answers the box, so those that show an input being
    // ignored add one that is not. In the row where the close box does nothing, the close leaves
    // the focus on Yes, Tab moves it to No, and Enter then gives IDNO.
    const struct {
        const char* name;
        UINT type;
        std::vector<Action> actions;
        int expected;
    } cases[] = {
        {"OK: Enter", MB_OK, {kEnter}, IDOK},
        {"OK: Escape", MB_OK, {kEscape}, IDOK},
        {"OK: click", MB_OK | MB_ICONWARNING, {ClickOn(IDOK)}, IDOK},
        {"OK: close box", MB_OK, {kClose}, IDOK},
        {"OK/Cancel: Enter", MB_OKCANCEL, {kEnter}, IDOK},
        {"OK/Cancel: Escape", MB_OKCANCEL, {kEscape}, IDCANCEL},
        {"OK/Cancel: Tab then Enter", MB_OKCANCEL, {kTab, kEnter}, IDCANCEL},
        {"OK/Cancel: close box", MB_OKCANCEL, {kClose}, IDCANCEL},
        {"Yes/No: Enter", MB_YESNO | MB_ICONINFORMATION, {kEnter}, IDYES},
        {"Yes/No: Tab then Enter", MB_YESNO, {kTab, kEnter}, IDNO},
        {"Yes/No: Tab twice comes back", MB_YESNO, {kTab, kTab, kEnter}, IDYES},
        {"Yes/No: click No", MB_YESNO, {ClickOn(IDNO)}, IDNO},
        {"Yes/No: click Yes", MB_YESNO, {ClickOn(IDYES)}, IDYES},
        {"Yes/No: Escape does nothing", MB_YESNO, {kEscape, kEnter}, IDYES},
        {"Yes/No: the close box does nothing", MB_YESNO, {kClose, kTab, kEnter}, IDNO},
        {"Yes/No: Space presses the focused button", MB_YESNO, {kTab, kSpace}, IDNO},
        {"Yes/No with the second as default: Enter", MB_YESNO | MB_DEFBUTTON2, {kEnter}, IDNO},
        {"Yes/No/Cancel: Escape", MB_YESNOCANCEL, {kEscape}, IDCANCEL},
        {"Yes/No/Cancel: Shift+Tab wraps to the last", MB_YESNOCANCEL, {kShiftTab, kEnter}, IDCANCEL},
        {"Yes/No/Cancel: Tab, Tab, Enter", MB_YESNOCANCEL, {kTab, kTab, kEnter}, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<headless::Step> steps;
        for (const Action& a : c.actions) steps.push_back(StepFor(a));
        // The script has to be in place before the call, because MessageBoxW does not return until
        // the box is answered.
        headless::SetScript(steps);
        EXPECT_EQ(MessageBoxW(parent_, u"Quer abrir a playlist no navegador?", kTitle, c.type), c.expected);
        // No steps left means that the box did not close before the last action, and the next
        // check means that it did not wait again after it. Together they show that exactly the
        // last action answered, for example that Escape did not already end a Yes/No box.
        EXPECT_EQ(headless::StepsLeft(), 0u);
        EXPECT_FALSE(headless::ScriptExhausted()) << "answered before the script ran out";
        EXPECT_EQ(Box(), nullptr) << "the box is gone";
    }
}

TEST_F(MessageBoxTest, TheOwnerIsDisabledWhileShownAndHandedBackBeforeTheBoxGoes) {
    HWND button = AddControl(u"BUTTON", u"Abrir", BS_PUSHBUTTON, {20, 20, 120, 50}, 5);
    // The flag starts as the opposite of what is expected, so the test fails if the step never
    // runs.
    bool enabledDuring = true;
    HWND ownerOfBox = nullptr;
    HWND focusDuring = nullptr;
    HWND yes = nullptr;
    // Capturing by reference works because the step runs inside the MessageBoxW call below, while
    // these locals are alive.
    headless::SetScript({[&] {
        HWND box = Box();
        enabledDuring = IsWindowEnabled(parent_);
        ownerOfBox = GetWindow(box, GW_OWNER);
        // The focus and the Yes button are read before the click, which could move the focus, and
        // while the box exists. After the call the handles serve only for comparison.
        focusDuring = GetFocus();
        yes = GetDlgItem(box, IDYES);
        // Clicks on the disabled owner go nowhere.
        headless::Click(button, 10, 10);
        headless::PressKey(VK_RETURN);
    }});
    // Drops what creating the button recorded, so the events checked below come from the box's run
    // alone.
    ClearEvents();
    // Any window of the owner's family stands for its top-level window.
    int answer = MessageBoxW(button, u"Texto", kTitle, MB_YESNO | MB_ICONINFORMATION);
    EXPECT_EQ(answer, IDYES);
    EXPECT_FALSE(enabledDuring);
    EXPECT_EQ(ownerOfBox, parent_);
    EXPECT_EQ(focusDuring, yes) << "the default button has the focus";
    EXPECT_EQ(CountNotifications(button, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindowEnabled(parent_));
    EXPECT_EQ(GetActiveWindow(), parent_);
    bool sawEnable = false;
    for (const Event& e : Events()) {
        // This is the moment the owner gets enabled again. Two top-level windows at that point are
        // the owner and the box. The order matters: if the box went first, the owner would still
        // be disabled and Windows would activate some other window.
        if (e.message == WM_ENABLE && e.code == TRUE) {
            sawEnable = true;
            EXPECT_EQ(e.topLevels, 2u) << "re-enabled while the box still existed";
        }
    }
    EXPECT_TRUE(sawEnable);
}

TEST_F(MessageBoxTest, AnOwnerThatWasDisabledStaysDisabled) {
    // The box has to restore the state it found, not simply enable the owner when it closes.
    EnableWindow(parent_, FALSE);
    headless::SetScript({StepFor(kEnter)});
    EXPECT_EQ(MessageBoxW(parent_, u"Texto", kTitle, MB_OK), IDOK);
    EXPECT_FALSE(IsWindowEnabled(parent_));
}

TEST_F(MessageBoxTest, WithoutAnOwnerTheBoxIsCentredOnTheScreen) {
    // Starting from a real window makes the null expected below proof that the step ran and found
    // no owner.
    HWND owner = parent_;
    RECT box{};
    bool ownerEnabled = false;
    headless::SetScript({[&] {
        GetWindowRect(Box(), &box);
        owner = GetWindow(Box(), GW_OWNER);
        ownerEnabled = IsWindowEnabled(parent_);
        headless::PressKey(VK_RETURN);
    }});
    EXPECT_EQ(MessageBoxW(nullptr, u"Texto", kTitle, MB_OK), IDOK);
    EXPECT_EQ(owner, nullptr);
    EXPECT_TRUE(ownerEnabled) << "no window is disabled";
    // 960, 540 is the middle of a 1920 by 1080 screen. The tolerance of one covers the halving of
    // an odd width or height.
    EXPECT_NEAR((box.left + box.right) / 2, 960, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, 540, 1);
}

TEST_F(MessageBoxTest, CentredOnTheOwner) {
    RECT box{}, owner{};
    headless::SetScript({[&] {
        GetWindowRect(Box(), &box);
        headless::PressKey(VK_RETURN);
    }});
    MessageBoxW(parent_, u"Texto", kTitle, MB_OK);
    // The owner can be measured after the call, since showing the box does not move it.
    GetWindowRect(parent_, &owner);
    EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 1);
    EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
}

TEST_F(MessageBoxTest, TheDefaultFrameFollowsTheFocus) {
    // The button type is a number in the low bits of the style, not a set of flags, so it has to
    // be masked out and compared whole.
    auto isDefault = [](int id) {
        return (GetWindowLongW(GetDlgItem(Box(), id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    };
    // Every flag starts as the opposite of its expected value, so a step that does not run cannot
    // pass.
    bool noIsDefault = false, yesIsDefault = true, focusOnNo = false;
    bool yesDefaultAfterTab = false, noDefaultAfterTab = true;
    // Two steps are needed because the second runs when the box waits again, after Tab has been
    // handled. The default frame starts on No through MB_DEFBUTTON2 and moves to Yes with the
    // focus, so Enter answers IDYES and not the button first set as default.
    headless::SetScript({[&] {
                             noIsDefault = isDefault(IDNO);
                             yesIsDefault = isDefault(IDYES);
                             focusOnNo = GetFocus() == GetDlgItem(Box(), IDNO);
                             headless::PressKey(VK_TAB);
                         },
                         [&] {
                             yesDefaultAfterTab = isDefault(IDYES);
                             noDefaultAfterTab = isDefault(IDNO);
                             headless::PressKey(VK_RETURN);
                         }});
    EXPECT_EQ(MessageBoxW(parent_, u"Texto", kTitle, MB_YESNO | MB_DEFBUTTON2), IDYES);
    EXPECT_TRUE(noIsDefault);
    EXPECT_FALSE(yesIsDefault);
    EXPECT_TRUE(focusOnNo);
    EXPECT_TRUE(yesDefaultAfterTab);
    EXPECT_FALSE(noDefaultAfterTab);
}

TEST_F(MessageBoxTest, CaptionsInPortugueseAndEnglish) {
    const struct {
        const char* locale;
        std::u16string yes, no, cancel;
    } cases[] = {
        {"pt_BR.UTF-8", u"Sim", u"Não", u"Cancelar"},
        {"en_US.UTF-8", u"Yes", u"No", u"Cancel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        // The locale has to be set before MessageBoxW creates the buttons, and the object has to
        // live until the call returns.
        LocaleOverride locale(c.locale);
        std::u16string yes, no, cancel;
        // The captions are read while the buttons exist. MB_YESNOCANCEL shows all three in one box
        // and also gives Escape an answer to end it with.
        headless::SetScript({[&] {
            yes = TextOf(GetDlgItem(Box(), IDYES));
            no = TextOf(GetDlgItem(Box(), IDNO));
            cancel = TextOf(GetDlgItem(Box(), IDCANCEL));
            headless::PressKey(VK_ESCAPE);
        }});
        EXPECT_EQ(MessageBoxW(parent_, u"Texto", kTitle, MB_YESNOCANCEL), IDCANCEL);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        EXPECT_EQ(cancel, c.cancel);
    }
}

TEST_F(MessageBoxTest, ANullCaptionReadsError) {
    bool found = false;
    // Box() looks for kTitle and would find nothing here, so the step searches for the default
    // caption itself.
    headless::SetScript({[&] {
        found = headless::FindWindowByTitle(u"Error") != nullptr;
        headless::PressKey(VK_RETURN);
    }});
    EXPECT_EQ(MessageBoxW(parent_, u"Texto", nullptr, MB_OK), IDOK);
    EXPECT_TRUE(found);
}

TEST_F(MessageBoxTest, AQuitMessageEndsTheBoxAndIsPostedAgain) {
    // Stands for a program that is told to quit while the box is up.
    headless::SetScript({[] { PostQuitMessage(7); }});
    // Zero is no button's id, so a caller can tell this apart from an answer.
    EXPECT_EQ(MessageBoxW(parent_, u"Texto", kTitle, MB_YESNO), 0);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(parent_));
    MSG msg{};
    // The box's own loop takes WM_QUIT off the queue. Unless it is posted again with the same exit
    // code, the program's outer loop never sees it and keeps running.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(MessageBoxTest, LayoutOfTheBox) {
    // The first paragraph is too long for one line, so the width limit and the wrapping both come
    // into play, and the two breaks add a blank line.
    const std::u16string longText =
        u"O YouTube Music não tem um aplicativo oficial comum para Windows (só como atalho/PWA do navegador), "
        u"então a playlist abre pelo navegador.\n\nQuer abrir no navegador agora?";
    RECT box{}, client{}, no{}, yes{};
    COLORREF top = 0, strip = 0, iconBlue = 0, iconWhite = 0;
    headless::SetScript({[&] {
        HWND b = Box();
        GetWindowRect(b, &box);
        GetClientRect(b, &client);
        GetWindowRect(GetDlgItem(b, IDNO), &no);
        GetWindowRect(GetDlgItem(b, IDYES), &yes);
        // Window rectangles are in screen coordinates, but the checks compare them with the client
        // area. A null source window means the screen, and a RECT is converted as two points,
        // hence the 2.
        MapWindowPoints(nullptr, b, reinterpret_cast<POINT*>(&no), 2);
        MapWindowPoints(nullptr, b, reinterpret_cast<POINT*>(&yes), 2);
        // The top right corner is clear of the icon and the text, and the bottom left corner is
        // clear of the right-aligned buttons, so each pixel shows plain background.
        top = headless::Pixel(b, client.right - 3, 3);
        strip = headless::Pixel(b, 3, client.bottom - 3);
        using namespace platform::controls;
        // Both points are offsets from the icon's top left corner at kMessagePadding: one on its
        // blue ground, the other on the white sign within it.
        iconBlue = headless::Pixel(b, kMessagePadding + 6, kMessagePadding + 16);
        iconWhite = headless::Pixel(b, kMessagePadding + 16, kMessagePadding + 20);
        headless::PressKey(VK_RETURN);
    }});
    MessageBoxW(parent_, longText.c_str(), kTitle, MB_YESNO | MB_ICONINFORMATION);
    int width = box.right - box.left;
    // The lower bound shows that a long text widens the box, the upper one that it wraps instead
    // of widening it further.
    EXPECT_GE(width, 400);
    EXPECT_LE(width, 520);
    EXPECT_EQ(top, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(strip, GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(no.right, client.right - platform::controls::kMessageStripMargin) << "buttons right-aligned";
    EXPECT_LT(yes.right, no.left);
    // The button size is written out here, so a change to the layout constants shows up in this
    // test.
    EXPECT_EQ(no.bottom - no.top, 26);
    EXPECT_EQ(no.right - no.left, 88);
    // The blue is checked by range, which leaves its exact shade open, while the sign has to be
    // pure white.
    EXPECT_GT(GetBValue(iconBlue), 150);
    EXPECT_LT(GetRValue(iconBlue), 60);
    EXPECT_EQ(iconWhite, RGB(255, 255, 255));
    // Four lines of wrapped text and a blank line make the box taller than one line would.
    EXPECT_GT(client.bottom, 5 * 16 + 42);
}

}  // namespace
}  // namespace controls_test
