// Every row of the folder catalogue against its invariants and every link
// against the form of its service.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "catalogue/catalogue.h"

namespace {

// Checks the folder table row by row, then builds the link of each row and service with LinkFor
// and takes it apart again: the known playlists must carry a well-formed identifier, and the
// searches must decode back to the folder's name. Row numbers are part of the expectations in
// several tests, so moving a row means changing the names, the bonus and region limits, the
// verified list and the whole-link cases together. IsBase62 accepts an empty text, so its callers
// check the length or pass a single character.
bool IsBase62(const std::string& s) {
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

// Unlike IsBase62 this rejects an empty text. No length is required, since the Deezer identifiers
// in the verified list run from 9 digits (556502217) to 11 (11881565941).
bool IsDigits(const std::string& s) {
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return !s.empty();
}

// Searching backwards from position 0 can match at the very start and nowhere else, so the rest of
// the text is not scanned.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// What is left after prefix, or "" with a failure when the link lacks it.
std::string After(const std::string& link, const std::string& prefix) {
    EXPECT_TRUE(StartsWith(link, prefix)) << link;
    return StartsWith(link, prefix) ? link.substr(prefix.size()) : std::string();
}

// The length -1 makes both calls count the terminator, which is removed at the end: "Axé" is four
// bytes of UTF-8, n is 4, and three characters remain. Malformed UTF-8 makes the first call return
// 0, so the result is empty and the comparison with the expected name fails.
std::u16string Wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    std::u16string out(n > 0 ? static_cast<size_t>(n) : 0, u'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, out.data(), n);
    if (!out.empty()) out.pop_back();
    return out;
}

// The inverse of percent-encoding, for checking that a search link names
// exactly the folder: "" with a failure when an escape is malformed.
std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            // Letters, digits and "-._~" may stand unescaped in a link. Anything else, such as a
            // space, "&" or "/", is reported here but still copied, so the comparison by the
            // caller goes on.
            EXPECT_TRUE(IsBase62(std::string(1, text[i])) || std::strchr("-._~", text[i])) << "unescaped " << text;
            out += text[i];
            continue;
        }
        // Two characters must follow the percent sign. In "%26" the index is 0 and the size 3,
        // which passes; in "%2" the size is 2 and the escape is cut.
        if (i + 2 >= text.size()) {
            ADD_FAILURE() << "cut escape in " << text;
            return "";
        }
        // Each escape gives one byte, so "%C3%A9" becomes the two UTF-8 bytes of "é" and the
        // result can be compared directly with the name in the table.
        out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
        // Skips the two digits; the loop's own step then moves past the last of them.
        i += 2;
    }
    return out;
}

const Service kServices[] = {ServiceSpotify, ServiceDeezer, ServiceYouTubeMusic};

// Used for the trace messages of failures. It has to cope with the three values of kServices, and
// the last branch takes whatever is not Spotify or Deezer.
const char* ServiceLabel(Service s) { return s == ServiceSpotify ? "Spotify" : s == ServiceDeezer ? "Deezer" : "YouTube Music"; }

TEST(FolderCatalogue, NamesAreExactAndSurviveConversion) {
    // The accented letters are written as escapes, so the expected texts do not depend on how this
    // source file is encoded. The array has FOLDER_COUNT places: one name too many does not
    // compile, and one too few leaves an empty name that fails its row.
    const std::u16string names[FOLDER_COUNT] = {
        u"As Top do Momento", u"Sertanejo Atualizado", u"Mod\u00E3o e Sertanejo Antigo", u"Piseiro & Pisadinha",
        u"Forr\u00F3 Novo", u"Forr\u00F3 das Antigas", u"Arrocha & Seresta", u"Vaquejada", u"Funk Atualizado",
        u"Pagode & Samba", u"Swingueira & Pagod\u00E3o", u"Ax\u00E9", u"Flashback 70/80/90",
        u"MPB & Rock Nacional", u"Gospel", u"Trap, Rap & Hip Hop", u"Tecnomelody", u"Brega Funk",
        u"Eletrofunk / MTG", u"Lambad\u00E3o", u"Reggae", u"P\u00E9 de Serra e Xote", u"Forr\u00F3 de Pared\u00E3o",
        u"TikToks", u"Carnaval", u"Bregadeira", u"Forrozin do Interior", u"Forr\u00F3 Delas",
        u"Rom\u00E2nticas", u"Eletr\u00F4nicas", u"Brega", u"Racha Disputa", u"Playlist do Caminhoneiro",
        u"Brega Puro", u"Forrozinho Internacional", u"Mod\u00E3o Extra", u"Forr\u00F3 Novo Extra",
    };
    int ampersands = 0;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(names[i], Wide(FolderCatalogue[i].name));
        if (std::strchr(FolderCatalogue[i].name, '&')) ++ampersands;
    }
    // Counts the names that contain an ampersand: rows 3, 6, 9, 10, 13 and 15. These depend on
    // escaping, because a bare "&" would end the search text in a YouTube Music link.
    EXPECT_EQ(6, ampersands);
}

TEST(FolderCatalogue, EveryRowHasTheColumnsItsKindRequires) {
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const FolderEntry& e = FolderCatalogue[i];
        // Rows from 35 to the end are the bonus rows. They have a Spotify column and nullptr for
        // Deezer, YouTube Music and the region, while the other rows must have all of these set.
        const bool bonus = i >= 35;
        EXPECT_EQ(bonus ? 1 : 0, e.bonus);
        EXPECT_NE(nullptr, e.spotifyPlaylist);
        EXPECT_EQ(bonus, e.deezerPlaylist == nullptr);
        EXPECT_EQ(bonus, e.youtubeMusicPlaylist == nullptr);
        if (bonus) {
            EXPECT_EQ(nullptr, e.deezerRegion);
        } else {
            ASSERT_NE(nullptr, e.deezerRegion);
            // Rows 0 to 23 use "pt" and rows 24 to 34 use "br", so a row inserted before 24 shifts
            // this limit.
            EXPECT_STREQ(i < 24 ? "pt" : "br", e.deezerRegion);
        }
    }
}

// Every link a tile can open is either a playlist's page, with an identifier
// of its service's shape, or the service's search for exactly the folder's
// name; the link says which by its form alone.
TEST(FolderCatalogue, EveryLinkIsAPlaylistOrASearchForTheFolder) {
    std::set<std::string> playlists;
    int searches = 0;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        const FolderEntry& e = FolderCatalogue[i];
        for (Service service : kServices) {
            SCOPED_TRACE(std::to_string(i) + " on " + ServiceLabel(service));
            const std::string link = LinkFor(e, service).text;
            // Leaves the loop body before PlaylistFor is read below: these columns are nullptr in
            // a bonus row, and looking at the first character would dereference it.
            if (e.bonus && service != ServiceSpotify) {
                EXPECT_EQ("", link);
                continue;
            }
            // A column that is present but has no first character means that no playlist is known,
            // and the link must then be a search.
            const bool known = PlaylistFor(e, service)[0] != 0;
            const std::string region = e.deezerRegion ? e.deezerRegion : "";
            std::string identifier, name;
            if (service == ServiceSpotify && known) {
                identifier = After(link, "https://open.spotify.com/playlist/");
                EXPECT_EQ(22u, identifier.size());
                EXPECT_TRUE(IsBase62(identifier)) << identifier;
            } else if (service == ServiceSpotify) {
                name = After(link, "https://open.spotify.com/search/");
                // "/playlists" has 10 characters. Requiring more than 10 keeps the subtraction
                // from wrapping below zero and also demands a name that is not empty.
                ASSERT_TRUE(name.size() > 10 && name.substr(name.size() - 10) == "/playlists") << link;
                name.resize(name.size() - 10);
            } else if (service == ServiceDeezer && known) {
                identifier = After(link, "https://www.deezer.com/" + region + "/playlist/");
                EXPECT_TRUE(IsDigits(identifier)) << identifier;
            } else if (service == ServiceDeezer) {
                name = After(link, "https://www.deezer.com/" + region + "/search/");
                // Deezer's search path ends in the singular "/playlist", 9 characters, where
                // Spotify's ends in the plural.
                ASSERT_TRUE(name.size() > 9 && name.substr(name.size() - 9) == "/playlist") << link;
                name.resize(name.size() - 9);
            } else if (known) {
                identifier = After(link, "https://music.youtube.com/playlist?list=");
                EXPECT_FALSE(identifier.empty());
                // The identifier is the value of a query parameter, so a character such as "&" or
                // "#" would cut it short, and "%" would start an escape.
                EXPECT_EQ(std::string::npos, identifier.find_first_of("&?#/ %")) << identifier;
            } else {
                name = After(link, "https://music.youtube.com/search?q=");
            }
            if (known) {
                EXPECT_EQ(PlaylistFor(e, service), identifier);
                // The set holds whole links, host included, so a repeat means that two rows lead
                // to the same playlist on the same service.
                EXPECT_TRUE(playlists.insert(link).second) << "repeated " << link;
            } else {
                EXPECT_EQ(e.name, PercentDecode(name));
                ++searches;
            }
        }
    }
    // The two totals cover all links: 37 rows on 3 services make 111, less the 2 bonus rows on 2
    // services without a column gives 107, which is 19 playlists and 88 searches. Adding a
    // playlist to the table moves one from the second number to the first.
    EXPECT_EQ(19u, playlists.size());
    EXPECT_EQ(88, searches);
}

// The playlists confirmed as real public playlists of the folders' themes are
// exactly these; any other identifier in the table would be made up.
TEST(FolderCatalogue, TheKnownPlaylistsAreTheVerifiedOnes) {
    struct Known {
        int row;
        Service service;
        const char* identifier;
    } const verified[] = {
        {0, ServiceSpotify, "37i9dQZEVXbMXbN3EUUhlg"},  {1, ServiceSpotify, "37i9dQZF1DXdSjVZQzv2tl"},
        {8, ServiceSpotify, "37i9dQZF1DWTkIwO2HDifB"},  {13, ServiceSpotify, "37i9dQZF1DX9FSYmdU9mbT"},
        {14, ServiceSpotify, "37i9dQZF1DX0OEZC3cbQmU"}, {15, ServiceSpotify, "37i9dQZF1DXbbBJ8C1wekz"},
        {23, ServiceSpotify, "37i9dQZF1DXdNL0ldoQCGi"}, {0, ServiceDeezer, "1111141961"},
        {1, ServiceDeezer, "5207214368"},               {4, ServiceDeezer, "6880421184"},
        {8, ServiceDeezer, "9743264302"},               {9, ServiceDeezer, "1335664985"},
        {11, ServiceDeezer, "1450851327"},              {13, ServiceDeezer, "556502217"},
        {14, ServiceDeezer, "2532050928"},              {15, ServiceDeezer, "11881565941"},
        {20, ServiceDeezer, "2448918882"},              {29, ServiceDeezer, "11943608401"},
        {0, ServiceYouTubeMusic, "PL4fGSI1pDJn7rGBE8kEC0CqTa1nMh9AKB"},
    };
    // Goes through the rows and services of the table rather than through the list above, so it
    // finds a playlist that was added without being listed as well as one that is missing or
    // changed.
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        for (Service service : kServices) {
            SCOPED_TRACE(std::to_string(i) + " on " + ServiceLabel(service));
            const char* expected = "";
            for (const Known& k : verified) {
                if (k.row == i && k.service == service) expected = k.identifier;
            }
            const char* playlist = PlaylistFor(FolderCatalogue[i], service);
            // nullptr is the missing column of a bonus row. There is nothing to compare there, and
            // the test of the columns already requires it.
            if (playlist != nullptr) {
                EXPECT_STREQ(expected, playlist);
            }
        }
    }
}

// Whole links for rows whose names need escaping, and one of each playlist form.
TEST(LinkFor, BuildsTheLinksOfTheTable) {
    // Whole links also fix what the decoding test leaves open, such as hex digits in upper case:
    // "&" must be "%26", "/" must be "%2F" and a space "%20", not "+".
    struct Case {
        int row;
        Service service;
        const char* link;
    } const cases[] = {
        {0, ServiceSpotify, "https://open.spotify.com/playlist/37i9dQZEVXbMXbN3EUUhlg"},
        {0, ServiceDeezer, "https://www.deezer.com/pt/playlist/1111141961"},
        {0, ServiceYouTubeMusic, "https://music.youtube.com/playlist?list=PL4fGSI1pDJn7rGBE8kEC0CqTa1nMh9AKB"},
        {29, ServiceDeezer, "https://www.deezer.com/br/playlist/11943608401"},
        {3, ServiceSpotify, "https://open.spotify.com/search/Piseiro%20%26%20Pisadinha/playlists"},
        {3, ServiceDeezer, "https://www.deezer.com/pt/search/Piseiro%20%26%20Pisadinha/playlist"},
        {3, ServiceYouTubeMusic, "https://music.youtube.com/search?q=Piseiro%20%26%20Pisadinha"},
        {18, ServiceSpotify, "https://open.spotify.com/search/Eletrofunk%20%2F%20MTG/playlists"},
        {18, ServiceYouTubeMusic, "https://music.youtube.com/search?q=Eletrofunk%20%2F%20MTG"},
        {21, ServiceDeezer, "https://www.deezer.com/pt/search/P%C3%A9%20de%20Serra%20e%20Xote/playlist"},
        {12, ServiceYouTubeMusic, "https://music.youtube.com/search?q=Flashback%2070%2F80%2F90"},
        {28, ServiceDeezer, "https://www.deezer.com/br/search/Rom%C3%A2nticas/playlist"},
        {35, ServiceSpotify, "https://open.spotify.com/search/Mod%C3%A3o%20Extra/playlists"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " on " + ServiceLabel(c.service));
        EXPECT_STREQ(c.link, LinkFor(FolderCatalogue[c.row], c.service).text);
    }
}

TEST(LinkFor, PicksTheServicesColumn) {
    // Rows made for this test, so it does not change with the table. Each column of the regular
    // row holds a different value, so a link built from the wrong column cannot match.
    const FolderEntry regular = {"Forró", "37i9dQZF1DX0OEZC3cbQmU", "556502217", "PLx", 0, "br"};
    // Its region is nullptr as well, so the expected empty link for Deezer has to come about
    // without using the region.
    const FolderEntry bonus = {"Extra", NO_PLAYLIST_YET, nullptr, nullptr, 1, nullptr};
    struct Case {
        const char* name;
        // Refers to the two rows above instead of copying them, so they must stay alive as long as
        // the cases do.
        const FolderEntry& entry;
        Service service;
        const char* expected;
    } cases[] = {
        {"Spotify", regular, ServiceSpotify, "https://open.spotify.com/playlist/37i9dQZF1DX0OEZC3cbQmU"},
        {"Deezer, in the row's region", regular, ServiceDeezer, "https://www.deezer.com/br/playlist/556502217"},
        {"YouTube Music", regular, ServiceYouTubeMusic, "https://music.youtube.com/playlist?list=PLx"},
        {"any other value reads as YouTube Music", regular, 7, "https://music.youtube.com/playlist?list=PLx"},
        {"negative reads as YouTube Music", regular, -1, "https://music.youtube.com/playlist?list=PLx"},
        {"bonus on Spotify", bonus, ServiceSpotify, "https://open.spotify.com/search/Extra/playlists"},
        {"bonus on Deezer has none", bonus, ServiceDeezer, ""},
        {"bonus on YouTube Music has none", bonus, ServiceYouTubeMusic, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.expected, LinkFor(c.entry, c.service).text);
    }
}

// A name too long for the link buffer gives no link rather than a cut search.
TEST(LinkFor, ANameThatCannotFitGivesNoLink) {
    // Letters are not escaped, so this name stays 300 characters long.
    const std::string longName(300, 'a');  // too long even before escaping
    const std::string escapedName(80, '&');  // fits escaped, not inside a link
    // The rows keep the pointers from c_str(), so both strings must outlive them unchanged.
    const FolderEntry rows[] = {
        {longName.c_str(), NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
        {escapedName.c_str(), NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    };
    for (const FolderEntry& row : rows) {
        for (Service service : kServices) {
            SCOPED_TRACE(ServiceLabel(service));
            EXPECT_STREQ("", LinkFor(row, service).text);
        }
    }
}

}  // namespace
