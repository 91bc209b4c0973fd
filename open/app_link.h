// The Spotify application link of a folder, built from its Spotify web link.
#pragma once

#include <cstddef>

// Bytes of the application link, terminator included; longer links are cut.
constexpr size_t kAppLinkSize = 128;

// Writes "spotify:playlist:" followed by everything after the first
// "/playlist/" of webLink, cut to fit `size` bytes and always terminated.
// Returns false, writing nothing, when webLink is missing or has no "/playlist/".
bool BuildSpotifyAppLink(const char* webLink, char* link, size_t size);
