// The interface language chosen from the locale variables, the start-up
// information and the tick count.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/win32.h"

namespace {

// Sets or clears the three locale variables for one test and restores them.
class LocaleVariables : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            const char* value = std::getenv(kNames[i]);
            saved_[i] = value ? std::optional<std::string>(value) : std::nullopt;
        }
    }
    void TearDown() override {
        for (int i = 0; i < 3; ++i) Set(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::optional<std::string> saved_[3];
};

TEST_F(LocaleVariables, PortugueseLocalesGiveBrazilianPortuguese) {
    struct Case {
        const char* name;
        const char* all;
        const char* messages;
        const char* lang;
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
        Set("LC_ALL", c.all);
        Set("LC_MESSAGES", c.messages);
        Set("LANG", c.lang);
        EXPECT_EQ(c.expected, GetUserDefaultUILanguage());
    }
    Set("LANG", "pt_BR.UTF-8");
    EXPECT_EQ(LANG_PORTUGUESE, PRIMARYLANGID(GetUserDefaultUILanguage()));
}

TEST(StartupInfo, CarriesNoShowCommand) {
    STARTUPINFOW info;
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
    EXPECT_GE(static_cast<DWORD>(after - before), 20u);
}

}  // namespace
