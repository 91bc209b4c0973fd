// The spotify: link that the desktop application answers to.
//
// The identifier is everything after "/playlist/" to the end of the web link,
// so a sharing suffix such as "?si=..." travels into the application link
// unchanged; the application ignores what it does not understand.
#include "open/app_link.h"

#include <cstdio>
#include <cstring>

bool BuildSpotifyAppLink(const char* webLink, char* link, size_t size) {
    if (webLink == nullptr || link == nullptr || size == 0) return false;
    static const char kMarker[] = "/playlist/";
    const char* found = strstr(webLink, kMarker);
    if (found == nullptr) return false;
    // snprintf cuts what does not fit and always terminates the buffer.
    snprintf(link, size, "spotify:playlist:%s", found + strlen(kMarker));
    return true;
}
