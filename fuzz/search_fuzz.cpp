// The search box's folding and matching on any query and any folder name.
//
// Invariants: folding is idempotent; a query matches a name exactly when the
// reference below finds it, which folds with its own table of the letters
// Portuguese writes with accents (typed out, not computed) and searches with
// std::u16string::find; folding the query first changes nothing; and the
// caller's query is left as it was.
#include <cstdint>
#include <string>

#include "catalogue/search.h"
#include "fuzz/fuzz_check.h"
#include "platform/kernel/utf.h"

namespace {

char16_t ReferenceFold(char16_t c) {
    static const std::u16string kFrom = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                        u"ÀÁÂÃÄÅàáâãäå" u"ÈÉÊËèéêë" u"ÌÍÎÏìíîï" u"ÒÓÔÕÖòóôõö" u"ÙÚÛÜùúûü" u"Çç" u"Ññ";
    static const std::u16string kTo = u"abcdefghijklmnopqrstuvwxyz"
                                      u"aaaaaaaaaaaa" u"eeeeeeee" u"iiiiiiii" u"oooooooooo" u"uuuuuuuu" u"cc" u"nn";
    const size_t at = kFrom.find(c);
    return at == std::u16string::npos ? c : kTo[at];
}

std::u16string ReferenceFolded(std::u16string text) {
    for (char16_t& c : text) c = ReferenceFold(c);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 2048) return 0;
    // The first byte splits the input: a query of UTF-16 units, then a name in UTF-8.
    const size_t queryBytes = std::min<size_t>(data[0], size - 1) & ~size_t{1};
    std::u16string query;
    for (size_t i = 1; i + 1 < 1 + queryBytes; i += 2) {
        const char16_t c = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (c == 0) break;
        query += c;
    }
    std::string name(reinterpret_cast<const char*>(data) + 1 + queryBytes, size - 1 - queryBytes);
    name = name.substr(0, name.find('\0'));

    for (char16_t c : query) {
        const WCHAR once = FoldForSearch(c);
        FUZZ_CHECK(FoldForSearch(once) == once, "folding is idempotent");
        FUZZ_CHECK(once == ReferenceFold(c), "folding agrees with the reference table");
    }

    FolderEntry entry{};
    entry.name = name.c_str();
    const std::u16string typed = query;
    const bool matches = FolderMatches(query.c_str(), entry);
    FUZZ_CHECK(query == typed, "the query is left as the user typed it");
    const std::u16string folded = ReferenceFolded(query);
    const bool expected = ReferenceFolded(platform::kernel::ToUtf16(name)).find(folded) != std::u16string::npos;
    FUZZ_CHECK(matches == expected, "matching agrees with the reference");
    FUZZ_CHECK(FolderMatches(folded.c_str(), entry) == matches, "a folded query matches the same names");
    return 0;
}
