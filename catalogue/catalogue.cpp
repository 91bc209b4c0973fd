// The built-in catalogue: 37 music folders and their playlists.
//
// This table is the one place the curated playlists live; the tiles, the
// search and the opening of folders all read it by catalogue index. A row
// names each service's playlist by its identifier: the 22 characters after
// "/playlist/" on Spotify, the number after "/playlist/" on Deezer, the value
// of "list=" on YouTube Music. Every identifier here is a real public playlist
// of the folder's theme. Where none is known yet the row says NO_PLAYLIST_YET
// and the folder opens the service's search for its name instead; writing the
// identifier into the row is all it takes to open the playlist from then on.
#include "catalogue/catalogue.h"

// Columns: name, Spotify, Deezer, YouTube Music, bonus, Deezer region.
const FolderEntry FolderCatalogue[FOLDER_COUNT] = {
    // 0: playlist known on Spotify, Deezer ("Top Brasil"), YouTube Music ("Top 100 Songs Brazil")
    {"As Top do Momento", "37i9dQZEVXbMXbN3EUUhlg", "1111141961", "PL4fGSI1pDJn7rGBE8kEC0CqTa1nMh9AKB", 0, "pt"},
    // 1: playlist known on Spotify, Deezer ("Top 50 Sertanejo")
    {"Sertanejo Atualizado", "37i9dQZF1DXdSjVZQzv2tl", "5207214368", NO_PLAYLIST_YET, 0, "pt"},
    // 2: no playlist known yet
    {"Modão e Sertanejo Antigo", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 3: no playlist known yet
    {"Piseiro & Pisadinha", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 4: playlist known on Deezer ("Top 50 Forró")
    {"Forró Novo", NO_PLAYLIST_YET, "6880421184", NO_PLAYLIST_YET, 0, "pt"},
    // 5: no playlist known yet
    {"Forró das Antigas", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 6: no playlist known yet
    {"Arrocha & Seresta", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 7: no playlist known yet
    {"Vaquejada", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 8: playlist known on Spotify ("Funk Hits"), Deezer ("Funk Trends")
    {"Funk Atualizado", "37i9dQZF1DWTkIwO2HDifB", "9743264302", NO_PLAYLIST_YET, 0, "pt"},
    // 9: playlist known on Deezer ("Essenciais do Pagode")
    {"Pagode & Samba", NO_PLAYLIST_YET, "1335664985", NO_PLAYLIST_YET, 0, "pt"},
    // 10: no playlist known yet
    {"Swingueira & Pagodão", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 11: playlist known on Deezer ("Clássicos do Axé")
    {"Axé", NO_PLAYLIST_YET, "1450851327", NO_PLAYLIST_YET, 0, "pt"},
    // 12: no playlist known yet
    {"Flashback 70/80/90", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 13: playlist known on Spotify, Deezer ("Clássicos da MPB")
    {"MPB & Rock Nacional", "37i9dQZF1DX9FSYmdU9mbT", "556502217", NO_PLAYLIST_YET, 0, "pt"},
    // 14: playlist known on Spotify, Deezer ("Top 50 Gospel")
    {"Gospel", "37i9dQZF1DX0OEZC3cbQmU", "2532050928", NO_PLAYLIST_YET, 0, "pt"},
    // 15: playlist known on Spotify, Deezer ("Essenciais do Rap Brasileiro")
    {"Trap, Rap & Hip Hop", "37i9dQZF1DXbbBJ8C1wekz", "11881565941", NO_PLAYLIST_YET, 0, "pt"},
    // 16: no playlist known yet
    {"Tecnomelody", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 17: no playlist known yet
    {"Brega Funk", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 18: no playlist known yet
    {"Eletrofunk / MTG", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 19: no playlist known yet
    {"Lambadão", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 20: playlist known on Deezer ("Reggae")
    {"Reggae", NO_PLAYLIST_YET, "2448918882", NO_PLAYLIST_YET, 0, "pt"},
    // 21: no playlist known yet
    {"Pé de Serra e Xote", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 22: no playlist known yet
    {"Forró de Paredão", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 23: playlist known on Spotify ("faz a trend")
    {"TikToks", "37i9dQZF1DXdNL0ldoQCGi", NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "pt"},
    // 24: no playlist known yet
    {"Carnaval", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 25: no playlist known yet
    {"Bregadeira", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 26: no playlist known yet
    {"Forrozin do Interior", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 27: no playlist known yet
    {"Forró Delas", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 28: no playlist known yet
    {"Românticas", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 29: playlist known on Deezer ("Eletrônica brasileira")
    {"Eletrônicas", NO_PLAYLIST_YET, "11943608401", NO_PLAYLIST_YET, 0, "br"},
    // 30: no playlist known yet
    {"Brega", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 31: no playlist known yet
    {"Racha Disputa", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 32: no playlist known yet
    {"Playlist do Caminhoneiro", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 33: no playlist known yet
    {"Brega Puro", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 34: no playlist known yet
    {"Forrozinho Internacional", NO_PLAYLIST_YET, NO_PLAYLIST_YET, NO_PLAYLIST_YET, 0, "br"},
    // 35: bonus, Spotify only; playlist not known yet
    {"Modão Extra", NO_PLAYLIST_YET, nullptr, nullptr, 1, nullptr},
    // 36: bonus, Spotify only; playlist not known yet
    {"Forró Novo Extra", NO_PLAYLIST_YET, nullptr, nullptr, 1, nullptr},
};
