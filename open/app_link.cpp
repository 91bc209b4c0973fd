// The spotify: links that the desktop application answers to.
//
// A playlist's identifier is everything after "/playlist/" to the end of the
// web link, so a sharing suffix such as "?si=..." travels into the application
// link unchanged; the application ignores what it does not understand. A
// folder with no known Spotify playlist opens the application's own search
// for its name, as its web link opens the web player's search.
#include "open/app_link.h"

#include <cstdio>
#include <cstring>

#include "catalogue/catalogue.h"
#include "catalogue/percent_encode.h"

bool BuildSpotifyAppLink(const char* webLink, char* link, size_t size) {
    if (webLink == nullptr || link == nullptr || size == 0) return false;
    static const char kMarker[] = "/playlist/";
    const char* found = strstr(webLink, kMarker);
    if (found == nullptr) return false;
    // snprintf cuts what does not fit and always terminates the buffer.
    snprintf(link, size, "spotify:playlist:%s", found + strlen(kMarker));
    return true;
}

bool BuildSpotifySearchAppLink(const char* name, char* link, size_t size) {
    static const char kPrefix[] = "spotify:search:";
    const size_t prefix = strlen(kPrefix);
    if (name == nullptr || link == nullptr || size <= prefix) return false;
    if (!PercentEncode(name, link + prefix, size - prefix)) return false;
    memcpy(link, kPrefix, prefix);
    return true;
}

bool BuildFolderAppLink(const FolderEntry& entry, char* link, size_t size) {
    if (entry.spotifyPlaylist == nullptr) return false;
    if (entry.spotifyPlaylist[0] == 0) return BuildSpotifySearchAppLink(entry.name, link, size);
    FolderLink web = LinkFor(entry, ServiceSpotify);
    return BuildSpotifyAppLink(web.text, link, size);
}
