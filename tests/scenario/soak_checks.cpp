// The walk's reference answers, written independently of the program: its own
// folding table and substring search, and a character-by-character judgement
// of links.
#include "tests/scenario/soak_checks.h"

#include <string_view>

#include "catalogue/catalogue.h"
#include "tests/scenario/scenario_fixture.h"

namespace scenario {
namespace {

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
    return c;
}

std::u16string Folded(std::u16string text) {
    for (char16_t& c : text) c = Fold(c);
    return text;
}

bool IsAsciiLetterOrDigit(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

bool AllOf(std::u16string_view text, bool (*allowed)(char16_t)) {
    if (text.empty()) return false;
    for (char16_t c : text) {
        if (!allowed(c)) return false;
    }
    return true;
}

bool IsHostChar(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-'; }

// Path and query characters that carry no quoting, no spaces, no escapes.
bool IsPathChar(char16_t c) {
    return IsAsciiLetterOrDigit(c) || std::u16string_view(u"/-._~?=&").find(c) != std::u16string_view::npos;
}

bool IsBase62(char16_t c) { return IsAsciiLetterOrDigit(c); }

}  // namespace

std::vector<int> ExpectedTiles(Service service, const std::u16string& query) {
    const std::u16string needle = Folded(query.substr(0, 127));
    std::vector<int> shown;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        if (FolderCatalogue[i].bonus && service != ServiceSpotify) continue;
        if (!needle.empty() && Folded(Widen(FolderCatalogue[i].name)).find(needle) == std::u16string::npos) continue;
        shown.push_back(i);
    }
    return shown;
}

bool IsCleanLink(const std::u16string& link) {
    const std::u16string_view text = link;
    constexpr std::u16string_view kHttps = u"https://";
    constexpr std::u16string_view kSpotify = u"spotify:playlist:";
    if (text.substr(0, kHttps.size()) == kHttps) {
        const std::u16string_view rest = text.substr(kHttps.size());
        const size_t slash = rest.find(u'/');
        if (slash == std::u16string_view::npos) return false;
        const std::u16string_view host = rest.substr(0, slash);
        return AllOf(host, IsHostChar) && host.find(u'.') != std::u16string_view::npos && host.front() != u'.' &&
               host.back() != u'.' && AllOf(rest.substr(slash), IsPathChar);
    }
    if (text.substr(0, kSpotify.size()) == kSpotify) {
        const std::u16string_view id = text.substr(kSpotify.size());
        return id.size() == 22 && AllOf(id, IsBase62);
    }
    return false;
}

std::set<std::u16string> CatalogueLinks() {
    std::set<std::u16string> links;
    for (const FolderEntry& entry : FolderCatalogue) {
        for (const char* web : {entry.spotifyLink, entry.deezerLink, entry.youtubeMusicLink}) {
            if (web) links.insert(Widen(web));
        }
        if (!entry.spotifyLink) continue;
        const std::string spotify = entry.spotifyLink;
        const size_t at = spotify.find("/playlist/");
        if (at == std::string::npos) continue;
        const std::string id = spotify.substr(at + 10, spotify.find('?', at) - (at + 10));
        links.insert(Widen("spotify:playlist:" + id));
    }
    return links;
}

}  // namespace scenario
