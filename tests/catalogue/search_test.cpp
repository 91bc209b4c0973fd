// Search folding of single characters and matching of queries against the
// catalogue's names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue/search.h"

namespace {

// Checks FoldForSearch on single UTF-16 units, then FolderMatches on whole queries. Matches runs a
// query over FolderCatalogue and returns the hits in catalogue order, so the expected lists depend
// on the catalogue's names and their sequence and must change with them.
TEST(FoldForSearch, FoldsExactlyTheListedCharacters) {
    struct Range {
        unsigned first;
        unsigned last;
        WCHAR folded;
    } ranges[] = {
        {65, 90, 0},  // 0: the letter + 32
        {192, 197, u'a'}, {224, 229, u'a'}, {200, 203, u'e'}, {232, 235, u'e'}, {204, 207, u'i'},
        {236, 239, u'i'}, {210, 214, u'o'}, {242, 246, u'o'}, {217, 220, u'u'}, {249, 252, u'u'},
        {199, 199, u'c'}, {231, 231, u'c'}, {209, 209, u'n'}, {241, 241, u'n'},
    };
    // Every unit from 0 to 0xFFFF: folded as listed, or left alone.
    for (unsigned c = 0; c <= 0xFFFF; ++c) {
        // The counter is wider than 16 bits so that the loop can pass 0xFFFF and end. A unit
        // outside the ranges is expected back unchanged.
        WCHAR expected = static_cast<WCHAR>(c);
        for (const Range& r : ranges) {
            // No two ranges overlap, so their order does not matter. Unit 81 meets folded 0 and
            // gives 113, while 195 lies in 192 to 197 and gives u'a'.
            if (c >= r.first && c <= r.last) expected = r.folded ? r.folded : static_cast<WCHAR>(c + 32);
        }
        ASSERT_EQ(expected, FoldForSearch(static_cast<WCHAR>(c))) << "unit " << c;
    }
}

TEST(FoldForSearch, LeavesTheNeighboursAlone) {
    // Several of these sit right beside folded ranges, such as 198 between 197 and 199, so a range
    // one unit too wide fails here.
    const unsigned unchanged[] = {198, 230, 208, 240, 215, 247, 216, 248, 221, 253, 255, 222, 254, 223, 256, 0x1E9E};
    for (unsigned c : unchanged) EXPECT_EQ(static_cast<WCHAR>(c), FoldForSearch(static_cast<WCHAR>(c))) << c;
}

// The names of the catalogue a query matches, in catalogue order.
std::vector<std::string> Matches(const std::u16string& query) {
    std::vector<std::string> names;
    for (const FolderEntry& entry : FolderCatalogue) {
        if (FolderMatches(query.c_str(), entry)) names.push_back(entry.name);
    }
    return names;
}

TEST(FolderMatches, QueriesFromTheSearchBox) {
    using Names = std::vector<std::string>;
    struct Case {
        const char* name;
        // Spaces are neither trimmed nor collapsed: two of them find nothing, and "brega " needs a
        // space after the word in the name.
        std::u16string query;
        Names expected;
    } cases[] = {
        {"forro", u"forro",
         Names{"Forr\xC3\xB3 Novo", "Forr\xC3\xB3 das Antigas", "Forr\xC3\xB3 de Pared\xC3\xA3o", "Forrozin do Interior",
               "Forr\xC3\xB3 Delas", "Forrozinho Internacional", "Forr\xC3\xB3 Novo Extra"}},
        {"MODAO", u"MODAO", Names{"Mod\xC3\xA3o e Sertanejo Antigo", "Mod\xC3\xA3o Extra"}},
        // "Gospel" holds "pe" too, once the accent is folded away.
        {"p\u00E9", u"p\u00E9", Names{"Gospel", "P\xC3\xA9 de Serra e Xote"}},
        {"PE", u"PE", Names{"Gospel", "P\xC3\xA9 de Serra e Xote"}},
        {"accented capitals", u"FORR\u00D3 NOVO", Names{"Forr\xC3\xB3 Novo", "Forr\xC3\xB3 Novo Extra"}},
        {"ampersand", u"&",
         Names{"Piseiro & Pisadinha", "Arrocha & Seresta", "Pagode & Samba", "Swingueira & Pagod\xC3\xA3o",
               "MPB & Rock Nacional", "Trap, Rap & Hip Hop"}},
        {"two spaces", u"  ", Names{}},
        {"sharp s", u"\u00DF", Names{}},
        {"ae is not a", u"\u00E6", Names{}},
        {"trailing space must follow", u"brega ", Names{"Brega Funk", "Brega Puro"}},
        {"no such folder", u"jazz", Names{}},
        {"whole name", u"axe", Names{"Ax\xC3\xA9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares whole vectors, so a missing, extra or reordered folder fails.
        EXPECT_EQ(c.expected, Matches(c.query));
    }
}

TEST(FolderMatches, EmptyAndSpaceQueries) {
    EXPECT_EQ(static_cast<size_t>(FOLDER_COUNT), Matches(u"").size());
    for (const FolderEntry& entry : FolderCatalogue) {
        SCOPED_TRACE(entry.name);
        // Searching the raw UTF-8 bytes is enough, since 0x20 never occurs inside a multi-byte
        // sequence.
        const bool hasSpace = std::string(entry.name).find(' ') != std::string::npos;
        EXPECT_EQ(hasSpace, FolderMatches(u" ", entry));
    }
}

TEST(FolderMatches, LeavesTheQueryAsTyped) {
    // A writable array, so that folding done in place would show up in the last comparison.
    WCHAR query[] = u"FORR\u00D3";
    // Entry 4 has to contain "forro" once folded, so reordering the catalogue can break this line.
    EXPECT_TRUE(FolderMatches(query, FolderCatalogue[4]));
    EXPECT_EQ(std::u16string(u"FORR\u00D3"), std::u16string(query));
}

}  // namespace
