// Every row of the folder catalogue against its invariants and every link
// against the form of its service.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "catalogue/catalogue.h"

namespace {

bool IsBase62(const std::string& s) {
    for (char c : s) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    }
    return true;
}

bool IsDigits(const std::string& s) {
    for (char c : s) {
        if (c < '0' || c > '9') return false;
    }
    return !s.empty();
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// What is left after prefix, or "" with a failure when the link lacks it.
std::string After(const std::string& link, const std::string& prefix) {
    EXPECT_TRUE(StartsWith(link, prefix)) << link;
    return StartsWith(link, prefix) ? link.substr(prefix.size()) : std::string();
}

std::u16string Wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    std::u16string out(n > 0 ? static_cast<size_t>(n) : 0, u'\0');
    if (n > 0) MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, out.data(), n);
    if (!out.empty()) out.pop_back();
    return out;
}

bool IsVerified(const char* link) {
    for (const char* verified : VerifiedFolderLinks) {
        if (std::strcmp(verified, link) == 0) return true;
    }
    return false;
}

TEST(FolderCatalogue, NamesAreExactAndSurviveConversion) {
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
    EXPECT_EQ(6, ampersands);
}

TEST(FolderCatalogue, EveryRowHasTheLinksItsKindRequires) {
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const FolderEntry& e = FolderCatalogue[i];
        const bool bonus = i >= 35;
        EXPECT_EQ(bonus ? 1 : 0, e.bonus);
        EXPECT_NE(nullptr, e.spotifyLink);
        EXPECT_EQ(bonus, e.deezerLink == nullptr);
        EXPECT_EQ(bonus, e.youtubeMusicLink == nullptr);
    }
}

TEST(FolderCatalogue, EveryLinkHasItsServicesForm) {
    std::set<std::string> seen;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const FolderEntry& e = FolderCatalogue[i];
        const std::string spotify = After(e.spotifyLink, "https://open.spotify.com/playlist/");
        EXPECT_EQ(22u, spotify.size());
        EXPECT_TRUE(IsBase62(spotify)) << spotify;
        EXPECT_TRUE(seen.insert(e.spotifyLink).second) << "repeated " << e.spotifyLink;
        if (e.bonus) continue;
        const std::string region = i < 24 ? "pt" : "br";
        const std::string deezer = After(e.deezerLink, "https://www.deezer.com/" + region + "/playlist/");
        EXPECT_EQ(11u, deezer.size());
        EXPECT_TRUE(IsDigits(deezer)) << deezer;
        const std::string list = After(e.youtubeMusicLink, "https://music.youtube.com/playlist?list=");
        EXPECT_FALSE(list.empty());
        EXPECT_EQ(std::string::npos, list.find_first_of("&?#/ ")) << list;
        EXPECT_TRUE(seen.insert(e.deezerLink).second) << "repeated " << e.deezerLink;
        EXPECT_TRUE(seen.insert(e.youtubeMusicLink).second) << "repeated " << e.youtubeMusicLink;
    }
}

// A made-up identifier must never pass for a real playlist: every link is
// either one of the confirmed ones or visibly a placeholder.
TEST(FolderCatalogue, EveryLinkIsVerifiedOrVisiblyAPlaceholder) {
    int verifiedInTable = 0;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        for (const char* link : {FolderCatalogue[i].spotifyLink, FolderCatalogue[i].deezerLink,
                                 FolderCatalogue[i].youtubeMusicLink}) {
            if (!link) continue;
            SCOPED_TRACE(link);
            const std::string s = link;
            const bool placeholder = s.find("PLACEHOLDER") != std::string::npos ||
                                     s.find("placeholder") != std::string::npos ||
                                     s.find("/playlist/900000000") != std::string::npos;
            EXPECT_NE(IsVerified(link), placeholder);
            if (IsVerified(link)) ++verifiedInTable;
        }
    }
    EXPECT_EQ(VERIFIED_FOLDER_LINK_COUNT, verifiedInTable);
    const int verifiedRows[] = {0, 1, 13, 14, 15};
    for (int row : verifiedRows) EXPECT_TRUE(IsVerified(FolderCatalogue[row].spotifyLink)) << row;
    EXPECT_STREQ("https://open.spotify.com/playlist/37i9dQZF1DX0OEZC3cbQmU", FolderCatalogue[14].spotifyLink);
}

TEST(LinkFor, PicksTheServicesColumn) {
    const FolderEntry& regular = FolderCatalogue[4];
    const FolderEntry& bonus = FolderCatalogue[36];
    struct Case {
        const char* name;
        const FolderEntry& entry;
        Service service;
        const char* expected;
    } cases[] = {
        {"Spotify", regular, ServiceSpotify, regular.spotifyLink},
        {"Deezer", regular, ServiceDeezer, regular.deezerLink},
        {"YouTube Music", regular, ServiceYouTubeMusic, regular.youtubeMusicLink},
        {"any other value reads as YouTube Music", regular, 7, regular.youtubeMusicLink},
        {"negative reads as YouTube Music", regular, -1, regular.youtubeMusicLink},
        {"bonus on Spotify", bonus, ServiceSpotify, bonus.spotifyLink},
        {"bonus on Deezer has none", bonus, ServiceDeezer, nullptr},
        {"bonus on YouTube Music has none", bonus, ServiceYouTubeMusic, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.expected, LinkFor(c.entry, c.service));
    }
}

}  // namespace
