// MultiByteToWideChar and WideCharToMultiByte: the sizing contract callers
// build their buffers from, and what invalid input turns into.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/win32.h"

namespace {

// Converts through the usual two calls: ask the size, then convert.
std::u16string ConvertUtf8(const std::string& bytes, DWORD flags = 0) {
    // A null output of size 0 asks only for the number of UTF-16 units needed. The explicit byte
    // count keeps a terminator out of it and lets embedded zero bytes through: "a\0b" gives 3, not
    // 1.
    const int n = MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    // Zero is how the call reports failure. An empty string would end here too, since an input
    // length of 0 is refused, so the tables below hold no empty input.
    if (n == 0) return u"<failed>";
    std::u16string out(static_cast<size_t>(n), u'\0');
    // The second call gets exactly the promised size as its capacity, so a conversion that needed
    // more than the first call reported would fail here.
    EXPECT_EQ(n, MultiByteToWideChar(CP_UTF8, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), n));
    return out;
}

TEST(MultiByteToWideChar, MinusOneCountsAndWritesTheTerminator) {
    const char* text = "Forr\xC3\xB3";  // "Forró": 6 bytes, 5 characters
    // Length -1 makes the call read up to and including the zero byte: 7 bytes in, 5 units plus
    // the terminator out, so 6. That this equals the text's own 6 bytes is a coincidence.
    EXPECT_EQ(6, MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0));
    WCHAR out[8];
    // The marker goes in first so that out[6], the unit just after the 6 reported, shows whether
    // it was touched.
    for (WCHAR& c : out) c = u'#';
    EXPECT_EQ(6, MultiByteToWideChar(CP_UTF8, 0, text, -1, out, 8));
    EXPECT_EQ(std::u16string(u"Forr\u00F3"), std::u16string(out));
    EXPECT_EQ(u'#', out[6]);  // nothing written past the reported size
}

TEST(MultiByteToWideChar, ExplicitLengthConvertsNoTerminator) {
    WCHAR out[4] = {u'#', u'#', u'#', u'#'};
    // Only the first 2 letters are converted and no zero follows them, so out[2] keeps its marker.
    // A caller that passes a length has to terminate the text itself.
    EXPECT_EQ(2, MultiByteToWideChar(CP_UTF8, 0, "abc", 2, out, 4));
    EXPECT_EQ(u'a', out[0]);
    EXPECT_EQ(u'b', out[1]);
    EXPECT_EQ(u'#', out[2]);
}

TEST(MultiByteToWideChar, ExactFitSucceedsAndOneShortFails) {
    WCHAR out[4];
    // Three letters and the terminator need exactly 4 units. With room for 3 the letters alone
    // would fit, yet the call must fail and not drop the terminator.
    EXPECT_EQ(4, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, out, 4));
    // Cleared first, so that the code read below has to come from the failing call and not from an
    // earlier one.
    SetLastError(0);
    EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, 0, "abc", -1, out, 3));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
}

TEST(MultiByteToWideChar, RefusedArguments) {
    WCHAR out[8];
    // Each row spoils one argument of a call that would otherwise succeed, so a failing row points
    // at a single check.
    struct Case {
        const char* name;
        UINT codePage;
        DWORD flags;
        const char* input;
        int inputCount;
        WCHAR* output;
        int outputCount;
        DWORD error;
    } cases[] = {
        {"zero input length", CP_UTF8, 0, "abc", 0, out, 8, ERROR_INVALID_PARAMETER},
        {"input length below -1", CP_UTF8, 0, "abc", -2, out, 8, ERROR_INVALID_PARAMETER},
        {"null input", CP_UTF8, 0, nullptr, 3, out, 8, ERROR_INVALID_PARAMETER},
        {"negative output size", CP_UTF8, 0, "abc", 3, out, -1, ERROR_INVALID_PARAMETER},
        {"null output with a size", CP_UTF8, 0, "abc", 3, nullptr, 8, ERROR_INVALID_PARAMETER},
        {"unknown code page", 12345, 0, "abc", 3, out, 8, ERROR_INVALID_PARAMETER},
        {"flag UTF-8 does not take", CP_UTF8, 0x1, "abc", 3, out, 8, ERROR_INVALID_FLAGS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLastError(0);
        EXPECT_EQ(0, MultiByteToWideChar(c.codePage, c.flags, c.input, c.inputCount, c.output, c.outputCount));
        EXPECT_EQ(c.error, GetLastError());
    }
}

TEST(MultiByteToWideChar, ValidText) {
    // Code points above U+FFFF take two units, so the emoji's 4 bytes become 2 units. The
    // zero-byte row gives both strings an explicit length, because a plain literal would end after
    // the a.
    struct Case {
        const char* name;
        std::string input;
        std::u16string expected;
    } cases[] = {
        {"ascii", "Axe & Reggae", u"Axe & Reggae"},
        {"two-byte letters", "Mod\xC3\xA3o Ax\xC3\xA9 P\xC3\xA9 Rom\xC3\xA2nticas", u"Mod\u00E3o Ax\u00E9 P\u00E9 Rom\u00E2nticas"},
        {"three-byte bullet", "B\xC3\x94NUS \xE2\x80\xA2 Spotify", u"B\u00D4NUS \u2022 Spotify"},
        {"emoji as a surrogate pair", "\xF0\x9F\x8E\xA7", u"\U0001F3A7"},
        {"highest code point", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"embedded zero byte", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"cedilla", "\xC3\xA7", u"\u00E7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, ConvertUtf8(c.input));
        // Well-formed text must come out the same under the strict flag, which may turn bad input
        // into a failure but not change good output.
        EXPECT_EQ(c.expected, ConvertUtf8(c.input, MB_ERR_INVALID_CHARS));
    }
    WCHAR out[2];
    // CP_ACP has to read the bytes as UTF-8: C3 A7 becomes the one unit U+00E7, where a
    // single-byte code page would give two.
    EXPECT_EQ(1, MultiByteToWideChar(CP_ACP, 0, "\xC3\xA7", 2, out, 2));
    EXPECT_EQ(u'\u00E7', out[0]);
}

// Each maximal invalid subsequence becomes one U+FFFD; the byte that broke a
// sequence starts afresh.
TEST(MultiByteToWideChar, InvalidTextBecomesReplacementCharacters) {
    // In E2 80 7A the first two bytes are a proper start of a three-byte character, so they share
    // one U+FFFD and z follows. In E0 80 AF the 80 may not follow E0, so E0 is replaced alone, and
    // 80 and AF, which cannot lead, add one each: three in all.
    struct Case {
        const char* name;
        std::string input;
        std::u16string expected;
    } cases[] = {
        {"lone continuation byte", "a\x80z", u"a\uFFFDz"},
        {"two continuation bytes", "\x80\xBF", u"\uFFFD\uFFFD"},
        {"lead byte never valid (C0)", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"lead byte never valid (C1)", "\xC1\xBF", u"\uFFFD\uFFFD"},
        {"overlong three-byte slash", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"overlong four-byte", "\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded high surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded low surrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"F5 and above cannot lead", "\xF5\xFF", u"\uFFFD\uFFFD"},
        {"truncated two-byte at end", "ab\xC3", u"ab\uFFFD"},
        {"truncated three-byte at end", "\xE2\x80", u"\uFFFD"},
        {"truncated four-byte at end", "\xF0\x9F\x8E", u"\uFFFD"},
        {"truncated sequence before ascii", "\xE2\x80z", u"\uFFFDz"},
        {"truncated sequence before a valid one", "\xE2\xC3\xA9", u"\uFFFD\u00E9"},
        {"valid after invalid", "\xFF\xC3\xA3", u"\uFFFD\u00E3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, ConvertUtf8(c.input));
        SetLastError(0);
        // The strict flag has to fail already in the sizing call, so a caller learns of bad input
        // before it allocates a buffer.
        EXPECT_EQ(0, MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, c.input.data(),
                                         static_cast<int>(c.input.size()), nullptr, 0));
        EXPECT_EQ(static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION), GetLastError());
    }
}

std::string Narrow(const std::u16string& wide, DWORD flags = 0) {
    // Mirrors ConvertUtf8 in the other direction: the length is explicit, so no terminator is
    // counted, and both calls take the same flags so that their sizes agree.
    const int n =
        WideCharToMultiByte(CP_UTF8, flags, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    if (n == 0) return "<failed>";
    std::string out(static_cast<size_t>(n), '\0');
    EXPECT_EQ(n, WideCharToMultiByte(CP_UTF8, flags, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                                     nullptr, nullptr));
    return out;
}

TEST(WideCharToMultiByte, EncodesAndReplacesLoneSurrogates) {
    struct Case {
        const char* name;
        std::u16string input;
        std::string expected;
        // False marks input with an unpaired surrogate. It encodes with EF BF BD for each stray
        // unit, but under WC_ERR_INVALID_CHARS Narrow must return its failure marker.
        bool valid;
    } cases[] = {
        {"ascii", u"Gospel", "Gospel", true},
        {"accents", u"For\u00F3 \u00E7", "For\xC3\xB3 \xC3\xA7", true},
        {"bullet", u"\u2022", "\xE2\x80\xA2", true},
        {"surrogate pair", u"\U0001F4C1", "\xF0\x9F\x93\x81", true},
        {"lone high surrogate", std::u16string(u"a") + char16_t(0xD83D) + u"b", "a\xEF\xBF\xBD" "b", false},
        {"lone low surrogate", std::u16string(1, char16_t(0xDC01)), "\xEF\xBF\xBD", false},
        {"high surrogate at the end", std::u16string(1, char16_t(0xD800)), "\xEF\xBF\xBD", false},
        {"reversed pair", std::u16string{char16_t(0xDC00), char16_t(0xD800)}, "\xEF\xBF\xBD\xEF\xBF\xBD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, Narrow(c.input));
        EXPECT_EQ(c.valid ? c.expected : std::string("<failed>"), Narrow(c.input, WC_ERR_INVALID_CHARS));
    }
}

TEST(WideCharToMultiByte, MinusOneCountsTheTerminatorAndDefaultCharIsRefused) {
    // The accented letter takes 2 bytes, the a 1 and the terminator 1, so the call answers 4 and
    // the subtraction leaves 3.
    EXPECT_EQ(3, WideCharToMultiByte(CP_UTF8, 0, u"\u00E9a", -1, nullptr, 0, nullptr, nullptr) - 1);
    char out[2];
    SetLastError(0);
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"abc", -1, out, 2, nullptr, nullptr));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER), GetLastError());
    BOOL used = FALSE;
    SetLastError(0);
    // A default character is refused with CP_UTF8 even when only the size is asked for, which is
    // why the other calls here pass null for the last two arguments.
    EXPECT_EQ(0, WideCharToMultiByte(CP_UTF8, 0, u"abc", -1, nullptr, 0, "?", &used));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_PARAMETER), GetLastError());
}

TEST(LastError, IsKeptPerThread) {
    SetLastError(1234);
    // Starts at 99 so that the 0 expected below has to come from the new thread, whose error value
    // must begin at 0 and not inherit 1234.
    DWORD seenOnOtherThread = 99;
    std::thread other([&] {
        seenOnOtherThread = GetLastError();
        SetLastError(5);
    });
    // The join puts the thread's write before the reads below. By then the thread has also set its
    // own error to 5, which must not show up here.
    other.join();
    EXPECT_EQ(0u, seenOnOtherThread);
    EXPECT_EQ(1234u, GetLastError());
}

}  // namespace
