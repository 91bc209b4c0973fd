// The message box's buttons by flags, their captions by language, its lines,
// and the arrangement of icon, text and buttons.
#include "platform/user/controls/message_box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::controls {
namespace {

TEST(MessageBoxButtons, FollowTheFlags) {
    // The ids are listed from left to right, and defaultIndex is an index into them, not an id. An
    // escape value of 0 means that Escape gives no answer.
    struct Case {
        const char* name;
        UINT type;
        std::vector<int> ids;
        int defaultIndex;
        int escape;
    };
    // The type packs the button set, the icon and the default button into one value, so each part
    // must be masked out before it is compared. In the last row MB_DEFBUTTON2 asks for index 1
    // where there is a single button, and the index falls back to 0.
    const Case cases[] = {
        {"OK", MB_OK, {IDOK}, 0, IDOK},
        {"OK and Cancel", MB_OKCANCEL, {IDOK, IDCANCEL}, 0, IDCANCEL},
        {"Yes and No ignore Escape", MB_YESNO, {IDYES, IDNO}, 0, 0},
        {"Yes, No and Cancel", MB_YESNOCANCEL, {IDYES, IDNO, IDCANCEL}, 0, IDCANCEL},
        {"icon bits leave the buttons alone", MB_YESNO | MB_ICONINFORMATION, {IDYES, IDNO}, 0, 0},
        {"second button as default", MB_YESNO | MB_DEFBUTTON2, {IDYES, IDNO}, 1, 0},
        {"third button as default", MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, 2, IDCANCEL},
        {"a default past the last button is the first", MB_OK | MB_DEFBUTTON2, {IDOK}, 0, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MessageButtons b = ButtonsFor(c.type);
        // A wrong count has to end the test here, because the loop below uses it to index the
        // row's ids.
        ASSERT_EQ(b.count, static_cast<int>(c.ids.size()));
        for (int i = 0; i < b.count; ++i) EXPECT_EQ(b.ids[i], c.ids[i]) << "button " << i;
        EXPECT_EQ(b.defaultIndex, c.defaultIndex);
        EXPECT_EQ(b.escapeAnswer, c.escape);
    }
}

TEST(MessageBoxButtons, CaptionsInTheUsersLanguage) {
    struct Case {
        LANGID language;
        int id;
        std::u16string caption;
    };
    // The low ten bits of a LANGID hold the primary language. They are 0x016 for both 0x0416 and
    // 0x0816, so Brazil and Portugal share their captions. French, which has none of its own here,
    // gets the English ones.
    const LANGID brazil = 0x0416, portugal = 0x0816, usa = 0x0409, france = 0x040C;
    const Case cases[] = {
        {brazil, IDYES, u"Sim"},      {brazil, IDNO, u"Não"},       {brazil, IDOK, u"OK"},
        {brazil, IDCANCEL, u"Cancelar"}, {portugal, IDNO, u"Não"},  {usa, IDYES, u"Yes"},
        {usa, IDNO, u"No"},           {usa, IDOK, u"OK"},           {usa, IDCANCEL, u"Cancel"},
        {france, IDYES, u"Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "language " << std::hex << c.language << " id " << std::dec << c.id);
        EXPECT_EQ(std::u16string(ButtonCaption(c.id, c.language)), c.caption);
    }
}

TEST(MessageBoxText, SplitsAtEveryKindOfLineBreak) {
    struct Case {
        const char* name;
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // Breaks separate lines and do not end them, so n breaks give n + 1 lines: "a\n" gives two,
    // and an empty text still gives one.
    const Case cases[] = {
        {"one line", u"abc", {u"abc"}},
        {"a blank line between paragraphs", u"a\n\nb", {u"a", u"", u"b"}},
        {"CR LF is one break", u"a\r\nb", {u"a", u"b"}},
        {"a lone CR breaks too", u"a\rb", {u"a", u"b"}},
        {"a break at the end leaves an empty line", u"a\n", {u"a", u""}},
        {"no text is one empty line", u"", {u""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::u16string> got;
        for (auto line : SplitLines(c.text)) got.emplace_back(line);
        EXPECT_EQ(got, c.lines);
    }
}

// Right and bottom edges are exclusive, as usual for a RECT, so rectangles that merely touch do
// not overlap: one ending at 10 and another starting at 10 give false.
bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(MessageBoxLayoutTest, ButtonsSitRightAlignedOnTheStripBelowTheText) {
    // The icon shifts the text and the count changes the width of the button row, so the same
    // rules are checked for all six combinations.
    for (int count = 1; count <= 3; ++count) {
        for (bool icon : {false, true}) {
            SCOPED_TRACE(testing::Message() << count << " buttons, icon " << icon);
            MessageBoxLayout l = LayoutMessageBox(SIZE{300, 48}, icon, count);
            EXPECT_EQ(l.strip.bottom, l.client.cy);
            EXPECT_EQ(l.strip.right, l.client.cx);
            EXPECT_GE(l.strip.top, l.text.bottom);
            // This pins the last button to the right margin. The width and gap checks in the loop
            // then fix the others from right to left.
            EXPECT_EQ(l.buttons[count - 1].right, l.client.cx - kMessageStripMargin);
            for (int i = 0; i < count; ++i) {
                const RECT& b = l.buttons[i];
                EXPECT_EQ(b.right - b.left, kMessageButtonWidth);
                EXPECT_EQ(b.bottom - b.top, kMessageButtonHeight);
                EXPECT_GE(b.top, l.strip.top);
                EXPECT_LE(b.bottom, l.strip.bottom);
                EXPECT_GE(b.left, 0);
                if (i > 0) {
                    EXPECT_EQ(b.left - l.buttons[i - 1].right, kMessageButtonGap);
                }
            }
            if (icon) {
                EXPECT_FALSE(Overlap(l.icon, l.text));
                // A strict comparison, so the text may not even touch the icon.
                EXPECT_LT(l.icon.right, l.text.left);
            }
            EXPECT_LE(l.text.right, l.client.cx);
        }
    }
}

TEST(MessageBoxLayoutTest, TheBoxIsWideEnoughForItsButtons) {
    // A text 20 wide is far narrower than three buttons, so the button row has to set the width,
    // with the strip's margin kept on the left too.
    MessageBoxLayout l = LayoutMessageBox(SIZE{20, 16}, false, 3);
    EXPECT_GE(l.buttons[0].left, kMessageStripMargin);
}

TEST(MessageBoxLayoutTest, AShortTextIsCentredBesideTheIcon) {
    MessageBoxLayout l = LayoutMessageBox(SIZE{100, 16}, true, 1);
    // Comparing middles keeps the test free of the icon's own height.
    int iconMiddle = (l.icon.top + l.icon.bottom) / 2;
    int textMiddle = (l.text.top + l.text.bottom) / 2;
    EXPECT_EQ(iconMiddle, textMiddle);
    // Centring a text 80 high would put its top above the icon's, so from the icon's height on it
    // is aligned by the top instead.
    MessageBoxLayout tall = LayoutMessageBox(SIZE{100, 80}, true, 1);
    EXPECT_EQ(tall.text.top, tall.icon.top) << "a text taller than the icon starts level with it";
}

TEST(MessageBoxPosition, CentredOverTheOwnerAndKeptOnScreen) {
    struct Case {
        const char* name;
        RECT over;
        POINT expected;
    };
    const SIZE box{400, 200};
    const SIZE screen{1920, 1080};
    // The box's middle goes over the middle of the rectangle and is then clamped to the screen. In
    // the first row the middle is 600, 450, and half the box off gives 400, 350. In the third, x
    // would be -400 - 200 = -600 and becomes 0. In the last, 2000, 1150 is pulled back to 1920 -
    // 400 = 1520 and 1080 - 200 = 880.
    const Case cases[] = {
        {"centred over the owner", {100, 100, 1100, 800}, {400, 350}},
        {"centred on the screen", {0, 0, 1920, 1080}, {760, 440}},
        {"owner off the left edge", {-900, 100, 100, 800}, {0, 350}},
        {"owner off the bottom right", {1700, 900, 2700, 1600}, {1520, 880}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POINT p = CentredPosition(box, c.over, screen);
        EXPECT_EQ(p.x, c.expected.x);
        EXPECT_EQ(p.y, c.expected.y);
    }
}

}  // namespace
}  // namespace platform::controls
