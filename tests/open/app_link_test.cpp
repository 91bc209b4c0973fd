// The spotify: links of folders, a playlist or a search, and their 128-byte limit.
#include "open/app_link.h"

#include "catalogue/catalogue.h"
#include "catalogue/percent_encode.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// The identifier is copied without being checked: the host may be anything or absent, a query
// stays attached, and an empty identifier still succeeds, giving the bare "spotify:playlist:".
TEST(BuildSpotifyAppLink, TakesEverythingAfterTheFirstPlaylistSegment) {
    struct Case {
        const char* name;
        const char* webLink;
        const char* expected;
    };
    const Case cases[] = {
        {"plain web-player link", "https://open.spotify.com/playlist/37i9dQZF1DXcBWIGoYBM5M",
         "spotify:playlist:37i9dQZF1DXcBWIGoYBM5M"},
        {"sharing suffix carried unchanged", "https://open.spotify.com/playlist/37i9dQZF1DXcBWIGoYBM5M?si=a1b2&x=y",
         "spotify:playlist:37i9dQZF1DXcBWIGoYBM5M?si=a1b2&x=y"},
        {"only the first marker counts", "https://h/playlist/abc/playlist/def", "spotify:playlist:abc/playlist/def"},
        {"marker at the very end", "https://open.spotify.com/playlist/", "spotify:playlist:"},
        {"a link that is only the marker", "/playlist/x", "spotify:playlist:x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        char link[kAppLinkSize];
        // The buffer starts uninitialised, so a refusal has to end the test here, before the
        // comparison reads it.
        ASSERT_TRUE(BuildSpotifyAppLink(c.webLink, link, sizeof link));
        EXPECT_STREQ(c.expected, link);
    }
}

TEST(BuildSpotifyAppLink, NoLinkWithoutThePlaylistSegment) {
    const char* cases[] = {
        "https://open.spotify.com/album/37i9dQZF1DXcBWIGoYBM5M",
        "https://open.spotify.com/Playlist/37i9dQZF1DXcBWIGoYBM5M",  // the search is case-sensitive
        "https://open.spotify.com/playlist",                         // no slash after it
        "",
        nullptr,
    };
    // The null row has no text to trace, so it gets a label of its own.
    for (const char* webLink : cases) {
        SCOPED_TRACE(webLink != nullptr ? webLink : "(none)");
        char link[kAppLinkSize];
        // With a known first byte, even an empty string written on refusal would show, since its
        // terminator would replace the 'Z'.
        memset(link, 'Z', sizeof link);
        EXPECT_FALSE(BuildSpotifyAppLink(webLink, link, sizeof link));
        EXPECT_EQ('Z', link[0]) << "nothing is written when there is no link";
    }
}

TEST(BuildSpotifyAppLink, LongIdentifiersAreCutToTheBufferAndTerminated) {
    const std::string prefix = "spotify:playlist:";
    struct Case {
        const char* name;
        size_t identifierLength;
        size_t expectedLength;
    };
    // The prefix takes 17 of the 128 bytes and the terminator one, which leaves 110 for the
    // identifier. The rows try 109 (link of 126), 110 (127, full), 111 (128, cut to 127) and 1000
    // (also cut to 127).
    const Case cases[] = {
        {"fits with one byte to spare", kAppLinkSize - 1 - prefix.size() - 1, kAppLinkSize - 2},
        {"fills the buffer exactly", kAppLinkSize - 1 - prefix.size(), kAppLinkSize - 1},
        {"one byte too long", kAppLinkSize - prefix.size(), kAppLinkSize - 1},
        {"far too long", 1000, kAppLinkSize - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string identifier;
        // Neighbouring letters differ, so a link that lost or repeated a character in the middle
        // would not match the expected start.
        for (size_t i = 0; i < c.identifierLength; ++i) identifier += static_cast<char>('a' + i % 26);
        std::string webLink = "https://open.spotify.com/playlist/" + identifier;

        // A guard after the buffer catches a write past its end.
        char storage[kAppLinkSize + 8];
        // The fill holds no zero byte, so the length measured below depends on the terminator the
        // call writes. The call is told of kAppLinkSize bytes, not of the 8 behind them.
        memset(storage, '#', sizeof storage);
        ASSERT_TRUE(BuildSpotifyAppLink(webLink.c_str(), storage, kAppLinkSize));
        EXPECT_EQ(c.expectedLength, strlen(storage));
        // A cut still counts as success and drops characters from the end: with 111 letters the
        // final 'g' goes and the link ends in 'f'.
        EXPECT_EQ((prefix + identifier).substr(0, c.expectedLength), std::string(storage));
        for (size_t i = kAppLinkSize; i < sizeof storage; ++i) EXPECT_EQ('#', storage[i]) << "byte " << i;
    }
}

}  // namespace

namespace {

// Unlike a playlist link, a search link that does not fit is refused, because a shortened name
// would search for something else or end inside a percent escape.
TEST(BuildSpotifySearchAppLink, EscapesTheNameAndNeverCutsIt) {
    struct Case {
        const char* name;
        size_t size;
        const char* expected;  // nullptr: refused
    } const cases[] = {
        {"Piseiro & Pisadinha", kAppLinkSize, "spotify:search:Piseiro%20%26%20Pisadinha"},
        {"Eletrofunk / MTG", kAppLinkSize, "spotify:search:Eletrofunk%20%2F%20MTG"},
        {"Forr\xC3\xB3 Novo", kAppLinkSize, "spotify:search:Forr%C3%B3%20Novo"},
        {"ab", 18, "spotify:search:ab"},
        {"ab", 17, nullptr},
        {"ab", 15, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " in " + std::to_string(c.size));
        char link[kAppLinkSize] = "untouched";
        // The size passed is the row's, not the array's. "spotify:search:ab" has 17 characters and
        // needs 18 bytes, so 18 is accepted and 17 refused; 15 cannot even hold the prefix with
        // its terminator.
        EXPECT_EQ(c.expected != nullptr, BuildSpotifySearchAppLink(c.name, link, c.size));
        if (c.expected) {
            EXPECT_STREQ(c.expected, link);
        }
    }
}

// A folder with a known Spotify playlist opens it in the application; one
// without opens the application's search for its name.
TEST(BuildFolderAppLink, PlaylistWhenKnownElseTheSearch) {
    const FolderEntry playlist = {"Gospel", "37i9dQZF1DX0OEZC3cbQmU", "1", "PL", 0, "pt"};
    const FolderEntry search = {"P\xC3\xA9 de Serra e Xote", NO_PLAYLIST_YET, "1", "PL", 0, "pt"};
    // A null playlist is not the same as NO_PLAYLIST_YET: this entry has a name, yet no search is
    // built from it.
    const FolderEntry none = {"Nada", nullptr, nullptr, nullptr, 0, nullptr};
    char link[kAppLinkSize];
    ASSERT_TRUE(BuildFolderAppLink(playlist, link, sizeof link));
    EXPECT_STREQ("spotify:playlist:37i9dQZF1DX0OEZC3cbQmU", link);
    ASSERT_TRUE(BuildFolderAppLink(search, link, sizeof link));
    // Escaping works on UTF-8 bytes, so the two bytes of the accented letter become %C3%A9.
    EXPECT_STREQ("spotify:search:P%C3%A9%20de%20Serra%20e%20Xote", link);
    EXPECT_FALSE(BuildFolderAppLink(none, link, sizeof link));
}

// Every folder of the catalogue reaches the application whole: a playlist with
// its 22-character identifier, or a search for its complete name; none is cut
// by the 128-byte buffer.
TEST(BuildFolderAppLink, EveryCatalogueFolderReachesTheApplicationWhole) {
    int playlists = 0;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        const FolderEntry& entry = FolderCatalogue[i];
        SCOPED_TRACE(entry.name);
        char link[kAppLinkSize];
        // A refused folder ends the test here, before its playlist field is read below.
        ASSERT_TRUE(BuildFolderAppLink(entry, link, sizeof link));
        if (entry.spotifyPlaylist[0] != 0) {
            // Success alone would not show a cut, so the whole link is compared; with 22
            // characters it is 39 long.
            EXPECT_EQ(std::string("spotify:playlist:") + entry.spotifyPlaylist, link);
            EXPECT_EQ(22u, strlen(entry.spotifyPlaylist));
            ++playlists;
        } else {
            char name[kAppLinkSize];
            ASSERT_TRUE(PercentEncode(entry.name, name, sizeof name));
            EXPECT_EQ(std::string("spotify:search:") + name, link);
        }
    }
    // This pins the catalogue's content: adding or removing a known playlist means changing the
    // number.
    EXPECT_EQ(7, playlists);
}

}  // namespace
