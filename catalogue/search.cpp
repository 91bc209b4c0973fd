// Folding and matching behind the search box.
//
// Both the query and each folder name are folded before the substring test,
// so "forro" finds "Forró Novo" and "MODAO" finds "Modão e Sertanejo Antigo".
// Only ASCII capitals and the accented Latin-1 letters of Portuguese and their
// neighbours are folded; everything else (ß, æ, ø, letters above 255) is
// compared as it is. Spaces count like any other character.
#include "catalogue/search.h"

#include <cstdlib>

#include "catalogue/wide_text.h"

namespace {

bool InRange(WCHAR c, unsigned low, unsigned high) { return c >= low && c <= high; }

void FoldInPlace(WCHAR* text) {
    for (; *text; ++text) *text = FoldForSearch(*text);
}

// The text copied into a new buffer; nullptr when memory runs out.
WCHAR* CopyText(const WCHAR* text) {
    const size_t units = wcslen(text) + 1;
    auto* copy = static_cast<WCHAR*>(std::malloc(units * sizeof(WCHAR)));
    if (copy) wcscpy(copy, text);
    return copy;
}

}  // namespace

WCHAR FoldForSearch(WCHAR c) {
    if (InRange(c, 'A', 'Z')) return static_cast<WCHAR>(c + 32);
    if (InRange(c, 192, 197) || InRange(c, 224, 229)) return u'a';
    if (InRange(c, 200, 203) || InRange(c, 232, 235)) return u'e';
    if (InRange(c, 204, 207) || InRange(c, 236, 239)) return u'i';
    if (InRange(c, 210, 214) || InRange(c, 242, 246)) return u'o';
    if (InRange(c, 217, 220) || InRange(c, 249, 252)) return u'u';
    if (c == 199 || c == 231) return u'c';
    if (c == 209 || c == 241) return u'n';
    return c;
}

bool FolderMatches(const WCHAR* query, const FolderEntry& entry) {
    if (!query[0]) return true;
    // The query is folded in a copy, so the caller's text (the search box's)
    // stays as the user typed it.
    WCHAR* folded = CopyText(query);
    WCHAR* name = WideFromUtf8(entry.name);
    bool match = false;
    if (folded && name) {
        FoldInPlace(folded);
        FoldInPlace(name);
        match = wcsstr(name, folded) != nullptr;
    }
    std::free(folded);
    std::free(name);
    return match;
}
