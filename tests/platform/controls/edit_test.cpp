// The single-line edit on the headless screen: editing keys, typing, mouse
// selection, clipboard, undo, notifications, limit, and what it draws.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls_fixture.h"
#include "platform/user/controls/edit_layout.h"

namespace controls_test {
namespace {

// Drives a real EDIT control with simulated keys, mouse, clipboard and direct messages, then
// checks its text, selection, notifications and pixels. Each test creates its control through Edit
// or AddControl, gives it the focus when input or the caret matters, and clears the recorded
// events just before the action it counts. Input and focus changes are followed by PumpUntilIdle,
// because notifications and painting are read only after the queue is empty. XOf and TextArea turn
// text positions into client pixels for the mouse and drawing tests. Positions are UTF-16 code
// units throughout, so a surrogate pair counts as two.
constexpr int kEditId = 100;

class EditTest : public ControlsTest {
protected:
    // The width is that of the whole window; the client edge takes some of it from the client
    // area. Passing 0 as style drops ES_AUTOHSCROLL, which makes typing stop at the edge of the
    // box.
    HWND Edit(LPCWSTR text = u"", int width = 220, DWORD style = ES_AUTOHSCROLL) {
        return AddControl(u"EDIT", text, style, {20, 20, 20 + width, 50}, kEditId, WS_EX_CLIENTEDGE);
    }
    // Reads through the pointers, which carry full 32-bit positions. The result is ordered start
    // before end, so it does not tell which end the caret is on.
    static std::pair<DWORD, DWORD> Selection(HWND edit) {
        DWORD start = 0, end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }
    // The client x at which the caret stands before text[pos].
    int XOf(HWND edit, size_t pos) {
        std::u16string text = TextOf(edit);
        HDC dc = GetDC(edit);
        // A fresh DC holds the default font, so the control's font must be selected for the widths
        // to agree with what it draws. The old object goes back before the DC is released.
        HGDIOBJ old = SelectObject(dc, TestFont());
        SIZE size{};
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(pos), &size);
        SelectObject(dc, old);
        ReleaseDC(edit, dc);
        // The scroll offset is not included, so this holds only while the text is unscrolled.
        return platform::controls::kEditSideMargin + size.cx;
    }
    // The line's pixels right of the caret's first column.
    RECT TextArea(HWND edit) {
        RECT c = ClientOf(edit);
        // Starts one pixel after the margin to leave out the caret of an empty, focused edit,
        // which would otherwise count as dark ink.
        return RECT{platform::controls::kEditSideMargin + 1, 0, c.right, c.bottom};
    }
};

struct Key {
    int vk;
    bool ctrl = false;
    bool shift = false;
};
const Key kLeft{VK_LEFT}, kRight{VK_RIGHT}, kHome{VK_HOME}, kEnd{VK_END};
const Key kShiftLeft{VK_LEFT, false, true}, kShiftHome{VK_HOME, false, true}, kShiftEnd{VK_END, false, true};
const Key kCtrlLeft{VK_LEFT, true}, kCtrlRight{VK_RIGHT, true}, kCtrlShiftLeft{VK_LEFT, true, true};
const Key kBack{VK_BACK}, kDelete{VK_DELETE}, kShiftDelete{VK_DELETE, false, true};
const Key kCtrlBack{VK_BACK, true}, kCtrlDelete{VK_DELETE, true};
const Key kCtrlA{'A', true}, kCtrlX{'X', true}, kCtrlZ{'Z', true}, kCtrlB{'B', true};

// One row: the starting text and selection, the keys to press, and the expected outcome. The
// anchor may be larger than the caret, as in the row that starts from 3, 1, to describe a
// selection made backwards.
struct KeyCase {
    const char* name;
    std::u16string text;
    DWORD anchor, caret;
    std::vector<Key> keys;
    std::u16string expectedText;
    DWORD selStart, selEnd;
    int changes;  // EN_CHANGE
};

// Each row gets a new control, so undo state and selection cannot leak from one row into the next.
TEST_F(EditTest, EditingKeys) {
    const std::u16string pair = u"a\U0001F600b";
    // Worked examples: in "forro modao" with the caret at 8, Ctrl+Backspace removes units 6 to 8
    // ("mo") and leaves "forro dao"; with the caret at 2, Ctrl+Delete removes units 2 to 6 ("rro
    // ") and leaves "fomodao". An undo is itself a change, so a deletion followed by Ctrl+Z counts
    // two.
    const KeyCase cases[] = {
        {"Left moves one character", u"abc", 3, 3, {kLeft}, u"abc", 2, 2, 0},
        {"Right at the end stays", u"abc", 3, 3, {kRight}, u"abc", 3, 3, 0},
        {"Shift+Left extends from the anchor", u"abc", 3, 3, {kShiftLeft, kShiftLeft}, u"abc", 1, 3, 0},
        {"Left collapses a selection to its start", u"abcd", 1, 3, {kLeft}, u"abcd", 1, 1, 0},
        {"Right collapses a selection to its end", u"abcd", 3, 1, {kRight}, u"abcd", 3, 3, 0},
        {"End and Home", u"abc", 1, 1, {kEnd}, u"abc", 3, 3, 0},
        {"Home", u"abc", 2, 2, {kHome}, u"abc", 0, 0, 0},
        {"Shift+Home selects to the start", u"abc", 2, 2, {kShiftHome}, u"abc", 0, 2, 0},
        {"Shift+End selects to the end", u"abc", 1, 1, {kShiftEnd}, u"abc", 1, 3, 0},
        {"Ctrl+Right goes to the next word", u"forro modao", 0, 0, {kCtrlRight}, u"forro modao", 6, 6, 0},
        {"Ctrl+Left goes to the word start", u"forro modao", 11, 11, {kCtrlLeft}, u"forro modao", 6, 6, 0},
        {"Ctrl+Shift+Left selects the word", u"forro modao", 11, 11, {kCtrlShiftLeft}, u"forro modao", 6, 11, 0},
        {"Left steps over a surrogate pair", pair, 3, 3, {kLeft}, pair, 1, 1, 0},
        {"Backspace deletes the previous character", u"abc", 3, 3, {kBack}, u"ab", 2, 2, 1},
        {"Backspace at the start changes nothing", u"abc", 0, 0, {kBack}, u"abc", 0, 0, 0},
        {"Backspace deletes a surrogate pair whole", pair, 3, 3, {kBack}, u"ab", 1, 1, 1},
        {"Backspace deletes the selection", u"abcdef", 1, 4, {kBack}, u"aef", 1, 1, 1},
        {"Delete deletes the next character", u"abc", 0, 0, {kDelete}, u"bc", 0, 0, 1},
        {"Delete at the end changes nothing", u"abc", 3, 3, {kDelete}, u"abc", 3, 3, 0},
        {"each Backspace is one change", u"abcd", 4, 4, {kBack, kBack, kBack}, u"a", 1, 1, 3},
        {"Ctrl+Backspace deletes the word before", u"forro modao", 11, 11, {kCtrlBack}, u"forro ", 6, 6, 1},
        {"Ctrl+Backspace takes the blanks and the word", u"forro  modao", 7, 7, {kCtrlBack}, u"modao", 0, 0, 1},
        {"Ctrl+Backspace inside a word takes its start", u"forro modao", 8, 8, {kCtrlBack}, u"forro dao", 6, 6, 1},
        {"Ctrl+Backspace at the start changes nothing", u"forro", 0, 0, {kCtrlBack}, u"forro", 0, 0, 0},
        {"Ctrl+Backspace deletes only the selection", u"forro modao", 7, 9, {kCtrlBack}, u"forro mao", 7, 7, 1},
        {"Ctrl+Delete deletes the word and its blanks", u"forro modao", 0, 0, {kCtrlDelete}, u"modao", 0, 0, 1},
        {"Ctrl+Delete inside a word takes its end", u"forro modao", 2, 2, {kCtrlDelete}, u"fomodao", 2, 2, 1},
        {"Ctrl+Delete at the end changes nothing", u"forro", 5, 5, {kCtrlDelete}, u"forro", 5, 5, 0},
        {"Ctrl+Backspace is undone in one step", u"forro modao", 11, 11, {kCtrlBack, kCtrlZ}, u"forro modao", 11, 11,
         2},
        {"Ctrl+A selects everything", u"abc", 1, 1, {kCtrlA}, u"abc", 0, 3, 0},
        {"Ctrl+X cuts the selection", u"abc", 0, 2, {kCtrlX}, u"c", 0, 0, 1},
        {"Ctrl+X without a selection does nothing", u"abc", 1, 1, {kCtrlX}, u"abc", 1, 1, 0},
        {"Shift+Delete cuts", u"abc", 0, 1, {kShiftDelete}, u"bc", 0, 0, 1},
        {"Ctrl+Z undoes a deletion", u"abc", 3, 3, {kBack, kCtrlZ}, u"abc", 3, 3, 2},
        {"a second Ctrl+Z redoes it", u"abc", 3, 3, {kBack, kCtrlZ, kCtrlZ}, u"ab", 2, 2, 3},
        {"Ctrl+Z with nothing to undo", u"abc", 3, 3, {kCtrlZ}, u"abc", 3, 3, 0},
        {"Ctrl+B is no edit", u"abc", 3, 3, {kCtrlB}, u"abc", 3, 3, 0},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = Edit();
        SetWindowTextW(edit, c.text.c_str());
        // Must follow SetWindowTextW, which puts the caret back at 0. The first argument is the
        // anchor and the second the caret.
        SendMessageW(edit, EM_SETSEL, c.anchor, c.caret);
        SetFocus(edit);
        headless::PumpUntilIdle();
        // Setting the text has already sent an EN_CHANGE; clearing here leaves only the changes
        // made by the keys.
        ClearEvents();
        for (const Key& k : c.keys) headless::PressKey(k.vk, k.ctrl, k.shift);
        headless::PumpUntilIdle();
        WCHAR buffer[64] = {};
        GetWindowTextW(edit, buffer, 64);
        EXPECT_EQ(std::u16string(buffer), c.expectedText);
        EXPECT_EQ(Selection(edit), std::make_pair(c.selStart, c.selEnd));
        EXPECT_EQ(CountNotifications(edit, EN_CHANGE), c.changes);
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, TypingInsertsEachCharacterWithItsOwnChange) {
    HWND edit = Edit(u"", 220);
    SetFocus(edit);
    ClearEvents();
    // TypeText takes UTF-8: the last letter is two bytes but one character, hence five changes and
    // not six.
    headless::TypeText("forró");
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(edit), u"forró");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 5);
    // EN_UPDATE comes before each EN_CHANGE.
    std::vector<int> changes;
    // Drops other notifications, such as those about focus, so that the remaining codes can be
    // checked in pairs.
    for (int code : Notifications(edit)) {
        if (code == EN_UPDATE || code == EN_CHANGE) changes.push_back(code);
    }
    // Fatal on purpose: the loop below reads changes[i + 1] and needs an even count.
    ASSERT_EQ(changes.size(), 10u);
    for (size_t i = 0; i < changes.size(); i += 2) {
        EXPECT_EQ(changes[i], EN_UPDATE);
        EXPECT_EQ(changes[i + 1], EN_CHANGE);
    }
}

// The four UTF-8 bytes become two UTF-16 units, so the caret ends at 2 although there was only one
// EN_CHANGE. A single Left must then go to 0, not to 1 between the halves.
TEST_F(EditTest, ACharacterOutsideThePlaneIsOneCharacter) {
    HWND edit = Edit();
    SetFocus(edit);
    ClearEvents();
    headless::TypeText("\xF0\x9F\x8E\xA7");  // U+1F3A7
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(edit), u"\U0001F3A7");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{2}, DWORD{2}));
    headless::PressKey(VK_LEFT);
    headless::PumpUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{0}));
}

TEST_F(EditTest, ControlCharactersAreNeverInserted) {
    HWND edit = Edit(u"ab");
    SetFocus(edit);
    ClearEvents();
    std::vector<WCHAR> controls;
    for (WCHAR c = 1; c < 0x20; ++c) controls.push_back(c);
    controls.push_back(0x7F);
    for (WCHAR c : controls) {
        SCOPED_TRACE(int(c));
        // Sends WM_CHAR directly, so the control's own filter is tested without any key
        // translation in front of it.
        SendMessageW(edit, WM_CHAR, c, 0);
        EXPECT_EQ(TextOf(edit), u"ab");
    }
    // Counted before the shortcuts below, since Ctrl+V among them may rightly report a change.
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 0);
    // In alphabetical order Ctrl+A selects "ab", Ctrl+C copies it, Ctrl+V replaces the selection
    // with the same text, Ctrl+X finds no selection and Ctrl+Z undoes the paste. The text is
    // therefore "ab" again at the end, provided no other letter inserts anything.
    for (int letter = 'A'; letter <= 'Z'; ++letter) headless::PressKey(letter, true);
    headless::PumpUntilIdle();
    EXPECT_NE(TextOf(edit).find(u"ab"), std::u16string::npos) << "shortcuts insert nothing";
    EXPECT_EQ(TextOf(edit).size(), 2u);
}

TEST_F(EditTest, SetTextNotifiesOnceAndPutsTheCaretAtTheStart) {
    HWND edit = Edit(u"inicial");
    EXPECT_EQ(TextOf(edit), u"inicial");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 0) << "the creation text is no change";
    ClearEvents();
    SetWindowTextW(edit, u"novo texto");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 1);
    EXPECT_EQ(Notifications(edit).front(), EN_UPDATE);
    EXPECT_EQ(TextOf(edit), u"novo texto");
    EXPECT_EQ(GetWindowTextLengthW(edit), 10);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{0}));
    // The size passed to WM_GETTEXT includes the terminator, so a buffer of 5 receives four
    // characters, and the return value is 4.
    WCHAR small[5] = {};
    EXPECT_EQ(SendMessageW(edit, WM_GETTEXT, 5, reinterpret_cast<LPARAM>(small)), 4);
    EXPECT_EQ(std::u16string(small), u"novo");
    SetWindowTextW(edit, u"novo texto");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 2) << "setting the same text is a change too";
}

TEST_F(EditTest, ReplaceSelAndSetSel) {
    HWND edit = Edit(u"forro modao");
    SendMessageW(edit, EM_SETSEL, 0, -1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{11}));
    // An end beyond the text is clamped to its length, 11. This also leaves the caret at 11, which
    // the next step relies on: a start of -1 drops the selection and keeps the caret where it is.
    SendMessageW(edit, EM_SETSEL, 6, 100);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{11}));
    SendMessageW(edit, EM_SETSEL, DWORD(-1), 0);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{11}, DWORD{11})) << "-1 only drops the selection";
    // Given backwards, the range is still reported in order. With null pointers EM_GETSEL returns
    // both ends packed into one value, 6 in the low word and 9 in the high word.
    SendMessageW(edit, EM_SETSEL, 9, 6);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{9}));
    EXPECT_EQ(SendMessageW(edit, EM_GETSEL, 0, 0), MAKELRESULT(6, 9));
    ClearEvents();
    // TRUE makes the replacement undoable. It swaps units 6 to 9 ("mod") for four new ones, so the
    // caret lands at 6 + 4 = 10.
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(u"xaxé"));
    EXPECT_EQ(TextOf(edit), u"forro xaxéao");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 1);
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{10}, DWORD{10}));
    EXPECT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    EXPECT_TRUE(SendMessageW(edit, EM_UNDO, 0, 0));
    EXPECT_EQ(TextOf(edit), u"forro modao");
}

// Undo has a single level: five typed characters form one step, and a second undo brings them
// back. Setting the text from outside empties it, so EM_CANUNDO and EM_UNDO then both report
// false.
TEST_F(EditTest, UndoOfTypingAndWhatEmptiesIt) {
    HWND edit = Edit();
    SetFocus(edit);
    EXPECT_FALSE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    headless::TypeText("samba");
    headless::PumpUntilIdle();
    ASSERT_TRUE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    ClearEvents();
    headless::PressKey('Z', true);
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(edit), u"") << "a typed run undoes at once";
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 1);
    EXPECT_TRUE(SendMessageW(edit, WM_UNDO, 0, 0));
    EXPECT_EQ(TextOf(edit), u"samba");
    SetWindowTextW(edit, u"outro");
    EXPECT_FALSE(SendMessageW(edit, EM_CANUNDO, 0, 0));
    EXPECT_FALSE(SendMessageW(edit, EM_UNDO, 0, 0));
}

TEST_F(EditTest, ClipboardRoundTrip) {
    HWND from = Edit(u"Zumbalo");
    // A second control, so that the copy and the paste can be told apart by the notifications of
    // each handle.
    HWND to = AddControl(u"EDIT", u"", ES_AUTOHSCROLL, {20, 70, 240, 100}, 101, WS_EX_CLIENTEDGE);
    SetFocus(from);
    headless::PressKey('A', true);
    headless::PressKey('C', true);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::ClipboardText(), u"Zumbalo");
    SetFocus(to);
    ClearEvents();
    headless::PressKey('V', true);
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(to), u"Zumbalo");
    EXPECT_EQ(CountNotifications(to, EN_CHANGE), 1);
    EXPECT_EQ(CountNotifications(from, EN_CHANGE), 0) << "copying changes nothing";

    headless::SetClipboardText(u"forró");
    // Shift+Insert is the older paste shortcut. The caret still stands after the first paste, so
    // the new text is appended.
    headless::PressKey(VK_INSERT, false, true);
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(to), u"Zumbaloforró");

    SendMessageW(to, EM_SETSEL, 0, 7);
    // Ctrl+Insert copies. The selection from 0 to 7 covers just "Zumbalo", and it stays selected
    // for the WM_CUT that follows.
    headless::PressKey(VK_INSERT, true);
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::ClipboardText(), u"Zumbalo");
    SendMessageW(to, WM_CUT, 0, 0);
    EXPECT_EQ(TextOf(to), u"forró");
    EXPECT_EQ(headless::ClipboardText(), u"Zumbalo");
}

TEST_F(EditTest, PasteTakesTheFirstLineAndNothingFromAnEmptyClipboard) {
    HWND edit = Edit(u"x");
    // With the "x" selected, a paste that wrongly went ahead with empty text would delete it.
    SendMessageW(edit, EM_SETSEL, 0, 1);
    ClearEvents();
    headless::SetClipboardText(u"");
    SendMessageW(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), u"x");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 0);
    // The text is cut at the first line break, whether CR LF, a lone LF or a lone CR; the last row
    // has none and is pasted whole.
    const struct {
        std::u16string clip;
        std::u16string expected;
    } cases[] = {{u"ab\r\ncd", u"ab"}, {u"ab\ncd", u"ab"}, {u"ab\rcd", u"ab"}, {u"abc", u"abc"}};
    for (const auto& c : cases) {
        SetWindowTextW(edit, u"");
        headless::SetClipboardText(c.clip);
        SendMessageW(edit, WM_PASTE, 0, 0);
        EXPECT_EQ(TextOf(edit), c.expected);
    }
    // Works on the "abc" left by the last row of the table, so that row must stay last. Clearing
    // units 0 to 1 leaves "bc".
    SendMessageW(edit, EM_SETSEL, 0, 1);
    SendMessageW(edit, WM_CLEAR, 0, 0);
    EXPECT_EQ(TextOf(edit), u"bc");
}

// A paste can complete a pair with a lone half already in the text. In the first row a high half
// inserted at 1 would leave the caret at 2, between the halves, so it must move on to 3. In the
// last row the paste is seven units long and the caret moves from 7 to 8.
TEST_F(EditTest, TextWithLoneSurrogatesNeverLeavesTheCaretInsideAPair) {
    struct Case {
        const char* name;
        std::u16string text;  // set with WM_SETTEXT
        DWORD at;             // where the caret is put before the paste
        std::u16string clip;
        std::u16string expected;
        DWORD caret;
    } cases[] = {
        {"a lone high pasted before a lone low", u"a\xDE00", 1, u"\xD83D", u"a\U0001F600", 3},
        {"a lone low pasted after a lone high", u"\xD83D" u"a", 1, u"\xDE00", u"\U0001F600" u"a", 2},
        {"a paste that ends in a high", u"\xDE00", 0, u"Forr\u00F3 \xD83D", u"Forr\u00F3 \U0001F600", 8},
    };
    HWND edit = Edit();
    SetFocus(edit);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetWindowTextW(edit, c.text.c_str());
        SendMessageW(edit, EM_SETSEL, c.at, c.at);
        headless::SetClipboardText(c.clip);
        headless::PressKey('V', true);
        headless::PumpUntilIdle();
        EXPECT_EQ(TextOf(edit), c.expected);
        EXPECT_EQ(Selection(edit), std::make_pair(c.caret, c.caret));
        // Backspace from there takes the pair whole.
        headless::PressKey(VK_BACK);
        headless::PumpUntilIdle();
        // The pair is two units long, so one Backspace shortens the text by 2.
        EXPECT_EQ(TextOf(edit).size(), c.expected.size() - 2);
    }
}

TEST_F(EditTest, TheLengthLimit) {
    HWND edit = Edit();
    SetFocus(edit);
    SendMessageW(edit, EM_LIMITTEXT, 3, 0);
    ClearEvents();
    // The fourth character is refused: three changes are reported, and EN_MAXTEXT tells the parent
    // about the refusal.
    headless::TypeText("abcd");
    headless::PumpUntilIdle();
    EXPECT_EQ(TextOf(edit), u"abc");
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 3);
    EXPECT_GE(CountNotifications(edit, EN_MAXTEXT), 1);
    SetWindowTextW(edit, u"longer than three");
    EXPECT_EQ(GetWindowTextLengthW(edit), 17) << "the limit binds the user, not WM_SETTEXT";

    // A fresh control, because the first one still carries the limit of 3. With the default limit
    // a paste that is too long is cut to 30000 characters and not refused.
    HWND fresh = AddControl(u"EDIT", u"", ES_AUTOHSCROLL, {20, 70, 240, 100}, 101, WS_EX_CLIENTEDGE);
    headless::SetClipboardText(std::u16string(30005, u'a'));
    SendMessageW(fresh, WM_PASTE, 0, 0);
    EXPECT_EQ(GetWindowTextLengthW(fresh), 30000);
}

TEST_F(EditTest, MouseSelection) {
    HWND edit = Edit(u"forro modao");
    HWND other = AddControl(u"BUTTON", u"x", BS_PUSHBUTTON, {300, 20, 360, 50}, 5);
    // Puts the focus elsewhere first, so the click below has to bring it to the edit.
    SetFocus(other);
    // One pixel past the boundary is still nearest to position 5, which avoids depending on an
    // exact hit.
    headless::Click(edit, XOf(edit, 5) + 1, 10);
    headless::PumpUntilIdle();
    EXPECT_EQ(GetFocus(), edit) << "a click gives the edit the focus";
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{5}, DWORD{5}));

    // Presses at the first x, moves through the ones after it and releases at the last. The x
    // values are client coordinates of the edit and may lie outside it.
    auto drag = [&](std::vector<int> xs) {
        headless::MouseDown(edit, xs.front(), 10);
        for (size_t i = 1; i < xs.size(); ++i) headless::MoveMouse(edit, xs[i], 10);
        headless::MouseUp(edit, xs.back(), 10);
        headless::PumpUntilIdle();
    };
    drag({XOf(edit, 0), XOf(edit, 3), XOf(edit, 5) - 1});
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{5}));
    drag({XOf(edit, 11), XOf(edit, 6)});
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{11})) << "dragging backwards";
    // The box is only 220 pixels wide, so the selection reaches the end at 11 only if the edit
    // captured the mouse on the press. The check below it confirms that the release gave the
    // capture back.
    drag({XOf(edit, 2), 600});  // far right of the box, still captured
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{2}, DWORD{11}));
    EXPECT_EQ(GetCapture(), nullptr);

    // A plain click sets the anchor at 2; the click with Shift held then moves only the caret, to
    // 8.
    headless::Click(edit, XOf(edit, 2), 10);
    headless::KeyDown(VK_SHIFT);
    headless::Click(edit, XOf(edit, 8), 10);
    headless::KeyUp(VK_SHIFT);
    headless::PumpUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{2}, DWORD{8})) << "Shift+click extends";

    // Position 8 lies inside "modao", which spans units 6 to 11.
    headless::DoubleClick(edit, XOf(edit, 8), 10);
    headless::PumpUntilIdle();
    EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{11})) << "a double click selects the word";
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), 0);
}

TEST_F(EditTest, CueBannerShowsOnlyWhileEmpty) {
    // The cue is recognised by its brightness, which must stay near the system grey. The threshold
    // of 200 used below also catches lighter, antialiased strokes.
    const int grey = Brightness(GetSysColor(COLOR_GRAYTEXT));
    const struct {
        const char* name;
        BOOL whileFocused;
        bool focused;
        bool shown;
    } cases[] = {
        {"unfocused", FALSE, false, true},
        {"focused, hidden on focus", FALSE, true, false},
        {"focused, kept while focused", TRUE, true, true},
        {"unfocused, kept while focused", TRUE, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND edit = Edit();
        EXPECT_EQ(SendMessageW(edit, EM_SETCUEBANNER, c.whileFocused, reinterpret_cast<LPARAM>(u"Buscar pasta")),
                  TRUE);
        // Focus goes to the parent for the unfocused rows, so those rows do not depend on where
        // the focus was left. TextArea leaves out the caret column, so in the focused row without
        // a cue the count can be zero.
        SetFocus(c.focused ? edit : parent_);
        headless::PumpUntilIdle();
        Ink ink = InkIn(edit, TextArea(edit), 200);
        if (c.shown) {
            EXPECT_GT(ink.count, 10);
            EXPECT_GE(ink.darkest, grey - 5) << "in grey text";
            EXPECT_LE(ink.darkest, grey + 40);
        } else {
            EXPECT_EQ(ink.count, 0);
        }
        DestroyWindow(edit);
    }
}

TEST_F(EditTest, CueBannerGoesWhenTextIsTypedAndComesBackWhenItIsDeleted) {
    const int grey = Brightness(GetSysColor(COLOR_GRAYTEXT));
    HWND edit = Edit();
    // TRUE keeps the cue visible with the focus, so its disappearance can only come from the typed
    // text. The long wording reaches past x = 100, while a single typed letter ends before x = 20,
    // so the right edge of the ink tells the two apart.
    SendMessageW(edit, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(u"Buscar pasta (ex.: forro, modao)"));
    SetFocus(edit);
    headless::TypeText("x");
    headless::PumpUntilIdle();
    Ink typed = InkIn(edit, TextArea(edit), 200);
    EXPECT_LT(typed.darkest, 60) << "the typed text in black";
    EXPECT_LT(typed.right, 20) << "and nothing of the cue beside it";
    headless::PressKey(VK_BACK);
    headless::PumpUntilIdle();
    Ink cue = InkIn(edit, TextArea(edit), 200);
    EXPECT_GT(cue.right, 100);
    EXPECT_GE(cue.darkest, grey - 5);
}

TEST_F(EditTest, SelectionIsHighlightedWhileFocused) {
    HWND edit = Edit(u"forro modao");
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, 5);
    headless::PumpUntilIdle();
    RECT all = ClientOf(edit);
    EXPECT_GT(CountPixels(edit, all, GetSysColor(COLOR_HIGHLIGHT)), 50);
    // Starts at the "m" after the blank, one position past the end of the selection, so the
    // highlight's own edge is not measured.
    RECT unselected{XOf(edit, 6), 0, all.right, all.bottom};
    EXPECT_EQ(CountPixels(edit, unselected, GetSysColor(COLOR_HIGHLIGHT)), 0);
    // Without the focus no pixel may keep the highlight colour.
    SetFocus(parent_);
    headless::PumpUntilIdle();
    EXPECT_EQ(CountPixels(edit, all, GetSysColor(COLOR_HIGHLIGHT)), 0);
}

TEST_F(EditTest, TheCaretShowsWhileFocusedAndBlinks) {
    HWND edit = Edit(u"ab ");  // the caret after a blank stands on white
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 3, 3);
    headless::PumpUntilIdle();
    int x = XOf(edit, 3);
    // Looks at one column, ten rows high (2 to 11). A solid caret gives a count of exactly 10, and
    // a hidden one gives 0 because the blank before it leaves the column white.
    auto caretInk = [&] { return InkIn(edit, RECT{x, 2, x + 1, 12}, 100).count; };
    EXPECT_EQ(caretInk(), 10);
    // Time is advanced by hand, so the blink does not depend on real waiting. One step of 540
    // switches the caret off and a second one switches it on again.
    headless::AdvanceTime(540);
    headless::PumpUntilIdle();
    EXPECT_EQ(caretInk(), 0) << "blinked off";
    headless::AdvanceTime(540);
    headless::PumpUntilIdle();
    EXPECT_EQ(caretInk(), 10) << "and on again";
    SetFocus(parent_);
    headless::PumpUntilIdle();
    EXPECT_EQ(caretInk(), 0) << "no caret without the focus";
}

TEST_F(EditTest, LongTextScrollsToKeepTheCaretInView) {
    HWND edit = Edit(u"", 60);
    SetFocus(edit);
    headless::TypeText("                              abc");  // thirty blanks first
    headless::PumpUntilIdle();
    // Moves the focus away so that the caret is not counted as ink; only glyphs remain to be
    // found.
    SetFocus(parent_);
    headless::PumpUntilIdle();
    EXPECT_GT(InkIn(edit, ClientOf(edit)).count, 5) << "the end of the text is in view";
    SetFocus(edit);
    // Home brings the scroll back to the start, where the thirty blanks fill the narrow box and
    // push the letters out of view.
    headless::PressKey(VK_HOME);
    headless::PumpUntilIdle();
    SetFocus(parent_);
    headless::PumpUntilIdle();
    EXPECT_EQ(InkIn(edit, ClientOf(edit)).count, 0) << "back at the start only blanks show";
}

// Resizing must work out the scroll again. If the old offset were kept after the box grew, "abc"
// would stay hidden at the left although the whole text now fits.
TEST_F(EditTest, WideningTheBoxBringsBackTextScrolledOutAtTheLeft) {
    HWND edit = Edit(u"", 60);
    SetFocus(edit);
    headless::TypeText("abc                              ");  // letters first, then thirty blanks
    headless::PumpUntilIdle();
    SetFocus(parent_);
    headless::PumpUntilIdle();
    // Fatal, because the final check proves nothing unless the letters were really scrolled out
    // first.
    ASSERT_EQ(InkIn(edit, ClientOf(edit)).count, 0) << "scrolled to the blanks at the end";
    // SWP_NOMOVE makes the two zero coordinates ignored, so only the size changes, to 400 by 30.
    SetWindowPos(edit, nullptr, 0, 0, 400, 30, SWP_NOMOVE | SWP_NOZORDER);
    headless::PumpUntilIdle();
    EXPECT_GT(InkIn(edit, ClientOf(edit)).count, 5) << "all of the text fits again";
}

// The style 0 leaves out ES_AUTOHSCROLL. How many letters fit depends on the font, so the test
// only requires some but fewer than 20, one EN_CHANGE for each accepted letter, and an EN_MAXTEXT
// for the refusal.
TEST_F(EditTest, WithoutAutoScrollTypingStopsAtTheEdge) {
    HWND edit = Edit(u"", 60, 0);
    SetFocus(edit);
    ClearEvents();
    headless::TypeText("WWWWWWWWWWWWWWWWWWWW");
    headless::PumpUntilIdle();
    size_t length = TextOf(edit).size();
    EXPECT_GT(length, 0u);
    EXPECT_LT(length, 20u);
    EXPECT_EQ(CountNotifications(edit, EN_CHANGE), static_cast<int>(length));
    EXPECT_GE(CountNotifications(edit, EN_MAXTEXT), 1);
}

TEST_F(EditTest, DisabledEditAsksForStaticColoursAndGreysItsText) {
    HWND edit = Edit(u"forro");
    ClearEvents();
    // Forces a repaint after the events were cleared, so the colour question is asked again and
    // recorded.
    InvalidateRect(edit, nullptr, TRUE);
    headless::PumpUntilIdle();
    ASSERT_FALSE(ColourQuestions(edit).empty());
    EXPECT_EQ(ColourQuestions(edit).back(), UINT(WM_CTLCOLOREDIT));
    // A pixel near the top right corner, away from the short text, shows the background. No colour
    // answer is active here, so the default system colours apply.
    EXPECT_EQ(headless::Pixel(edit, ClientOf(edit).right - 2, 2), GetSysColor(COLOR_WINDOW));
    EXPECT_LT(InkIn(edit, ClientOf(edit)).darkest, 60);
    EnableWindow(edit, FALSE);
    // Cleared after EnableWindow and before pumping: the disabled look must be painted, and its
    // colour question asked, while the queue is drained.
    ClearEvents();
    headless::PumpUntilIdle();
    ASSERT_FALSE(ColourQuestions(edit).empty());
    EXPECT_EQ(ColourQuestions(edit).back(), UINT(WM_CTLCOLORSTATIC));
    EXPECT_GE(InkIn(edit, ClientOf(edit)).darkest, Brightness(GetSysColor(COLOR_GRAYTEXT)) - 5);
}

}  // namespace
}  // namespace controls_test
