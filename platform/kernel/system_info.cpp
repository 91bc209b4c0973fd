// The small system queries: the process identifier, the tick count, sleeping, the user's interface
// language and the start-up information.
//
// The language decides the captions of message-box buttons. Linux has no UI
// language setting as such, so it is read from the locale variables in the
// order the C library gives them precedence for messages.
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>
#include <cstring>

#include "platform/win32.h"

namespace {

constexpr LANGID kPortugueseBrazil = 0x0416;
constexpr LANGID kEnglishUnitedStates = 0x0409;

// The first of the variables that is set and not empty, as setlocale reads them.
const char* MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "";
}

}  // namespace

DWORD WINAPI GetCurrentProcessId(void) { return static_cast<DWORD>(getpid()); }

DWORD WINAPI GetTickCount(void) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const unsigned long long ms = static_cast<unsigned long long>(now.tv_sec) * 1000ull +
                                  static_cast<unsigned long long>(now.tv_nsec) / 1000000ull;
    return static_cast<DWORD>(ms);  // wraps after 49.7 days, as on Windows
}

void WINAPI Sleep(DWORD milliseconds) {
    timespec left{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
    if (milliseconds == INFINITE) left = {static_cast<time_t>(0x7FFFFFFF), 0};
    while (nanosleep(&left, &left) != 0) {
        // Interrupted by a signal: sleep the rest.
    }
}

LANGID WINAPI GetUserDefaultUILanguage(void) {
    return std::strncmp(MessagesLocale(), "pt", 2) == 0 ? kPortugueseBrazil : kEnglishUnitedStates;
}

// Nothing starts us with a show command here, so the flags are empty and the
// program falls back to SW_SHOWDEFAULT.
void WINAPI GetStartupInfoW(LPSTARTUPINFOW info) {
    if (!info) return;
    std::memset(info, 0, sizeof(*info));
    info->cb = sizeof(*info);
}
