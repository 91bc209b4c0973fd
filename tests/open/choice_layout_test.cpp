// The choice dialog's centring on the main window and its formatted captions.
#include "open/choice_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

namespace {

TEST(ChoiceDialogHeight, DependsOnTheKind) {
    EXPECT_EQ(360, ChoiceDialogHeight(ChoiceOpenMode));
    EXPECT_EQ(330, ChoiceDialogHeight(ChoiceOpenFolder));
}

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
            if (option == current) expected += u"  \u2713";
            EXPECT_EQ(expected, std::u16string(caption));
        }
    }
}

TEST(FormattedCaptions, LongTextsAreCutToTheirBuffers) {
    std::u16string longText(400, u'x');
    struct Case {
        const char* name;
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
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        c.format(longText, buffer, c.capacity);
        std::u16string result(buffer);
        EXPECT_EQ(c.capacity - 1, result.size());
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
