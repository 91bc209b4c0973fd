// Percent-encoding of folder names for search links.
#include "catalogue/percent_encode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Runs PercentEncode over two tables: this test compares the exact output, the next one probes
// buffer sizes around the point where the output stops fitting. Escaping works per byte with
// uppercase hex digits, so the two UTF-8 bytes of an accented letter become six characters.
TEST(PercentEncode, KeepsOnlyTheUnreservedCharacters) {
    struct Case {
        const char* name;
        const char* text;
        const char* encoded;
    } const cases[] = {
        {"letters and digits", "Axe70abcXYZ", "Axe70abcXYZ"},
        {"the other unreserved marks", "a-b.c_d~e", "a-b.c_d~e"},
        {"space", "Brega Funk", "Brega%20Funk"},
        {"ampersand", "Piseiro & Pisadinha", "Piseiro%20%26%20Pisadinha"},
        {"slash", "70/80/90", "70%2F80%2F90"},
        {"reserved and unsafe ASCII", "a?b#c=d+e%f,g", "a%3Fb%23c%3Dd%2Be%25f%2Cg"},
        {"a with tilde", "Mod\xC3\xA3o", "Mod%C3%A3o"},
        {"e with acute", "Ax\xC3\xA9", "Ax%C3%A9"},
        {"o with circumflex", "Eletr\xC3\xB4nicas", "Eletr%C3%B4nicas"},
        {"an emoji, four bytes", "\xF0\x9F\x8E\xA7", "%F0%9F%8E%A7"},
        {"empty", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char out[64];
        ASSERT_TRUE(PercentEncode(c.text, out, sizeof out));
        EXPECT_STREQ(c.encoded, out);
    }
}

// The result either fits whole, terminator included, or is not written at all.
TEST(PercentEncode, NeverCutsAnEscape) {
    struct Case {
        const char* text;
        // Counts the terminator: "a b" encodes to the five characters a%20b, so 6 fits and 5 does
        // not.
        size_t size;
        bool fits;
    } const cases[] = {
        {"abc", 4, true},  {"abc", 3, false},      {"a b", 6, true},  {"a b", 5, false},
        {"a b", 4, false}, {"\xC3\xA3", 7, true}, {"\xC3\xA3", 6, false}, {"", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.size));
        char out[16];
        // With this filler, out reads as empty after a refusal only if the call itself put a
        // terminator in the first byte.
        memset(out, 'x', sizeof out);
        EXPECT_EQ(c.fits, PercentEncode(c.text, out, c.size));
        if (!c.fits) {
            EXPECT_STREQ("", out);
        }
        if (c.fits) {
            // Holds because each fitting row gives the exact size needed.
            EXPECT_EQ(c.size - 1, std::string(out).size());
        }
    }
    // Size 0 leaves no room even for a terminator, so the byte must stay as it was.
    char unused = 'x';
    EXPECT_FALSE(PercentEncode("a", &unused, 0));
    EXPECT_EQ('x', unused);
}

}  // namespace
