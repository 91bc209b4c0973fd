// DrawTextW: alignment, word wrapping and explicit line breaks, mnemonic
// prefixes, clipping, DT_CALCRECT and the return value, measured against
// GetTextExtentPoint32W and the ink actually drawn.
#include <string>

#include "surface_fixture.h"

namespace {

// Draws or measures text with DrawTextW on a white 300 x 120 surface and compares the result with
// widths from GetTextExtentPoint32W and with the box around the ink. Calc asks for the measured
// rectangle, while Draw starts on a fresh surface and returns where ink landed. The two are kept
// apart because drawing leaves the rectangle as it was and measuring leaves no ink. Tests that
// need their own DC state, such as a clip, call DrawTextW directly, since Draw would reopen the
// surface.
class DrawTextTest : public SurfaceTest {
protected:
    void SetUp() override {
        SurfaceTest::SetUp();
        // The font has to exist before Reopen, which selects it into the DC.
        font_ = CreateFontW(18, 0, 0, 0, 600, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, u"Segoe UI");
        Reopen(300, 120);
    }
    void TearDown() override {
        // A font must not be deleted while a DC still has it selected, so the base class tears
        // down first.
        SurfaceTest::TearDown();
        DeleteObject(font_);
    }
    // A newly opened DC knows nothing of the font or the background mode, so both are set again
    // each time. Opening also wipes what was drawn before.
    void Reopen(int w, int h) {
        Open(w, h);
        SelectObject(dc_, font_);
        SetBkMode(dc_, TRANSPARENT);
    }
    int Width(const std::u16string& text) {
        SIZE size{};
        GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
        return size.cx;
    }
    // The rectangle is passed by value, so the caller's box stays intact and the one changed by
    // DT_CALCRECT comes back as the result.
    RECT Calc(const std::u16string& text, RECT r, UINT format, int* result = nullptr) {
        int value = DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &r, format | DT_CALCRECT);
        if (result) *result = value;
        return r;
    }
    RECT Draw(const std::u16string& text, RECT r, UINT format) {
        // Wiping first means that InkBox sees this text alone and nothing from an earlier call.
        Reopen(SurfaceWidth(), SurfaceHeight());
        DrawTextW(dc_, text.c_str(), -1, &r, format);
        return InkBox();
    }

    // The height of one line. A positive height in CreateFontW asks for the cell height, so the 18
    // given there is also the line step.
    static constexpr int kCell = 18;
    HFONT font_ = nullptr;
};

}  // namespace

TEST_F(DrawTextTest, AlignmentInASingleLine) {
    const std::u16string text = u"Deezer";
    const RECT box{40, 20, 240, 78};  // 200 x 58
    // Serves as the reference: the cases compare shifts against it, so the blank margin inside the
    // glyphs cancels out.
    RECT top = Draw(text, box, DT_SINGLELINE);
    int w = Width(text);
    // With a box 58 high and a line of 18, vertical centring moves the ink down by 20 and bottom
    // alignment by 40. DT_VCENTER without DT_SINGLELINE has no effect.
    struct Case {
        const char* name;
        UINT format;
        int dx, dy;  // where the ink moves relative to the top-left placement
    } cases[] = {
        {"centre", DT_SINGLELINE | DT_CENTER, (200 - w) / 2, 0},
        {"right", DT_SINGLELINE | DT_RIGHT, 200 - w, 0},
        {"vertical centre", DT_SINGLELINE | DT_VCENTER, 0, (58 - kCell) / 2},
        {"bottom", DT_SINGLELINE | DT_BOTTOM, 0, 58 - kCell},
        {"both centres", DT_SINGLELINE | DT_CENTER | DT_VCENTER, (200 - w) / 2, (58 - kCell) / 2},
        {"vertical centre needs a single line", DT_VCENTER, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT ink = Draw(text, box, c.format);
        EXPECT_EQ(ink.left - top.left, c.dx);
        EXPECT_EQ(ink.top - top.top, c.dy);
        EXPECT_EQ(ink.right - ink.left, top.right - top.left) << "same text, same ink";
    }
}

TEST_F(DrawTextTest, ReturnValueIsTheHeightOrTheOffsetToTheBottom) {
    RECT box{0, 10, 200, 60};
    // The box is 50 high and starts at row 10. A centred line begins 16 below the top and ends at
    // 34, which is the value returned; bottom alignment gives the full 50. Both count from the
    // box's top, not from row 0.
    struct Case {
        const char* name;
        std::u16string text;
        UINT format;
        int expected;
    } cases[] = {
        {"one line", u"Spotify", DT_SINGLELINE, kCell},
        {"vertical centre", u"Spotify", DT_SINGLELINE | DT_VCENTER, (50 - kCell) / 2 + kCell},
        {"bottom", u"Spotify", DT_SINGLELINE | DT_BOTTOM, 50},
        {"two lines", u"Abrir\r\nno navegador", 0, 2 * kCell},
        {"empty", u"", DT_SINGLELINE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = box;
        EXPECT_EQ(DrawTextW(dc_, c.text.c_str(), -1, &r, c.format), c.expected);
        EXPECT_TRUE(EqualRect(&r, &box)) << "drawing leaves the rectangle alone";
    }
}

TEST_F(DrawTextTest, WordBreakWrapsBetweenWordsOnly) {
    const std::u16string text = u"aaa aaa aaa";
    int twoWords = Width(u"aaa aaa");
    // The limit is exact: a width equal to two words keeps them together, and one pixel less puts
    // each word on its own line. The widest line does not count the space at the break, and a word
    // wider than the box widens the result instead of being split.
    struct Case {
        const char* name;
        int width;
        int lines, widest;
    } cases[] = {
        {"all fits", Width(text), 1, Width(text)},
        {"two words fit exactly", twoWords, 2, twoWords},
        {"one pixel short", twoWords - 1, 3, Width(u"aaa")},
        {"narrower than any word", 3, 3, Width(u"aaa")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = Calc(text, RECT{10, 10, 10 + c.width, 20}, DT_WORDBREAK);
        EXPECT_EQ(r.bottom - r.top, c.lines * kCell);
        EXPECT_EQ(r.right - r.left, c.widest);
        EXPECT_EQ(r.left, 10);
        EXPECT_EQ(r.top, 10);
    }
    // The break's space is dropped: the second line starts at the left edge,
    // drawn exactly as the first.
    Draw(u"bbb bbb", RECT{10, 10, 10 + Width(u"bbb b"), 100}, DT_WORDBREAK);
    // The width leaves room for only the first letter of the second word, so the word moves down
    // whole. The bands cover rows 10 to 27 and 28 to 45.
    RECT first = InkBoxIn(RECT{0, 10, 300, 10 + kCell});
    RECT second = InkBoxIn(RECT{0, 10 + kCell, 300, 10 + 2 * kCell});
    EXPECT_EQ(second.left, first.left);
    EXPECT_EQ(second.right, first.right);
    EXPECT_EQ(second.top, first.top + kCell);
}

TEST_F(DrawTextTest, TileNameWrapsInsideTheBody) {
    // A tile's name rectangle: 190 - 8 (body inset) - 24 = 158 pixels wide.
    RECT r = Calc(u"Sertanejo Universitário das Antigas", RECT{0, 0, 158, 80}, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
    // The rectangle starts at row 0, so its bottom is the height itself: 36 of the 80 pixels.
    EXPECT_EQ(r.bottom, 2 * kCell);
    EXPECT_LE(r.right, 158);
    // The name has no ampersand, so leaving out DT_NOPREFIX here changes nothing.
    RECT ink = Draw(u"Sertanejo Universitário das Antigas", RECT{0, 0, 158, 80}, DT_CENTER | DT_WORDBREAK);
    EXPECT_GE(ink.left, 0);
    EXPECT_LE(ink.right, 158);
    EXPECT_GT(ink.bottom, kCell) << "a second line";
}

TEST_F(DrawTextTest, AWordWiderThanTheRectangleIsClippedNotBroken) {
    const std::u16string word = u"Sertanejoooooooooo";
    int w = Width(word);
    RECT r = Calc(word, RECT{20, 0, 60, 50}, DT_WORDBREAK);
    EXPECT_EQ(r.bottom, kCell) << "one line";
    EXPECT_EQ(r.right, 20 + w) << "CALCRECT widens to the word";
    RECT clipped = Draw(word, RECT{20, 0, 60, 50}, DT_WORDBREAK);
    EXPECT_LE(clipped.right, 60);
    EXPECT_LE(clipped.bottom, kCell);
    RECT unclipped = Draw(word, RECT{20, 0, 60, 50}, DT_WORDBREAK | DT_NOCLIP);
    // The box is 40 wide, so w - 40 sticks out. Asking for half of that leaves room for the last
    // glyph's margin: with w at 140 the ink must pass column 110.
    EXPECT_GT(unclipped.right, 60 + (w - 40) / 2);
}

TEST_F(DrawTextTest, ClippingToTheRectangle) {
    RECT box{30, 30, 70, 40};  // shorter than a line and narrower than the text
    RECT ink = Draw(u"YouTube Music", box, DT_SINGLELINE);
    EXPECT_GE(ink.left, 30);
    EXPECT_LE(ink.right, 70);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.bottom, 40);
    // The same box without clipping must overrun both edges, which shows that clipping, and not
    // short text, kept the first drawing inside.
    RECT free = Draw(u"YouTube Music", box, DT_SINGLELINE | DT_NOCLIP);
    EXPECT_GT(free.right, 70);
    EXPECT_GT(free.bottom, 40);
}

TEST_F(DrawTextTest, ExplicitLineBreaks) {
    struct Case {
        const char* name;
        std::u16string text;
        UINT format;
        int lines;
    } cases[] = {
        {"LF", u"Sim\nNão", 0, 2},
        {"CR LF", u"Sim\r\nNão", 0, 2},
        {"lone CR", u"Sim\rNão", 0, 2},
        {"blank line", u"Sim\n\nNão", 0, 3},
        {"with word break", u"Sim\r\nNão", DT_WORDBREAK, 2},
        {"single line ignores breaks", u"Sim\r\nNão", DT_SINGLELINE, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = Calc(c.text, RECT{0, 0, 200, 10}, c.format);
        EXPECT_EQ(r.bottom, c.lines * kCell);
        // Broken text is as wide as its longest line. The single line case joins both words, so
        // its width is checked separately below.
        if (c.lines > 1) {
            EXPECT_EQ(r.right, std::max(Width(u"Sim"), Width(u"Não")));
        }
    }
    RECT single = Calc(u"Sim\r\nNão", RECT{0, 0, 200, 10}, DT_SINGLELINE);
    EXPECT_EQ(single.right, Width(u"SimNão")) << "the break characters take no room";
}

TEST_F(DrawTextTest, MnemonicPrefixes) {
    // GetTextExtentPoint32W knows no prefixes, so the plain width of the shown text is what the
    // processed text must measure. "Piseiro && Pisadinha" has to come out as wide as the same name
    // with one ampersand.
    struct Case {
        const char* name;
        std::u16string text;
        UINT format;
        std::u16string shown;
    } cases[] = {
        {"prefix hidden", u"&Sim", 0, u"Sim"},
        {"no prefix shows the ampersand", u"&Sim", DT_NOPREFIX, u"&Sim"},
        {"double ampersand is one", u"Piseiro && Pisadinha", 0, u"Piseiro & Pisadinha"},
        {"double ampersand without prefixes", u"Piseiro && Pisadinha", DT_NOPREFIX, u"Piseiro && Pisadinha"},
        {"tile name keeps its ampersand", u"Piseiro & Pisadinha", DT_NOPREFIX, u"Piseiro & Pisadinha"},
        {"trailing ampersand", u"Sim&", 0, u"Sim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT r = Calc(c.text, RECT{0, 0, 290, 30}, DT_SINGLELINE | c.format);
        EXPECT_EQ(r.right, Width(c.shown));
    }
}

TEST_F(DrawTextTest, PrefixUnderlinesItsCharacterUnlessHidden) {
    RECT box{10, 10, 200, 40};
    RECT plain = Draw(u"Sim", box, DT_SINGLELINE);
    // Counts ink as whatever is not pure white, so the soft edges of the glyphs are included.
    int plainInk = 300 * 120 - Count(RGB(255, 255, 255), 0, 0, 300, 120);
    RECT prefixed = Draw(u"&Sim", box, DT_SINGLELINE);
    int prefixedInk = 300 * 120 - Count(RGB(255, 255, 255), 0, 0, 300, 120);
    EXPECT_GT(prefixed.bottom, plain.bottom) << "an underline below the baseline";
    EXPECT_GT(prefixedInk, plainInk);
    // "Sim" has no letter reaching below the baseline, so under plain.bottom only the underline
    // can leave ink.
    RECT underline = InkBoxIn(RECT{0, plain.bottom, 300, 120});
    EXPECT_GE(underline.left, plain.left - 1);
    EXPECT_LE(underline.right, plain.left + Width(u"S") + 1) << "only the S is underlined";
    EXPECT_EQ(prefixed.right, plain.right) << "the text itself is unchanged";
    (void)Draw(u"&Sim", box, DT_SINGLELINE | DT_HIDEPREFIX);
    EXPECT_EQ(300 * 120 - Count(RGB(255, 255, 255), 0, 0, 300, 120), plainInk) << "hidden: drawn as plain text";
}

TEST_F(DrawTextTest, CountLimitsTheText) {
    RECT box{0, 0, 290, 30};
    RECT r = box;
    DrawTextW(dc_, u"Sim, abrir", 3, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.right, Width(u"Sim"));
    // The first call overwrote r with its measurement, so the box is restored before the second.
    r = box;
    DrawTextW(dc_, u"Sim, abrir", -1, &r, DT_SINGLELINE | DT_CALCRECT);
    EXPECT_EQ(r.right, Width(u"Sim, abrir"));
}

TEST_F(DrawTextTest, CalcRectDoesNotDraw) {
    RECT r{0, 0, 100, 50};
    // The alignment flags must not shift the measured rectangle: it keeps its top left corner and
    // shrinks to the text.
    DrawTextW(dc_, u"Cancelar", -1, &r, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_CALCRECT);
    EXPECT_EQ(Count(RGB(255, 255, 255), 0, 0, 300, 120), 300 * 120);
    EXPECT_EQ(r.left, 0);
    EXPECT_EQ(r.top, 0);
    EXPECT_EQ(r.right, Width(u"Cancelar"));
    EXPECT_EQ(r.bottom, kCell);
}

TEST_F(DrawTextTest, EndEllipsisShortensALineThatDoesNotFit) {
    const std::u16string text = u"Onde abrir as pastas: Perguntar sempre";
    RECT r = Calc(text, RECT{0, 0, 120, 30}, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_LE(r.right, 120);
    // The text may not be cut shorter than needed: the room left over must stay within about one
    // wide letter and the dots.
    EXPECT_GT(r.right, 120 - Width(u"W...") - 1);
    // DT_NOCLIP makes sure that it is the shortening, and not the clipping, that keeps the ink
    // within 120.
    RECT ink = Draw(text, RECT{0, 0, 120, 30}, DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOCLIP);
    EXPECT_LE(ink.right, 120);
    RECT fits = Calc(u"Sim", RECT{0, 0, 120, 30}, DT_SINGLELINE | DT_END_ELLIPSIS);
    EXPECT_EQ(fits.right, Width(u"Sim")) << "short text is left alone";
}

TEST_F(DrawTextTest, TextStaysInsideTheDcClip) {
    IntersectClipRect(dc_, 0, 0, 40, 120);
    RECT r{10, 10, 290, 60};
    // DT_NOCLIP lifts only the limit of the text's own rectangle; the clip region set on the DC
    // still holds.
    DrawTextW(dc_, u"Sempre no navegador", -1, &r, DT_SINGLELINE | DT_NOCLIP);
    RECT ink = InkBox();
    EXPECT_GT(ink.right, ink.left) << "something is drawn";
    EXPECT_LE(ink.right, 40);
    SetBkMode(dc_, OPAQUE);
    SetBkColor(dc_, RGB(0, 200, 0));
    TextOutW(dc_, 10, 70, u"Sim", 3);
    EXPECT_EQ(Count(RGB(0, 200, 0), 40, 0, 300, 120), 0) << "the background fill is clipped too";
}

TEST_F(DrawTextTest, AnEmptyOrInvertedRectangleClipsEverything) {
    struct Case {
        const char* name;
        RECT box;
        UINT format;
        bool inks;
    } cases[] = {
        {"inverted across", RECT{240, 20, 40, 78}, DT_SINGLELINE, false},
        {"inverted down", RECT{40, 78, 240, 20}, DT_SINGLELINE | DT_VCENTER, false},
        {"inverted both ways", RECT{240, 78, 40, 20}, DT_CENTER | DT_WORDBREAK, false},
        {"no width", RECT{40, 20, 40, 78}, DT_SINGLELINE, false},
        {"no height", RECT{40, 20, 240, 20}, 0, false},
        {"inverted but not clipped", RECT{240, 78, 40, 20}, DT_SINGLELINE | DT_NOCLIP, true},
        {"no height but not clipped", RECT{40, 20, 240, 20}, DT_NOCLIP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT measured = c.box;
        const int height = DrawTextW(dc_, u"Piseiro & Pisadinha", -1, &measured, c.format | DT_CALCRECT);
        RECT r = c.box;
        // Cases with DT_NOCLIP do leave ink, so each drawing needs a clean surface to be judged by
        // itself.
        Reopen(300, 120);
        EXPECT_EQ(DrawTextW(dc_, u"Piseiro & Pisadinha", -1, &r, c.format), height) << "the text is still measured";
        EXPECT_TRUE(EqualRect(&r, &c.box)) << "drawing leaves the rectangle alone";
        const RECT ink = InkBox();
        // Relies on InkBox giving a box without width when nothing was drawn.
        EXPECT_EQ(c.inks, ink.right > ink.left);
    }
}

TEST_F(DrawTextTest, ExtremeRectanglesNeitherOverflowNorLoseWhatShows) {
    const std::u16string text = u"Forró Novo";
    const int w = Width(text);
    // Each huge box shares with its small partner the edge that the text is aligned to, so both
    // must show the same ink. A width such as 280 - INT32_MIN no longer fits in 32 bits, which is
    // what these cases exercise.
    struct Case {
        const char* name;
        RECT box;
        UINT format;
        RECT like;  // a small rectangle that shows the same
    } cases[] = {
        {"left aligned to the far right", RECT{0, 0, INT32_MAX, 50}, DT_SINGLELINE, RECT{0, 0, 300, 50}},
        {"right aligned from the far left", RECT{INT32_MIN, 0, 280, 50}, DT_SINGLELINE | DT_RIGHT,
         RECT{0, 0, 280, 50}},
        {"bottom aligned from far above", RECT{10, INT32_MIN, 290, 100}, DT_SINGLELINE | DT_BOTTOM,
         RECT{10, 0, 290, 100}},
        {"word wrap in a huge rectangle", RECT{5, 5, INT32_MAX, INT32_MAX}, DT_WORDBREAK, RECT{5, 5, 300, 120}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RECT expected = Draw(text, c.like, c.format);
        const RECT actual = Draw(text, c.box, c.format);
        EXPECT_GT(expected.right, expected.left);
        EXPECT_TRUE(EqualRect(&expected, &actual)) << actual.left << "," << actual.top << "," << actual.right << ","
                                                   << actual.bottom << " instead of " << expected.left << ","
                                                   << expected.top << "," << expected.right << "," << expected.bottom;
    }
    // The full range, the same range inverted, and one pixel wide boxes at either end of it.
    const RECT everywhere[] = {
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
        {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN},
        {INT32_MAX - 1, 0, INT32_MAX, 40},
        {INT32_MIN, 0, INT32_MIN + 1, 40},
    };
    const UINT formats[] = {DT_SINGLELINE | DT_CENTER | DT_VCENTER, DT_SINGLELINE | DT_RIGHT | DT_BOTTOM,
                            DT_WORDBREAK | DT_CENTER, DT_SINGLELINE | DT_END_ELLIPSIS, DT_NOCLIP | DT_CENTER};
    for (const RECT& box : everywhere) {
        for (UINT format : formats) {
            SCOPED_TRACE(testing::Message() << box.left << "," << box.top << "," << box.right << ","
                                            << box.bottom << " format " << format);
            RECT r = box;
            const int drawn = DrawTextW(dc_, text.c_str(), -1, &r, format);
            EXPECT_TRUE(EqualRect(&r, &box));
            r = box;
            EXPECT_EQ(DrawTextW(dc_, text.c_str(), -1, &r, format | DT_CALCRECT), drawn);
            EXPECT_EQ(r.left, box.left);
            EXPECT_EQ(r.top, box.top);
            // Added in 64 bits, since left + w can pass INT32_MAX. From a left edge of INT32_MAX -
            // 1 the expected right edge stops at INT32_MAX; from INT32_MIN it is simply w further
            // on.
            const long long wide = static_cast<long long>(box.left) + w;
            // Word breaks and the ellipsis can make the result narrower than the whole text, so w
            // is the expected width only without them.
            if ((format & DT_SINGLELINE) && !(format & DT_END_ELLIPSIS)) {
                EXPECT_EQ(r.right, static_cast<LONG>(std::min<long long>(wide, INT32_MAX)));
            }
            EXPECT_GE(r.bottom, box.top) << "the height is never negative";
        }
    }
}
