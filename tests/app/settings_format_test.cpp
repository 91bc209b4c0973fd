// The settings text read as "%d %d" reads it and written as "%d %d\n" is in
// text mode, with CR LF.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/settings_format.h"

namespace {

TEST(ParseSettingsText, JudgesEachValueOnItsOwn) {
    const int none = -100;  // marks a value that is not taken
    struct Case {
        const char* name;
        std::string text;
        int service;
        int mode;
    } cases[] = {
        {"both", "1 2\n", 1, 2},
        {"as written on disk and read back", "1 2\r\n", 1, 2},
        {"single number", "2", 2, none},
        {"service out of range, mode taken", "5 1", none, 1},
        {"negative service, mode taken", "-1 2", none, 2},
        {"begins with a letter", "x1 2", none, none},
        {"blank lines between", "1\n\n2\n", 1, 2},
        {"crlf blank lines between", "1\r\n\r\n2\r\n", 1, 2},
        {"leading white space", " \t\n 0 0", 0, 0},
        {"plus sign", "+2 +1", 2, 1},
        {"minus zero is zero", "-0 -0", 0, 0},
        {"leading zeros", "0002 01", 2, 1},
        {"three is out of range", "3 3", none, none},
        {"ten is out of range", "10 1", none, 1},
        {"too large for 32 bits never wraps", "4294967296 4294967297", none, none},
        {"far too large", "99999999999999999999999999 2", none, 2},
        {"large negative", "-4294967295 1", none, 1},
        {"letter after the first", "1x 2", 1, none},
        {"sign without digits", "- 1", none, none},
        {"sign without digits second", "1 +", 1, none},
        {"third value ignored", "0 1 2", 0, 1},
        {"comma stops the scan", "1,2", 1, none},
        {"empty", "", none, none},
        {"white space only", " \r\n", none, none},
        {"embedded zero byte", std::string("1\0 2", 4), 1, none},
        {"garbage bytes", "\xFF\xFE\x01\x7F", none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParsedSettings parsed = ParseSettingsText(c.text.data(), c.text.size());
        EXPECT_EQ(c.service, parsed.hasService ? parsed.service : none);
        EXPECT_EQ(c.mode, parsed.hasMode ? parsed.mode : none);
    }
}

// The parse looks only at the bytes it is given, never past them.
TEST(ParseSettingsText, StopsAtTheGivenLength) {
    const char text[] = "1 2";
    const ParsedSettings parsed = ParseSettingsText(text, 2);
    EXPECT_TRUE(parsed.hasService);
    EXPECT_FALSE(parsed.hasMode);
}

// The same reading however the file's bytes arrive: one at a time, in pairs,
// in odd pieces or all at once.
TEST(SettingsScan, PiecesGiveTheSameReadingAsTheWholeText) {
    const std::string texts[] = {
        "1 2\r\n", "2", "-1 2", "+2 +1", "12 1", "0002 01", "1x 2", "- 1", "1 +", "0 1 2",
        std::string(700, ' ') + "2" + std::string(1000, '\n') + "1", std::string(600, '0') + "1 2",
    };
    for (const std::string& text : texts) {
        const ParsedSettings whole = ParseSettingsText(text.data(), text.size());
        for (size_t piece : {size_t(1), size_t(2), size_t(3), size_t(7), size_t(512)}) {
            SCOPED_TRACE(text.substr(0, 16) + " in pieces of " + std::to_string(piece));
            SettingsScan scan;
            StartSettingsScan(scan);
            for (size_t at = 0; at < text.size(); at += piece) {
                if (!ContinueSettingsScan(scan, text.data() + at, std::min(piece, text.size() - at))) break;
            }
            const ParsedSettings pieces = FinishSettingsScan(scan);
            EXPECT_EQ(whole.hasService, pieces.hasService);
            EXPECT_EQ(whole.hasService ? whole.service : -1, pieces.hasService ? pieces.service : -1);
            EXPECT_EQ(whole.hasMode, pieces.hasMode);
            EXPECT_EQ(whole.hasMode ? whole.mode : -1, pieces.hasMode ? pieces.mode : -1);
        }
    }
}

// The scan asks for no more bytes once both numbers are read, so a huge file
// after them is never read.
TEST(SettingsScan, WantsNothingAfterTheSecondNumber) {
    SettingsScan scan;
    StartSettingsScan(scan);
    EXPECT_TRUE(ContinueSettingsScan(scan, "1 ", 2));
    EXPECT_TRUE(ContinueSettingsScan(scan, "2", 1));  // a digit may still follow
    EXPECT_FALSE(ContinueSettingsScan(scan, "\r\n", 2));
    const ParsedSettings parsed = FinishSettingsScan(scan);
    EXPECT_EQ(ServiceDeezer, parsed.service);
    EXPECT_EQ(OpenModeBrowser, parsed.mode);
}

TEST(FormatSettingsText, WritesTheLineAsItLiesOnDisk) {
    char buffer[16];
    EXPECT_EQ(5, FormatSettingsText(buffer, sizeof buffer, ServiceDeezer, OpenModeBrowser));
    EXPECT_STREQ("1 2\r\n", buffer);
    EXPECT_EQ(5, FormatSettingsText(buffer, sizeof buffer, ServiceSpotify, OpenModeAsk));
    EXPECT_STREQ("0 0\r\n", buffer);
    EXPECT_EQ(-1, FormatSettingsText(buffer, 5, ServiceDeezer, OpenModeBrowser));
    EXPECT_STREQ("", buffer);
    EXPECT_EQ(5, FormatSettingsText(buffer, 6, ServiceYouTubeMusic, OpenModeApp));
    const ParsedSettings back = ParseSettingsText(buffer, 5);
    EXPECT_EQ(ServiceYouTubeMusic, back.service);
    EXPECT_EQ(OpenModeApp, back.mode);
}

}  // namespace
