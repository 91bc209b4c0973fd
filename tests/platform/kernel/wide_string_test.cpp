// The WCHAR string functions: lengths, comparisons as unsigned units, copies
// and searches, including text beyond ASCII and Latin-1.
#include <gtest/gtest.h>

#include <string>

#include "platform/win32.h"

namespace {

// Checks the WCHAR string functions on short literals, with std::u16string as the measure for
// prefixes and buffer contents. Searches are checked by pointer, so a match must be found at its
// exact position, and copies by content and padding.
TEST(WideStrings, CompareAsUnsignedUnits) {
    struct Case {
        const WCHAR* a;
        const WCHAR* b;
        int sign;
    } cases[] = {
        {u"abc", u"abc", 0}, {u"abc", u"abd", -1}, {u"ab", u"abc", -1},
        {u"\uFFFD", u"a", 1},  // 0xFFFD must not compare as negative
        {u"", u"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sign));
        const int r = wcscmp(c.a, c.b);
        // Only the sign of the result is compared, since the size of a nonzero value carries no
        // meaning.
        EXPECT_EQ(c.sign, (r > 0) - (r < 0));
        const int rn = wcsncmp(c.a, c.b, 2);
        // The expected sign comes from comparing the first two units alone: "abc" and "abd" differ
        // in full but are equal here.
        const int firstTwo = std::u16string(c.a).substr(0, 2).compare(std::u16string(c.b).substr(0, 2));
        EXPECT_EQ((firstTwo > 0) - (firstTwo < 0), (rn > 0) - (rn < 0));
    }
}

TEST(WideStrings, SearchCopyAndConcatenate) {
    const WCHAR* name = u"For\u00F3 de Pared\u00E3o";
    // Positions count UTF-16 units, with the accented letter as one: F is 0, the accented o is 3,
    // the space before "de" is 4 and the d of the last word is 12.
    EXPECT_EQ(name + 4, wcsstr(name, u" de"));
    EXPECT_EQ(name, wcsstr(name, u""));
    EXPECT_EQ(nullptr, wcsstr(name, u"Paredao"));
    EXPECT_EQ(nullptr, wcsstr(u"ab", u"abc"));
    EXPECT_EQ(name + 3, wcschr(name, u'\u00F3'));
    EXPECT_EQ(name + wcslen(name), wcschr(name, u'\0'));
    EXPECT_EQ(name + 12, wcsrchr(name, u'd'));
    EXPECT_EQ(nullptr, wcschr(name, u'z'));

    // The joined text takes 12 units and a terminator, 13 of the 16.
    WCHAR out[16];
    wcscpy(out, u"quirembo");
    wcscat(out, u".cfg");
    EXPECT_EQ(std::u16string(u"quirembo.cfg"), std::u16string(out));
    EXPECT_EQ(12u, wcslen(out));
    EXPECT_EQ(4u, wcsnlen(out, 4));

    for (WCHAR& unit : out) unit = u'#';
    wcsncpy(out, u"ab", 5);  // pads with terminators up to the count
    // Units 2 to 4 are padding and unit 5 must still hold the filler, so the copy stops exactly at
    // its count.
    EXPECT_EQ(std::u16string(u"ab\0\0\0#", 6), std::u16string(out, 6));
}

}  // namespace
