// The walk's reference answers, written independently of the program: its own
// folding table and substring search, and a character-by-character judgement
// of links.
#include "tests/scenario/soak_checks.h"

#include <string_view>

#include "catalogue/catalogue.h"
#include "tests/scenario/open_helpers.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

// ExpectedTiles works out which tiles a service and query should show, IsCleanLink judges the form
// of a single link, and CatalogueLinks gathers the links the catalogue yields. Names and queries
// both pass through Fold before the substring search, so case and accents drop out on both sides.
// Links are split by prefix, and each piece goes to the character predicates. Nothing here keeps
// state between calls.
char16_t Fold(char16_t c) {
    static const struct {
        std::u16string_view letters;
        char16_t base;
    } kAccented[] = {
        {u"ÀÁÂÃÄÅàáâãäå", u'a'}, {u"ÈÉÊËèéêë", u'e'}, {u"ÌÍÎÏìíîï", u'i'}, {u"ÒÓÔÕÖòóôõö", u'o'},
        {u"ÙÚÛÜùúûü", u'u'},     {u"Çç", u'c'},       {u"Ññ", u'n'},
    };
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    for (const auto& group : kAccented) {
        if (group.letters.find(c) != std::u16string_view::npos) return group.base;
    }
    // Anything outside the table stays as it is, so "ß" does not become "ss" and matches only
    // itself.
    return c;
}

std::u16string Folded(std::u16string text) {
    for (char16_t& c : text) c = Fold(c);
    return text;
}

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// Empty text fails, unlike with std::all_of, so a link with nothing between the scheme and the
// first slash is rejected.
bool AllOf(std::u16string_view text, bool (*allowed)(char16_t)) {
    if (text.empty()) return false;
    for (char16_t c : text) {
        if (!allowed(c)) return false;
    }
    return true;
}

// Capitals and the colon are left out, so a host written in upper case or followed by a port
// fails.
bool IsHostChar(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; }

// Only capital hex digits count: "%C3" passes and "%c3" does not.
bool IsHexDigit(char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

// Characters that carry no quoting, spaces or control characters: the
// unreserved ones, the given separators, and percent escapes of two digits.
bool IsPlainText(std::u16string_view text, std::u16string_view separators) {
    if (text.empty()) return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t c = text[i];
        if (IsAsciiLetterOrDigit(c) || std::u16string_view(u"-._~").find(c) != std::u16string_view::npos ||
            separators.find(c) != std::u16string_view::npos) {
            continue;
        }
        // Both digits must lie inside the text: "%C" has size 2, and 0 + 2 >= 2 rejects it, while
        // "%C3" has size 3 and goes on to the digit checks. The skip below then steps over the two
        // digits.
        if (c != u'%' || i + 2 >= text.size() || !IsHexDigit(text[i + 1]) || !IsHexDigit(text[i + 2])) return false;
        i += 2;
    }
    return true;
}

}  // namespace

std::vector<int> ExpectedTiles(Service service, const std::u16string& query) {
    // Only the first 127 UTF-16 units of the query count. Spaces are not trimmed, so a query of
    // two spaces needs two adjacent spaces in a name.
    const std::u16string needle = Folded(query.substr(0, 127));
    std::vector<int> shown;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        if (FolderCatalogue[i].bonus && service != ServiceSpotify) continue;
        if (!needle.empty() && Folded(Widen(FolderCatalogue[i].name)).find(needle) == std::u16string::npos) continue;
        // Indexes are added in ascending catalogue order, so the result can be compared directly
        // with a list in that order.
        shown.push_back(i);
    }
    return shown;
}

bool IsCleanLink(const std::u16string& link) {
    const std::u16string_view text = link;
    constexpr std::u16string_view kHttps = u"https://";
    constexpr std::u16string_view kSpotifyPlaylist = u"spotify:playlist:";
    constexpr std::u16string_view kSpotifySearch = u"spotify:search:";
    if (text.substr(0, kHttps.size()) == kHttps) {
        const std::u16string_view rest = text.substr(kHttps.size());
        const size_t slash = rest.find(u'/');
        // A host alone is not enough: after the scheme, "a.b" is rejected and "a.b/" accepted.
        if (slash == std::u16string_view::npos) return false;
        const std::u16string_view host = rest.substr(0, slash);
        return AllOf(host, IsHostChar) && host.find(u'.') != std::u16string_view::npos && host.front() != u'.' &&
               host.back() != u'.' && IsPlainText(rest.substr(slash), u"/?=&");
    }
    if (text.substr(0, kSpotifyPlaylist.size()) == kSpotifyPlaylist) {
        const std::u16string_view id = text.substr(kSpotifyPlaylist.size());
        return id.size() == 22 && AllOf(id, IsAsciiLetterOrDigit);
    }
    if (text.substr(0, kSpotifySearch.size()) == kSpotifySearch) {
        // With no separators given, a raw slash, ampersand or space in the search text fails; each
        // must be percent-escaped.
        return IsPlainText(text.substr(kSpotifySearch.size()), u"");
    }
    return false;
}

std::set<std::u16string> CatalogueLinks() {
    std::set<std::u16string> links;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        for (Service service = ServiceSpotify; service < SERVICE_COUNT; ++service) {
            const std::u16string web = WebLinkOf(i, service);
            if (!web.empty()) links.insert(web);
        }
        // The app link does not depend on the service, so it is fetched once per folder. The set
        // merges links that several folders share.
        const std::u16string app = AppLinkOf(i);
        if (!app.empty()) links.insert(app);
    }
    return links;
}

}  // namespace scenario
