// The web link a folder opens on each service.
//
// The table keeps only identifiers, so the services' addresses are written
// once, here. A folder whose playlist is not known yet still opens something
// real: the service's own search for the folder's name, narrowed to playlists
// where the service allows it, which lands the user among playlists of the
// theme instead of on a "not found" page.
#include <stdio.h>

#include "catalogue/catalogue.h"
#include "catalogue/percent_encode.h"

namespace {

#define SPOTIFY_WEB "https://open.spotify.com"
#define DEEZER_WEB "https://www.deezer.com"
#define YOUTUBE_MUSIC_WEB "https://music.youtube.com"

// Formats into the link, or leaves it empty when the result would be cut.
template <typename... Args>
void Format(FolderLink& link, const char* format, Args... args) {
    int written = snprintf(link.text, sizeof link.text, format, args...);
    if (written < 0 || written >= static_cast<int>(sizeof link.text)) link.text[0] = 0;
}

FolderLink PlaylistLink(const FolderEntry& entry, Service service, const char* playlist) {
    FolderLink link{};
    if (service == ServiceSpotify) {
        Format(link, SPOTIFY_WEB "/playlist/%s", playlist);
    } else if (service == ServiceDeezer) {
        Format(link, DEEZER_WEB "/%s/playlist/%s", entry.deezerRegion, playlist);
    } else {
        Format(link, YOUTUBE_MUSIC_WEB "/playlist?list=%s", playlist);
    }
    return link;
}

FolderLink SearchLink(const FolderEntry& entry, Service service) {
    FolderLink link{};
    char name[FOLDER_LINK_SIZE];
    if (!PercentEncode(entry.name, name, sizeof name)) return link;
    if (service == ServiceSpotify) {
        Format(link, SPOTIFY_WEB "/search/%s/playlists", name);
    } else if (service == ServiceDeezer) {
        Format(link, DEEZER_WEB "/%s/search/%s/playlist", entry.deezerRegion, name);
    } else {
        Format(link, YOUTUBE_MUSIC_WEB "/search?q=%s", name);
    }
    return link;
}

}  // namespace

const char* PlaylistFor(const FolderEntry& entry, Service service) {
    if (service == ServiceSpotify) return entry.spotifyPlaylist;
    if (service == ServiceDeezer) return entry.deezerPlaylist;
    return entry.youtubeMusicPlaylist;
}

FolderLink LinkFor(const FolderEntry& entry, Service service) {
    const char* playlist = PlaylistFor(entry, service);
    if (playlist == nullptr) return FolderLink{};
    if (service == ServiceDeezer && entry.deezerRegion == nullptr) return FolderLink{};
    if (playlist[0] != 0) return PlaylistLink(entry, service, playlist);
    return SearchLink(entry, service);
}
