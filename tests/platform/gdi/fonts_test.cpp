// Fonts: the cell height CreateFontW promises, weights that look different,
// the face "Segoe UI" stands for, measuring that adds up, and colour emoji.
#include <algorithm>
#include <string>

#include "platform/gdi/fonts.h"
#include "surface_fixture.h"

namespace {

// A positive height asks for the height of the whole cell, a negative one for that of the
// characters without the internal leading. The caller owns the font and must delete it, after
// selecting something else into the DC.
HFONT Font(int height, int weight, const char16_t* face = u"Segoe UI") {
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                       face);
}

// Measures with whichever font the DC has selected at the time. The size starts at zero, so a call
// that fills in nothing gives 0.
int Width(HDC dc, const std::u16string& text) {
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

TEST_F(SurfaceTest, PositiveHeightIsTheCellHeight) {
    struct Case {
        int height, weight;
    } cases[] = {{30, 700}, {16, 400}, {18, 600}, {19, 700}, {13, 600}, {11, 400}, {24, 400}, {48, 700}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + "/" + std::to_string(c.weight));
        HFONT font = Font(c.height, c.weight);
        SelectObject(dc_, font);
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(dc_, &tm));
        EXPECT_EQ(tm.tmHeight, c.height);
        EXPECT_EQ(tm.tmAscent + tm.tmDescent, c.height);
        EXPECT_GT(tm.tmAscent, tm.tmDescent);
        // Internal leading is the part of the cell above the em, so a zero here would mean the
        // height had been taken as the em size.
        EXPECT_GT(tm.tmInternalLeading, 0) << "the em is smaller than the cell";
        EXPECT_EQ(tm.tmWeight, c.weight);
        SIZE size{};
        GetTextExtentPoint32W(dc_, u"Zumbalo", 7, &size);
        EXPECT_EQ(size.cy, c.height);
        RECT r{0, 0, 200, 200};
        // DT_CALCRECT measures without drawing, and -1 means the text ends at its null. The return
        // value is the height of the one line, which must agree with the other two ways of asking.
        EXPECT_EQ(DrawTextW(dc_, u"Forró", -1, &r, DT_SINGLELINE | DT_CALCRECT), c.height);
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST_F(SurfaceTest, NegativeHeightIsTheCharacterHeight) {
    HFONT font = Font(-12, FW_NORMAL);
    SelectObject(dc_, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    // Cell height less internal leading is the character height, so -12 must give exactly 12 here
    // and a cell that is taller.
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 12);
    EXPECT_GT(tm.tmHeight, 12);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// The program's 600-weight fonts rely on a true semibold: it must be neither
// the regular nor the bold face.
TEST_F(SurfaceTest, SemiboldIsBetweenRegularAndBold) {
    Open(400, 40);
    const std::u16string text = u"Sertanejo Universitário";
    int width[3], ink[3];
    int weights[3] = {400, 600, 700};
    for (int i = 0; i < 3; ++i) {
        Open(400, 40);
        HFONT font = Font(18, weights[i]);
        SelectObject(dc_, font);
        width[i] = Width(dc_, text);
        TextOutW(dc_, 2, 2, text.c_str(), static_cast<int>(text.size()));
        // Ink is every pixel that is no longer pure white, smoothed edges included: the 16000
        // pixels of the surface less the white ones.
        ink[i] = 400 * 40 - Count(RGB(255, 255, 255), 0, 0, 400, 40);
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
    // The comparisons are strict because a 600 weight replaced by the regular or the bold face
    // would give the same width and ink as that face.
    EXPECT_LT(width[0], width[1]);
    EXPECT_LT(width[1], width[2]);
    EXPECT_LT(ink[0], ink[1]);
    EXPECT_LT(ink[1], ink[2]);
}

TEST(FontFaces, SegoeUiResolvesToAnInstalledLookAlike) {
    // Capturing starts before the first lookup so that a complaint made while the face is resolved
    // is caught. It must be paired with the GetCapturedStderr call at the end.
    testing::internal::CaptureStderr();
    platform::gdi::FontRequest request;
    request.face = u"Segoe UI";
    request.height = 16;
    const platform::gdi::FontFace* face = platform::gdi::FaceFor(request);
    EXPECT_TRUE(face->family == "Segoe UI" || face->family == "Open Sans") << face->family;
    // Pointers are compared, not contents: an equal request must return the very same face object.
    EXPECT_EQ(platform::gdi::FaceFor(request), face) << "the same request is served from the cache";
    request.face = u"No Such Face Anywhere";
    // An unknown name falls back to the same family as Segoe UI does.
    EXPECT_EQ(platform::gdi::FaceFor(request)->family, face->family);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "fonts are installed: nothing to complain about";
}

// The edit control places its caret at the measured width of the text before
// it, so widths of parts must add up to the width of the whole.
TEST_F(SurfaceTest, TextWidthsAddUp) {
    HFONT font = Font(18, 600);
    SelectObject(dc_, font);
    // The texts are picked for what usually breaks such sums: kerning pairs as in AVATAR and Wave,
    // and letter groups that fonts like to join, as ffi and fl. A split between two such letters
    // would change the total if either were applied.
    for (const std::u16string text : {u"forró modão", u"AVATAR Wave", u"Piseiro & Pisadinha", u"ffi fl Tj"}) {
        // Narrowing each unit to a char may garble the accented letters, which does no harm in a
        // label for failures.
        SCOPED_TRACE(std::string(text.begin(), text.end()));
        int whole = Width(dc_, text);
        EXPECT_GT(whole, 0);
        // Both parts are non-empty at each split, and none of these texts has a character made of
        // two units that a split could tear apart.
        for (size_t k = 1; k < text.size(); ++k) {
            EXPECT_EQ(Width(dc_, text.substr(0, k)) + Width(dc_, text.substr(k)), whole) << "split at " << k;
        }
    }
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// tmAveCharWidth is the rounded mean of the lowercase letters and
// tmMaxCharWidth the widest printable ASCII character, each measured alone.
TEST_F(SurfaceTest, CharacterWidthsAreThoseOfSingleCharacters) {
    struct Case {
        int height, weight;
        const char16_t* face;
    } cases[] = {{16, 400, u"Segoe UI"}, {18, 600, u"Segoe UI"}, {30, 700, u"Segoe UI"}, {-11, 400, u"MS Shell Dlg"},
                 {13, 400, u"Sans"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.height) + "/" + std::to_string(c.weight));
        HFONT font = Font(c.height, c.weight, c.face);
        SelectObject(dc_, font);
        int total = 0, widest = 0;
        for (char16_t ch = u' '; ch <= u'~'; ++ch) {
            int width = Width(dc_, std::u16string(1, ch));
            widest = std::max(widest, width);
            if (ch >= u'a' && ch <= u'z') total += width;
        }
        TEXTMETRICW tm{};
        ASSERT_TRUE(GetTextMetricsW(dc_, &tm));
        // Adding half of 26 before the division rounds to the nearest: a total of 200 gives 213 /
        // 26 = 8, where plain division would give 7.
        EXPECT_EQ(tm.tmAveCharWidth, (total + 13) / 26);
        EXPECT_EQ(tm.tmMaxCharWidth, widest);
        EXPECT_GT(tm.tmAveCharWidth, 0);
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
        DeleteObject(font);
    }
}

TEST_F(SurfaceTest, TextOutDrawsWithinTheMeasuredCell) {
    Open(300, 60);
    HFONT font = Font(19, 700);
    SelectObject(dc_, font);
    const std::u16string text = u"Modão de Viola";
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    // With an opaque background the ink box would be the whole cell and say nothing about where
    // the letters are.
    SetBkMode(dc_, TRANSPARENT);
    TextOutW(dc_, 20, 10, text.c_str(), static_cast<int>(text.size()));
    RECT ink = InkBox();
    // The margins leave room for the blank space at the sides of the first and last letters and
    // for one pixel of smoothing past the measured width.
    EXPECT_GE(ink.left, 20);
    EXPECT_LE(ink.left, 22);
    EXPECT_LE(ink.right, 20 + size.cx + 1);
    EXPECT_GE(ink.right, 20 + size.cx - 3);
    EXPECT_GE(ink.top, 10);
    EXPECT_LE(ink.bottom, 10 + size.cy);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

TEST_F(SurfaceTest, OpaqueBackgroundFillsTheTextCell) {
    Open(200, 40);
    HFONT font = Font(16, 400);
    SelectObject(dc_, font);
    SetBkColor(dc_, RGB(0, 200, 0));
    SIZE size{};
    GetTextExtentPoint32W(dc_, u"Sim", 3, &size);
    TextOutW(dc_, 10, 5, u"Sim", 3);
    RECT ink = InkBox();
    // With the background painted, the ink box is the text cell itself: it starts at the point
    // given to TextOutW, is as wide as the measured text and as high as the font.
    EXPECT_EQ(ink.left, 10);
    EXPECT_EQ(ink.top, 5);
    EXPECT_EQ(ink.right, 10 + size.cx);
    EXPECT_EQ(ink.bottom, 5 + 16);
    EXPECT_EQ(At(10, 5), RGB(0, 200, 0));
    SetBkMode(dc_, TRANSPARENT);
    Open(200, 40);
    SelectObject(dc_, font);
    TextOutW(dc_, 10, 5, u"Sim", 3);
    EXPECT_EQ(Count(RGB(0, 200, 0), 0, 0, 200, 40), 0);
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(font);
}

// Text in pure red on white only makes blends of the two, (255, v, v); a colour
// emoji brings colours of its own.
TEST_F(SurfaceTest, EmojiRenderInTheirOwnColours) {
    HFONT font = Font(30, 700);
    struct Case {
        const char* name;
        std::u16string text;
        bool emoji;
    } cases[] = {
        {"folder", u"\U0001F4C1 Forró", true},
        {"headphones", u"\U0001F3A7 Zumbalo", true},
        {"plain text for contrast", u"OO Zumbalo", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(200, 40);
        SelectObject(dc_, font);
        SetBkMode(dc_, TRANSPARENT);
        SetTextColor(dc_, RGB(255, 0, 0));
        TextOutW(dc_, 4, 4, c.text.c_str(), static_cast<int>(c.text.size()));
        int own = 0, inked = 0;
        for (int y = 0; y < 40; ++y) {
            // Only the first 36 columns are read, so the sign at the start outweighs the letters
            // after it. The contrast case starts with two wide letters in its place.
            for (int x = 0; x < 36; ++x) {
                COLORREF p = At(x, y);
                if (p == RGB(255, 255, 255)) continue;
                ++inked;
                // A blend such as 255,128,128 counts as text colour; 255,200,60 has unequal green
                // and blue and counts as the sign's own.
                if (GetRValue(p) != 255 || GetGValue(p) != GetBValue(p)) ++own;
            }
        }
        EXPECT_GT(inked, 100) << "the first sign is drawn";
        if (c.emoji) {
            EXPECT_GT(own, inked / 2) << "mostly the emoji's own colours";
        } else {
            EXPECT_LE(own, inked / 20) << "text is the text colour";
        }
        SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    }
    DeleteObject(font);
}

TEST_F(SurfaceTest, UnderlinedFontDrawsALineUnderTheWholeText) {
    Open(200, 40);
    HFONT plain = Font(16, 400);
    // The TRUE is the underline flag, between italic and strikeout.
    HFONT underlined = CreateFontW(16, 0, 0, 0, 400, FALSE, TRUE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
    SetBkMode(dc_, TRANSPARENT);
    SelectObject(dc_, plain);
    TextOutW(dc_, 10, 10, u"mama", 4);
    // No letter of \"mama\" goes below the baseline, so whatever ink the underlined font leaves
    // below this box is the line alone.
    RECT plainInk = InkBox();
    Open(200, 40);
    SetBkMode(dc_, TRANSPARENT);
    SelectObject(dc_, underlined);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    EXPECT_TRUE(tm.tmUnderlined);
    SIZE size{};
    GetTextExtentPoint32W(dc_, u"mama", 4, &size);
    TextOutW(dc_, 10, 10, u"mama", 4);
    RECT line = InkBoxIn(RECT{0, plainInk.bottom, 200, 40});
    EXPECT_EQ(line.left, 10);
    // The line must span the full measured width, including the blank edges of the outer letters,
    // and not just their ink.
    EXPECT_EQ(line.right, 10 + size.cx);
    EXPECT_LE(line.bottom, 10 + tm.tmHeight) << "inside the cell";
    SelectObject(dc_, GetStockObject(SYSTEM_FONT));
    DeleteObject(plain);
    DeleteObject(underlined);
}
