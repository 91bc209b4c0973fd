// When the C library cannot format a number, the counted prints fail as
// Microsoft's runtime does: -1 and an empty buffer, never a short text that
// looks complete. The C library is made to fail by this executable's own
// snprintf, which stands in for the C library's everywhere in the program
// (that is why this test is an executable of its own) and fails on request.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/win32.h"

namespace {
bool g_failFormatting = false;
}  // namespace

extern "C" int snprintf(char* __restrict buffer, size_t size, const char* __restrict format, ...) noexcept {
    if (g_failFormatting) {
        errno = EOVERFLOW;
        return -1;
    }
    va_list args;
    va_start(args, format);
    const int n = vsnprintf(buffer, size, format, args);
    va_end(args);
    return n;
}

namespace {

class FailingCLibrary : public ::testing::Test {
protected:
    void TearDown() override { g_failFormatting = false; }
};

TEST_F(FailingCLibrary, CountedPrintsAnswerMinusOneWithAnEmptyBuffer) {
    struct Case {
        const char* name;
        const WCHAR* format;
    } cases[] = {
        {"an integer", u"Pasta %d"},
        {"a padded integer", u"[%5d]"},
        {"hex", u"%x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR out[32];
        g_failFormatting = false;
        ASSERT_GT(_snwprintf_s(out, 32, _TRUNCATE, c.format, 7), 0) << "formats while the C library works";
        g_failFormatting = true;
        errno = 0;
        out[0] = u'#';
        EXPECT_EQ(-1, _snwprintf_s(out, 32, _TRUNCATE, c.format, 7));
        EXPECT_EQ(0, out[0]);
        EXPECT_EQ(EOVERFLOW, errno) << "the C library's reason is kept";
    }
    WCHAR out[32];
    EXPECT_EQ(-1, _snwprintf_s(out, 32, _TRUNCATE, u"%.2f", 1.5)) << "doubles too";
    EXPECT_EQ(7, _snwprintf_s(out, 32, _TRUNCATE, u"%s", u"Spotify")) << "text needs no C library";
    char narrow[32];
    narrow[0] = '#';
    EXPECT_EQ(-1, _snprintf_s(narrow, sizeof narrow, _TRUNCATE, "%d", 3));
    EXPECT_EQ(0, narrow[0]);
}

}  // namespace
