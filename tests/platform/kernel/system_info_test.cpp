// The interface language chosen from the locale variables, the start-up
// information and the tick count.
#include <gtest/gtest.h>

#include "platform/win32.h"
#include "tests/support/scoped_variable.h"

namespace {

// Sets or clears the three locale variables for one test and restores them.
class LocaleVariables : public ::testing::Test {
protected:
    testsupport::ScopedVariable all_{"LC_ALL"}, messages_{"LC_MESSAGES"}, lang_{"LANG"};
};

TEST_F(LocaleVariables, PortugueseLocalesGiveBrazilianPortuguese) {
    struct Case {
        const char* name;
        const char* all;
        const char* messages;
        const char* lang;
        // The expected values are language identifiers: 0x0416 is Brazilian Portuguese and 0x0409
        // is US English. Any Portuguese locale gives the first, and the other locales tried here,
        // or none at all, fall back to the second.
        LANGID expected;
    } cases[] = {
        {"LANG Brazilian", nullptr, nullptr, "pt_BR.UTF-8", 0x0416},
        {"LANG Portugal still Portuguese", nullptr, nullptr, "pt_PT.UTF-8", 0x0416},
        {"LANG English", nullptr, nullptr, "en_GB.UTF-8", 0x0409},
        {"nothing set", nullptr, nullptr, nullptr, 0x0409},
        {"C locale", nullptr, nullptr, "C", 0x0409},
        {"LC_ALL wins over LANG", "en_US.UTF-8", nullptr, "pt_BR.UTF-8", 0x0409},
        {"LC_MESSAGES wins over LANG", nullptr, "pt_BR.UTF-8", "en_US.UTF-8", 0x0416},
        {"LC_ALL wins over LC_MESSAGES", "pt_BR", "de_DE", nullptr, 0x0416},
        {"empty LC_ALL is skipped", "", nullptr, "pt_BR.UTF-8", 0x0416},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three variables are set or cleared in each case, so neither the previous case nor
        // the environment of whoever runs the tests can decide the result.
        all_.Set(c.all);
        messages_.Set(c.messages);
        lang_.Set(c.lang);
        EXPECT_EQ(c.expected, GetUserDefaultUILanguage());
    }
    // The last case left LC_ALL empty and LC_MESSAGES unset, so LANG decides here; a case added at
    // the end of the table could change that. The primary language is the low ten bits: 0x0416
    // gives 0x16.
    lang_.Set("pt_BR.UTF-8");
    EXPECT_EQ(LANG_PORTUGUESE, PRIMARYLANGID(GetUserDefaultUILanguage()));
}

TEST(StartupInfo, CarriesNoShowCommand) {
    STARTUPINFOW info;
    // Filling the structure with 0xAB first means that a field the call leaves untouched shows up
    // as garbage instead of passing as zero.
    std::memset(&info, 0xAB, sizeof info);
    GetStartupInfoW(&info);
    EXPECT_EQ(sizeof info, info.cb);
    EXPECT_EQ(0u, info.dwFlags & STARTF_USESHOWWINDOW);
    EXPECT_EQ(nullptr, info.lpTitle);
}

TEST(TickCount, NeverRunsBackwardsAndSleepWaits) {
    const DWORD before = GetTickCount();
    Sleep(20);
    const DWORD after = GetTickCount();
    // The unsigned difference stays right when the 32-bit counter wraps: from 0xFFFFFFF0 to 0x10
    // it gives 32.
    EXPECT_GE(static_cast<DWORD>(after - before), 20u);
}

}  // namespace
