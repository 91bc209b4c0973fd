// The static control: prefix processing, alignment, wrapping and the parent's
// colours.
#include <gtest/gtest.h>

#include "controls_fixture.h"

namespace controls_test {
namespace {

// Draws static controls through the fixture and judges them by their ink: how many pixels there
// are, how far they reach and how dark they are. Text is mostly compared with another label or
// with the label's own edges, so the checks do not hang on exact glyph shapes. Colours for the
// parent's reply go into Answer() before the label is created; a test that leaves it alone expects
// the system's face colour.
class StaticTest : public ControlsTest {
protected:
    HWND Label(LPCWSTR text, DWORD style, RECT where = {20, 20, 320, 60}) {
        return AddControl(u"STATIC", text, style, where, -1);
    }
};

TEST_F(StaticTest, PrefixesAreProcessedUnlessNoPrefix) {
    HWND processed = Label(u"Rock & Roll", SS_LEFT, {20, 20, 320, 50});
    HWND literal = Label(u"Rock & Roll", SS_NOPREFIX, {20, 60, 320, 90});
    // The two blanks are those on either side of the ampersand, so this is what remains of the
    // text once the prefix is removed.
    HWND plain = Label(u"Rock  Roll", SS_NOPREFIX, {20, 100, 320, 130});
    Ink withPrefix = InkIn(processed, ClientOf(processed));
    Ink withoutPrefix = InkIn(literal, ClientOf(literal));
    Ink reference = InkIn(plain, ClientOf(plain));
    EXPECT_GT(withoutPrefix.count, reference.count + 5) << "SS_NOPREFIX shows the ampersand";
    EXPECT_GT(withoutPrefix.right, withPrefix.right) << "processing removes the ampersand";
    // "& " underlines the blank after it, so the processed text has an
    // underline the plain one does not.
    EXPECT_GE(withPrefix.count, reference.count);
}

TEST_F(StaticTest, AlignmentAndWrapping) {
    const struct {
        const char* name;
        DWORD style;
    } cases[] = {{"left", SS_LEFT}, {"centre", SS_CENTER}, {"right", SS_RIGHT}};
    int width = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND label = Label(u"Onde abrir", c.style, {20, 20, 20 + width, 50});
        Ink ink = InkIn(label, ClientOf(label));
        ASSERT_GT(ink.count, 0);
        // Here ink.right is the last inked column: in a 300 pixel label, ink reaching column 299
        // leaves a gap of 0.
        int leftGap = ink.left, rightGap = width - 1 - ink.right;
        if (c.style == SS_LEFT) {
            EXPECT_LT(leftGap, 4);
        } else if (c.style == SS_RIGHT) {
            EXPECT_LT(rightGap, 4);
        } else {
            EXPECT_NEAR(leftGap, rightGap, 4);
        }
        // The next case puts its label in the same place, so this one has to go first.
        DestroyWindow(label);
    }
    HWND wrapped = Label(u"Onde você quer abrir esta pasta agora mesmo?", SS_LEFT, {20, 20, 120, 120});
    Ink ink = InkIn(wrapped, ClientOf(wrapped));
    EXPECT_GT(ink.bottom - ink.top, 30) << "a long text wraps onto more lines";
}

TEST_F(StaticTest, ParentColoursFillTheLabel) {
    const COLORREF dark = RGB(18, 18, 32);
    Answer() = ColourAnswer{true, RGB(255, 255, 255), TRANSPARENT, dark};
    HWND label = Label(u"Onde abrir as pastas?", SS_NOPREFIX);
    RECT client = ClientOf(label);
    // Without this check the loop below would pass even if no colour had ever been asked for.
    EXPECT_FALSE(ColourQuestions(label).empty());
    for (UINT m : ColourQuestions(label)) EXPECT_EQ(m, UINT(WM_CTLCOLORSTATIC));
    EXPECT_EQ(headless::Pixel(label, client.right - 2, client.bottom - 2), dark);
    EXPECT_EQ(InkIn(label, client, 10).darkest, Brightness(dark)) << "no black text";
    // A label that drew no text would pass the checks above, so near-white pixels are counted to
    // prove that the text is there.
    int bright = 0;
    for (int y = 0; y < client.bottom; ++y)
        for (int x = 0; x < client.right; ++x) bright += Brightness(headless::Pixel(label, x, y)) > 200;
    EXPECT_GT(bright, 20);
}

TEST_F(StaticTest, DefaultColoursAndTextChanges) {
    HWND label = Label(u"", SS_LEFT);
    RECT client = ClientOf(label);
    EXPECT_EQ(headless::Pixel(label, 5, 5), GetSysColor(COLOR_BTNFACE)) << "the system's answer: the face";
    EXPECT_EQ(InkIn(label, client).count, 0);
    SetWindowTextW(label, u"Abrir pasta");
    // The new text has to be painted before its pixels are read.
    headless::PumpUntilIdle();
    EXPECT_LT(InkIn(label, client).darkest, 60);
    EXPECT_EQ(SendMessageW(label, WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(TestFont()));
}

}  // namespace
}  // namespace controls_test
