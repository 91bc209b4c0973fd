// The one UTF-8 to wide conversion of the program: what the tiles, the dialog
// heading and the shell receive.
#include "catalogue/wide_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(WideFromUtf8, ConvertsWholeTextsWithTheirTerminator) {
    struct {
        const char* name;
        const char* utf8;
        std::u16string wide;
    } cases[] = {
        {"empty", "", u""},
        {"ascii with ampersand", "Piseiro & Pisadinha", u"Piseiro & Pisadinha"},
        {"accents", "Modão e Forró", u"Mod\u00E3o e Forr\u00F3"},
        {"outside the basic plane", "\xF0\x9F\x93\x81 x", u"\U0001F4C1 x"},  // a surrogate pair
        {"link", "https://open.spotify.com/playlist/a?si=1", u"https://open.spotify.com/playlist/a?si=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WCHAR* wide = WideFromUtf8(c.utf8);
        ASSERT_NE(wide, nullptr);
        EXPECT_EQ(std::u16string(wide), c.wide);
        std::free(wide);
    }
}

TEST(WideFromUtf8, MissingTextGivesNoBuffer) { EXPECT_EQ(WideFromUtf8(nullptr), nullptr); }

}  // namespace
