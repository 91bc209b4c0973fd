// The Spotify application link of a folder: its playlist when the catalogue
// knows it, else the application's search for the folder's name.
#pragma once

#include <cstddef>

struct FolderEntry;

// Bytes of the application link, terminator included; longer links are cut.
constexpr size_t kAppLinkSize = 128;

// Writes "spotify:playlist:" followed by everything after the first
// "/playlist/" of webLink, cut to fit `size` bytes and always terminated.
// Returns false, writing nothing, when webLink is missing or has no "/playlist/".
bool BuildSpotifyAppLink(const char* webLink, char* link, size_t size);

// Writes "spotify:search:" and the percent-encoded name. Returns false, writing
// nothing, when the encoded name does not fit: a cut search would look for
// something else.
bool BuildSpotifySearchAppLink(const char* name, char* link, size_t size);

// The application link a click on the folder opens: the playlist link built
// from its Spotify web link, or the search for its name when no Spotify
// playlist is known for it. False when it has neither.
bool BuildFolderAppLink(const FolderEntry& entry, char* link, size_t size);
