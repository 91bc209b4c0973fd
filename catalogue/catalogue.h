// The built-in catalogue of 37 music folders and the links to their playlists.
#pragma once

#include <stddef.h>

#include "app/vocabulary.h"

// A playlist column of a row: the service's playlist identifier, or
// NO_PLAYLIST_YET when none is known for the folder (its tile then opens the
// service's own search for the folder's name), or nullptr when the folder does
// not exist on that service at all (the Spotify-only bonus folders).
#define NO_PLAYLIST_YET ""

struct FolderEntry {
    const char* name;  // display name, UTF-8
    const char* spotifyPlaylist;
    const char* deezerPlaylist;
    const char* youtubeMusicPlaylist;
    int bonus;                 // 1: exists on Spotify only
    const char* deezerRegion;  // "pt" or "br", the region segment of its Deezer links; nullptr for bonus rows
};

// Indexed by catalogue index 0 to 36, in the order of the tiles.
extern const FolderEntry FolderCatalogue[FOLDER_COUNT];

// Room for the longest web link: a service's search for a name of up to 60
// bytes in which every byte needs percent-encoding.
#define FOLDER_LINK_SIZE 256

// A web link, UTF-8 and ASCII only; an empty text means the folder has none.
struct FolderLink {
    char text[FOLDER_LINK_SIZE];
};

// The playlist column of the entry for a service: Spotify for 0, Deezer for 1,
// YouTube Music for any other value.
const char* PlaylistFor(const FolderEntry& entry, Service service);

// The entry's web link for a service, chosen as PlaylistFor chooses: the
// playlist's own page when its identifier is known, else the service's search
// for the folder's name; empty when the folder is not on that service.
FolderLink LinkFor(const FolderEntry& entry, Service service);
