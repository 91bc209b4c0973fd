// The built-in catalogue of 37 music folders and the links to their playlists.
#pragma once

#include "app/app_state.h"

struct FolderEntry {
    const char* name;         // display name, UTF-8
    const char* spotifyLink;  // web links, UTF-8, or nullptr
    const char* deezerLink;
    const char* youtubeMusicLink;
    int bonus;  // 1: exists on Spotify only
};

// Indexed by catalogue index 0 to 36, in the order of the tiles.
extern const FolderEntry FolderCatalogue[FOLDER_COUNT];

// The entry's link for a service: Spotify for 0, Deezer for 1, YouTube Music
// for any other value; nullptr when the entry has none.
const char* LinkFor(const FolderEntry& entry, Service service);

// The catalogue's links that are confirmed real public playlists. Every other
// link in the table carries a placeholder identifier of the right form.
#define VERIFIED_FOLDER_LINK_COUNT 5
extern const char* const VerifiedFolderLinks[VERIFIED_FOLDER_LINK_COUNT];
