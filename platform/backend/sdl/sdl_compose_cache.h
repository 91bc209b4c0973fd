// A home for Xlib's compiled compose table in the program's cache folder.
//
// SDL's video start opens the X input method, and Xlib then reads the
// locale's compose table, which turns dead keys and compose sequences into
// characters ("´" then "o" into "ó"). For every UTF-8 locale that is the same
// half megabyte of text, parsed again at every start before any window can
// exist. Xlib keeps a compiled copy in the folder XCOMPOSECACHE names, or in
// ~/.compose-cache when that exists, and maps the copy in on later starts. A
// copy it cannot use is ignored and the table read as before; for root it
// keeps none.
#pragma once

#include <string>

namespace platform::sdl {

// The folder to offer Xlib, or empty when the user chose one (XCOMPOSECACHE
// set, or a ~/.compose-cache folder) or there is no cache folder.
std::string ComposeCacheToOffer(const char* named, bool homeCacheExists, const std::string& programCache);

// Makes the folder and names it in XCOMPOSECACHE for this process only. Call
// before any other thread starts, ahead of SDL's video start.
void OfferComposeCache();

}  // namespace platform::sdl
