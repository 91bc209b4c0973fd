// _snwprintf_s and _snprintf_s: Microsoft's argument conventions and the
// cutting and terminating of output that does not fit.
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <string>

#include "platform/win32.h"

namespace {

// Formats into a roomy buffer; the result must be the stored length.
template <class... Args>
std::u16string Wide(const WCHAR* format, Args... args) {
    // Well above the length of the results below: a text of 128 units or more would be cut, answer
    // -1 and fail the length check.
    WCHAR out[128];
    const int n = _snwprintf_s(out, 128, _TRUNCATE, format, args...);
    // A stored length cannot be -1, so this also catches a print that failed or was cut. The rows
    // are built before their names are traced, so the format's length in the message helps to find
    // the one at fault.
    EXPECT_EQ(static_cast<int>(wcslen(out)), n) << "for format of " << wcslen(format) << " units";
    return std::u16string(out);
}

TEST(CountedWideFormat, FollowsMicrosoftConventions) {
    // Star arguments come before the value they shape. For %*.*s with 6 and 3, abcdef is first cut
    // to abc and then padded on the left to 6 units.
    struct Case {
        const char* name;
        std::u16string actual;
        std::u16string expected;
    } cases[] = {
        {"%s takes a wide string", Wide(u"Abrir no aplicativo %s", u"Spotify"), u"Abrir no aplicativo Spotify"},
        {"%ls takes a wide string", Wide(u"[%ls]", u"Deezer"), u"[Deezer]"},
        {"%S takes UTF-8", Wide(u"[%S]", "Forr\xC3\xB3"), u"[Forr\u00F3]"},
        {"%hs takes UTF-8", Wide(u"[%hs]", "Ax\xC3\xA9"), u"[Ax\u00E9]"},
        {"%c takes a wide char", Wide(u"%c%c", u'\u00E3', u'o'), u"\u00E3o"},
        {"%hc takes a narrow char", Wide(u"%hc", 'x'), u"x"},
        {"integers", Wide(u"%d %i %u", -12, 7, 4000000000u), u"-12 7 4000000000"},
        {"hex", Wide(u"%x %X %#x", 255, 255, 16), u"ff FF 0x10"},
        {"width and flags", Wide(u"[%5d|%-5d|%05d|%+d]", 42, 42, 42, 42), u"[   42|42   |00042|+42]"},
        {"precision on numbers", Wide(u"%.3d", 7), u"007"},
        {"star width and precision", Wide(u"[%*.*s]", 6, 3, u"abcdef"), u"[   abc]"},
        {"negative star width aligns left", Wide(u"[%*s]", -4, u"ab"), u"[ab  ]"},
        {"string precision", Wide(u"%.2s|%.1S", u"xyz", "pq"), u"xy|p"},
        {"l is 32 bits, ll and I64 are 64", Wide(u"%ld %lld %I64d", -1, -5000000000ll, 5000000000ll),
         u"-1 -5000000000 5000000000"},
        {"size_t", Wide(u"%zu %Iu", size_t(37), size_t(12)), u"37 12"},
        {"percent", Wide(u"100%%"), u"100%"},
        {"null string", Wide(u"%s", static_cast<const WCHAR*>(nullptr)), u"(null)"},
        {"non-ASCII format text", Wide(u"B\u00D4NUS \u2022 %s", u"Spotify"), u"B\u00D4NUS \u2022 Spotify"},
        {"double", Wide(u"%.2f", 3.14159), u"3.14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, c.actual);
    }
}

TEST(CountedWideFormat, TruncateCutsTerminatesAndAnswersMinusOne) {
    // The full text has 9 + 1 + 1 = 11 units and needs 12 with its terminator. At size 11 only 10
    // units fit beside the terminator, so the digit is lost and the answer is -1, not the number
    // stored.
    struct Case {
        const char* name;
        size_t size;
        int result;
        std::u16string stored;
    } cases[] = {
        {"fits with room", 16, 11, u"Perguntar 1"},
        {"fits exactly with the terminator", 12, 11, u"Perguntar 1"},
        {"one unit short", 11, -1, u"Perguntar "},
        {"only the terminator fits", 1, -1, u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR out[20];
        // The array is longer than the largest size in the table, 16, so out[c.size] is a real
        // element whose marker can be checked afterwards.
        for (WCHAR& unit : out) unit = u'#';
        EXPECT_EQ(c.result, _snwprintf_s(out, c.size, _TRUNCATE, u"%s %d", u"Perguntar", 1));
        EXPECT_EQ(c.stored, std::u16string(out));
        EXPECT_EQ(u'#', out[c.size]);  // nothing written past the buffer
    }
}

TEST(CountedWideFormat, CountBelowSizeLimitsAndCountAboveRefusesToCut) {
    WCHAR out[16];
    // A count below the size works as a limit: 3 units and a terminator are stored, and -1 tells
    // that text was left out.
    EXPECT_EQ(-1, _snwprintf_s(out, 16, 3, u"%s", u"Spotify"));
    EXPECT_EQ(std::u16string(u"Spo"), std::u16string(out));
    // Here the count equals the text's length, so nothing is lost and the length itself is
    // returned.
    EXPECT_EQ(7, _snwprintf_s(out, 16, 7, u"%s", u"Spotify"));
    EXPECT_EQ(std::u16string(u"Spotify"), std::u16string(out));
    // Asked to store everything into too small a buffer: nothing is stored.
    EXPECT_EQ(-1, _snwprintf_s(out, 4, 10, u"%s", u"Spotify"));
    // The buffer still held "Spotify" from the call before, so an empty string shows that the
    // refusal clears it and does not just leave it alone.
    EXPECT_EQ(std::u16string(), std::u16string(out));
}

TEST(CountedWideFormat, VaListFormAndBadArguments) {
    // The variadic lambda is there to produce a va_list, which is the only way to reach
    // _vsnwprintf_s; its size argument is passed on unchanged.
    auto format = [](WCHAR* out, size_t size, const WCHAR* f, ...) {
        va_list args;
        va_start(args, f);
        const int n = _vsnwprintf_s(out, size, _TRUNCATE, f, args);
        va_end(args);
        return n;
    };
    WCHAR out[32];
    EXPECT_EQ(15, format(out, 32, u"%s Music %d", u"YouTube", 2));
    EXPECT_EQ(std::u16string(u"YouTube Music 2"), std::u16string(out));
    EXPECT_EQ(-1, format(nullptr, 32, u"x"));
    EXPECT_EQ(-1, format(out, 0, u"x"));
    // The marker shows that the refused format empties the buffer. The argument for %n is null, so
    // an attempt to store through it would not go unnoticed.
    out[0] = u'#';
    EXPECT_EQ(-1, format(out, 32, u"%n", nullptr));  // never writes through an argument
    EXPECT_EQ(0, out[0]);
}

TEST(CountedNarrowFormat, SwapsTheStringConventions) {
    char out[64];
    // The narrow form reads %s as narrow text, and %S and %ls as wide text that it turns into
    // UTF-8. The accented letter becomes 2 bytes, so the count is 2+1+2+1+2+1+3 = 12.
    EXPECT_EQ(12, _snprintf_s(out, sizeof out, _TRUNCATE, "%s|%S|%ls|%d", "ab", u"\u00E9", u"cd", 123));
    EXPECT_STREQ("ab|\xC3\xA9|cd|123", out);
    EXPECT_EQ(-1, _snprintf_s(out, 4, _TRUNCATE, "%s", "Zumbalo"));
    EXPECT_STREQ("Zum", out);
}

}  // namespace

namespace {

// Widths and precisions at the ends of int: the visible part is what an
// unbounded print would show first, the call answers -1 because it cut, and it
// builds no more than the buffer shows (an INT_MAX width would otherwise mean
// gigabytes of padding).
TEST(CountedWideFormat, ExtremeWidthsAndPrecisionsShowTheStartOfTheWholeText) {
    constexpr size_t kSize = 16;  // 15 units and the terminator
    // One visible unit and these 14 spaces make up the 15 units that fit.
    const std::u16string spaces(14, u' ');
    struct Case {
        const char* name;
        std::u16string stored;
        int result;
        int actual;
        std::u16string out;
    };
    // All rows share this buffer. The run lambda copies it into its Case before returning, so the
    // next row may overwrite it.
    WCHAR out[kSize];
    // The pack starts with the format itself, followed by its arguments, so each row can pass a
    // different number and type of them.
    auto run = [&](const char* name, std::u16string stored, int result, auto... args) {
        const int actual = _snwprintf_s(out, kSize, _TRUNCATE, args...);
        return Case{name, std::move(stored), result, actual, std::u16string(out)};
    };
    // INT_MIN is the hard width: its magnitude, 2147483648, does not fit an int, so plain negation
    // would overflow. In the zero-padded row the sign takes one unit and 14 zeros fill the rest.
    // The %n row expects empty text although the padding had already filled the buffer, so
    // directives must be checked even when nothing more can be shown.
    const Case cases[] = {
        run("INT_MIN star width aligns left", u"5" + spaces, -1, u"%*d", INT_MIN, 5),
        run("INT_MIN star width on a string", u"ab" + std::u16string(13, u' '), -1, u"%*s", INT_MIN, u"ab"),
        run("INT_MIN star width on a character", u"x" + spaces, -1, u"%*c", INT_MIN, u'x'),
        run("INT_MAX star width pads first", std::u16string(15, u' '), -1, u"%*d", INT_MAX, 5),
        run("INT_MAX width on a string", std::u16string(15, u' '), -1, u"%*s", INT_MAX, u"ab"),
        run("INT_MAX width, left aligned", u"ab" + std::u16string(13, u' '), -1, u"%-*s", INT_MAX, u"ab"),
        run("INT_MAX width with zeros keeps the sign first", u"-" + std::u16string(14, u'0'), -1, u"%0*d", INT_MAX,
            -7),
        run("INT_MAX precision on an integer", std::u16string(15, u'0'), -1, u"%.*d", INT_MAX, 5),
        run("INT_MAX precision on a double", u"0.5" + std::u16string(12, u'0'), -1, u"%.*f", INT_MAX, 0.5),
        run("INT_MAX precision, exponent form", u"1.2500000000000", -1, u"%.*e", INT_MAX, 1.25),
        run("INT_MAX width and precision", std::u16string(15, u' '), -1, u"%*.*f", INT_MAX, INT_MAX, 1.0),
        run("INT_MAX precision on a string is only a limit", u"abc", 3, u"%.*s", INT_MAX, u"abc"),
        run("a huge written width", std::u16string(15, u' '), -1, u"%2147483647d", 1),
        run("text after a full buffer is not built", u"Spotify" + std::u16string(8, u' '), -1, u"Spotify%*s%s",
            INT_MAX, u"", u"Deezer"),
        run("a bad directive after a full buffer still fails", u"", -1, u"%*d%n", INT_MAX, 1, nullptr),
        run("a negative star precision is none", u"3.141593", 8, u"%.*f", INT_MIN, 3.14159265),
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.result, c.actual);
        EXPECT_EQ(c.stored, c.out);
    }
}

TEST(CountedWideFormat, ExtremeWidthUnderTheCountRules) {
    WCHAR out[16];
    // The same width gives two outcomes. A count of 4 keeps 4 units of padding, while a count of
    // 20, above the size of 16, demands the whole text and so leaves the buffer empty with ERANGE.
    EXPECT_EQ(-1, _snwprintf_s(out, 16, 4, u"%*d", INT_MAX, 1)) << "count below the size cuts";
    EXPECT_EQ(std::u16string(4, u' '), std::u16string(out));
    errno = 0;
    EXPECT_EQ(-1, _snwprintf_s(out, 16, 20, u"%*d", INT_MIN, 1)) << "count above the size may not cut";
    EXPECT_EQ(std::u16string(), std::u16string(out));
    EXPECT_EQ(ERANGE, errno);
}

TEST(CountedNarrowFormat, ExtremeWidthsToo) {
    char out[8];
    // Eight bytes leave 7 for text: "42" and 5 spaces. In the %*S call the padding alone fills
    // them, so the letter is not reached.
    EXPECT_EQ(-1, _snprintf_s(out, sizeof out, _TRUNCATE, "%*d", INT_MIN, 42));
    EXPECT_STREQ("42     ", out);
    EXPECT_EQ(-1, _snprintf_s(out, sizeof out, _TRUNCATE, "%.*u", INT_MAX, 42u));
    EXPECT_STREQ("0000000", out);
    EXPECT_EQ(-1, _snprintf_s(out, sizeof out, _TRUNCATE, "%*S", INT_MAX, u"\u00E9"));
    EXPECT_STREQ("       ", out);
}

}  // namespace
