// The choice dialog's controls, its centring on the main window and its
// formatted captions.
#include "open/choice_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/rect_assert.h"

namespace {

// Checks the choice dialog's layout arithmetic by calling each function with literal inputs and
// comparing the results with literal coordinates or strings. The placement tests read one
// ComputeChoiceLayout result, first control by control and then as the column that each dialog
// kind shows. The centring and caption tests run tables through one function at a time. No test
// creates a window or leaves state behind, so they can run in any order.
TEST(ChoiceDialogHeight, DependsOnTheKind) {
    EXPECT_EQ(360, ChoiceDialogHeight(ChoiceOpenMode));
    EXPECT_EQ(330, ChoiceDialogHeight(ChoiceOpenFolder));
}

using testsupport::ExpectPlacement;

// A Placement is x, y, width, height, not two corners. The controls of both dialog kinds sit in
// one ChoiceLayout, so their rectangles may overlap: the first mode option starts at y 66 while
// the question covers 54 to 80.
TEST(ChoiceLayout, PlacesEveryControl) {
    ChoiceLayout layout = ComputeChoiceLayout();
    const struct {
        const char* name;
        Placement actual;
        Placement expected;
    } cases[] = {
        {"heading", layout.heading, {24, 18, 432, 34}},
        {"ask option", layout.modeOptions[OpenModeAsk], {24, 66, 432, 46}},
        {"application option", layout.modeOptions[OpenModeApp], {24, 122, 432, 46}},
        {"browser option", layout.modeOptions[OpenModeBrowser], {24, 178, 432, 46}},
        {"question", layout.question, {24, 54, 432, 26}},
        {"application button", layout.appButton, {24, 92, 432, 46}},
        {"browser button", layout.browserButton, {24, 148, 432, 46}},
        {"remember box", layout.rememberBox, {24, 206, 432, 28}},
        {"cancel button", layout.cancelButton, {316, 246, 140, 40}},
    };
    for (const auto& c : cases) ExpectPlacement(c.actual, c.expected, c.name);
}

// Each kind's controls follow one another top to bottom without touching, end
// at one right edge, and leave the cancel button inside the dialog's client
// area (the outer size less the fixed frame and the caption).
TEST(ChoiceLayout, EachKindReadsTopToBottomInsideTheDialog) {
    ChoiceLayout layout = ComputeChoiceLayout();
    struct Case {
        const char* name;
        ChoiceKind kind;
        std::vector<Placement> controls;
    };
    const Case cases[] = {
        {"open mode", ChoiceOpenMode,
         {layout.heading, layout.modeOptions[0], layout.modeOptions[1], layout.modeOptions[2], layout.cancelButton}},
        {"open folder", ChoiceOpenFolder,
         {layout.heading, layout.question, layout.appButton, layout.browserButton, layout.rememberBox,
          layout.cancelButton}},
    };
    // AdjustWindowRectEx grows this empty rectangle outwards, making left and top negative, so
    // right minus left is the total width of both borders. The style bits passed below decide how
    // thick the frame comes out.
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_POPUP | WS_CAPTION | WS_SYSMENU, FALSE, WS_EX_DLGMODALFRAME);
    int clientWidth = kChoiceDialogWidth - (frame.right - frame.left);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int clientHeight = ChoiceDialogHeight(c.kind) - (frame.bottom - frame.top);
        for (size_t i = 0; i < c.controls.size(); ++i) {
            const Placement& p = c.controls[i];
            // The edge is the 24 margin plus the 432 width. The cancel button reaches it from its
            // own numbers, 316 + 140.
            EXPECT_EQ(p.x + p.width, 456) << "control " << i << " ends at the common right edge";
            EXPECT_LE(p.x + p.width, clientWidth);
            EXPECT_LE(p.y + p.height, clientHeight) << "control " << i;
            // The comparison is strict, so controls that merely touch fail. The tightest gap is
            // between heading and question: 18 + 34 ends at 52 and the question starts at 54.
            if (i > 0) {
                EXPECT_LT(c.controls[i - 1].y + c.controls[i - 1].height, p.y) << "control " << i;
            }
        }
    }
}

// The corner is the owner's corner plus half the size difference on each axis. For the first row
// that is 450 + (1020 - 480) / 2 = 720 and 170 + (740 - 360) / 2 = 360. Nothing is clamped to the
// screen, so an owner at -700 gives -430.
TEST(CentreChoiceDialog, CentresOnTheOwnerEvenOffScreen) {
    struct Case {
        const char* name;
        RECT owner;
        int height;
        POINT expected;
    };
    const Case cases[] = {
        {"main window at its start size", {450, 170, 1470, 910}, 360, {720, 360}},
        {"open-folder height", {450, 170, 1470, 910}, 330, {720, 375}},
        {"partly off the left and top", {-700, -300, 320, 440}, 330, {-430, -95}},
        {"partly off the right and bottom", {1500, 900, 2520, 1640}, 360, {1770, 1090}},
        // Owners smaller than the dialog give negative halves, which truncate
        // toward zero: (401 - 480) / 2 is -39, not -40.
        {"odd negative halves truncate toward zero", {-101, 0, 300, 301}, 360, {-140, -29}},
        {"odd positive halves truncate", {0, 0, 661, 521}, 330, {90, 95}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        POINT corner = CentreChoiceDialog(c.owner, c.height);
        EXPECT_EQ(c.expected.x, corner.x);
        EXPECT_EQ(c.expected.y, corner.y);
    }
}

TEST(FormatModeOption, TickOnlyOnTheCurrentMode) {
    const char16_t* labels[] = {u"Perguntar sempre", u"Sempre no aplicativo", u"Sempre no navegador"};
    for (int current = 0; current < 3; ++current) {
        for (int option = 0; option < 3; ++option) {
            SCOPED_TRACE("current " + std::to_string(current) + ", option " + std::to_string(option));
            WCHAR caption[kOptionCaptionCapacity];
            FormatModeOption(labels[option], option == current, caption, kOptionCaptionCapacity);
            std::u16string expected = labels[option];
            // The tick comes after the label, separated by two spaces. A label that is not current
            // must come back unchanged, with no trailing spaces.
            if (option == current) expected += u"  \u2713";
            EXPECT_EQ(expected, std::u16string(caption));
        }
    }
}

TEST(FormattedCaptions, LongTextsAreCutToTheirBuffers) {
    std::u16string longText(400, u'x');
    struct Case {
        const char* name;
        // The three formatters take different arguments, so each row wraps one in a lambda without
        // captures, which converts to this common function pointer.
        void (*format)(const std::u16string& text, WCHAR* buffer, size_t capacity);
        size_t capacity;
        std::u16string prefix;
    };
    const Case cases[] = {
        {"heading", [](const std::u16string& t, WCHAR* b, size_t n) { FormatFolderHeading(t.c_str(), b, n); },
         kHeadingCapacity, u"\U0001F4C1 "},
        {"ticked option", [](const std::u16string& t, WCHAR* b, size_t n) { FormatModeOption(t.c_str(), true, b, n); },
         kOptionCaptionCapacity, u""},
        {"application button", [](const std::u16string& t, WCHAR* b, size_t n) { FormatAppButton(t.c_str(), b, n); },
         kAppButtonCapacity, u"Abrir no aplicativo "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR buffer[512];
        // The filler makes a write past the stated capacity visible. The array has to stay larger
        // than every capacity in the table, because the element just after the capacity is read
        // below.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        c.format(longText, buffer, c.capacity);
        std::u16string result(buffer);
        // One unit of the capacity goes to the terminator, which is also what ends the conversion
        // to a string above.
        EXPECT_EQ(c.capacity - 1, result.size());
        // Cutting takes from the end, so a leading prefix survives whole. The folder sign is a
        // surrogate pair, which makes the heading's prefix three units long with its space.
        EXPECT_EQ(c.prefix, result.substr(0, c.prefix.size()));
        EXPECT_EQ(u'#', buffer[c.capacity]) << "nothing written past the buffer";
    }
}

TEST(FormattedCaptions, ShortTextsAreKeptWhole) {
    WCHAR buffer[kHeadingCapacity];
    FormatFolderHeading(u"Piseiro & Pisadinha", buffer, kHeadingCapacity);
    EXPECT_EQ(u"\U0001F4C1 Piseiro & Pisadinha", std::u16string(buffer));
    FormatAppButton(u"YouTube Music", buffer, kAppButtonCapacity);
    EXPECT_EQ(u"Abrir no aplicativo YouTube Music", std::u16string(buffer));
}

}  // namespace
