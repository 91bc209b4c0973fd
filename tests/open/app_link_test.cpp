// The spotify: link built from a Spotify web link, and its 128-byte limit.
#include "open/app_link.h"

#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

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
    for (const char* webLink : cases) {
        SCOPED_TRACE(webLink != nullptr ? webLink : "(none)");
        char link[kAppLinkSize];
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
    const Case cases[] = {
        {"fits with one byte to spare", kAppLinkSize - 1 - prefix.size() - 1, kAppLinkSize - 2},
        {"fills the buffer exactly", kAppLinkSize - 1 - prefix.size(), kAppLinkSize - 1},
        {"one byte too long", kAppLinkSize - prefix.size(), kAppLinkSize - 1},
        {"far too long", 1000, kAppLinkSize - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string identifier;
        for (size_t i = 0; i < c.identifierLength; ++i) identifier += static_cast<char>('a' + i % 26);
        std::string webLink = "https://open.spotify.com/playlist/" + identifier;

        // A guard after the buffer catches a write past its end.
        char storage[kAppLinkSize + 8];
        memset(storage, '#', sizeof storage);
        ASSERT_TRUE(BuildSpotifyAppLink(webLink.c_str(), storage, kAppLinkSize));
        EXPECT_EQ(c.expectedLength, strlen(storage));
        EXPECT_EQ((prefix + identifier).substr(0, c.expectedLength), std::string(storage));
        for (size_t i = kAppLinkSize; i < sizeof storage; ++i) EXPECT_EQ('#', storage[i]) << "byte " << i;
    }
}

}  // namespace

namespace {

// Every folder of the catalogue reaches the application with its whole
// 22-character identifier: none is cut by the 128-byte buffer.
TEST(BuildSpotifyAppLink, EveryCatalogueFolderHasItsWholeIdentifier) {
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        const char* webLink = FolderCatalogue[i].spotifyLink;
        SCOPED_TRACE(FolderCatalogue[i].name);
        ASSERT_NE(nullptr, webLink);
        std::string web(webLink);
        size_t marker = web.find("/playlist/");
        ASSERT_NE(std::string::npos, marker);

        char link[kAppLinkSize];
        ASSERT_TRUE(BuildSpotifyAppLink(webLink, link, sizeof link));
        std::string identifier = web.substr(marker + strlen("/playlist/"));
        EXPECT_EQ("spotify:playlist:" + identifier, std::string(link));
        EXPECT_EQ(22u, identifier.size());
    }
}

}  // namespace
