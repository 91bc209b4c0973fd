// The built-in catalogue: 37 music folders and their playlist links.
//
// This table is the one place the curated playlists live; the tiles, the
// search and the opening of folders all read it by catalogue index.
//
// Only five links are known to be real public playlists: the Spotify links of
// rows 0, 1, 13, 14 and 15, listed again in VerifiedFolderLinks. Every other
// identifier is a placeholder of the right form, spelt so that it cannot be
// taken for a real playlist ("PLACEHOLDER...", 900000000nn, "PLplaceholder-..."),
// and waits for the curator's identifiers to be written into this table.
#include "catalogue/catalogue.h"

#define SPOTIFY "https://open.spotify.com/playlist/"
#define DEEZER_PT "https://www.deezer.com/pt/playlist/"
#define DEEZER_BR "https://www.deezer.com/br/playlist/"
#define YOUTUBE_MUSIC "https://music.youtube.com/playlist?list="

const FolderEntry FolderCatalogue[FOLDER_COUNT] = {
    // 0: Spotify verified; Deezer and YouTube Music placeholders
    {"As Top do Momento", SPOTIFY "37i9dQZEVXbMXbN3EUUhlg", DEEZER_PT "90000000000", YOUTUBE_MUSIC "PLplaceholder-zumbalo-00", 0},
    // 1: Spotify verified; Deezer and YouTube Music placeholders
    {"Sertanejo Atualizado", SPOTIFY "37i9dQZF1DXdSjVZQzv2tl", DEEZER_PT "90000000001", YOUTUBE_MUSIC "PLplaceholder-zumbalo-01", 0},
    // 2: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Modão e Sertanejo Antigo", SPOTIFY "PLACEHOLDERzumbalo0002", DEEZER_PT "90000000002", YOUTUBE_MUSIC "PLplaceholder-zumbalo-02", 0},
    // 3: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Piseiro & Pisadinha", SPOTIFY "PLACEHOLDERzumbalo0003", DEEZER_PT "90000000003", YOUTUBE_MUSIC "PLplaceholder-zumbalo-03", 0},
    // 4: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forró Novo", SPOTIFY "PLACEHOLDERzumbalo0004", DEEZER_PT "90000000004", YOUTUBE_MUSIC "PLplaceholder-zumbalo-04", 0},
    // 5: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forró das Antigas", SPOTIFY "PLACEHOLDERzumbalo0005", DEEZER_PT "90000000005", YOUTUBE_MUSIC "PLplaceholder-zumbalo-05", 0},
    // 6: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Arrocha & Seresta", SPOTIFY "PLACEHOLDERzumbalo0006", DEEZER_PT "90000000006", YOUTUBE_MUSIC "PLplaceholder-zumbalo-06", 0},
    // 7: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Vaquejada", SPOTIFY "PLACEHOLDERzumbalo0007", DEEZER_PT "90000000007", YOUTUBE_MUSIC "PLplaceholder-zumbalo-07", 0},
    // 8: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Funk Atualizado", SPOTIFY "PLACEHOLDERzumbalo0008", DEEZER_PT "90000000008", YOUTUBE_MUSIC "PLplaceholder-zumbalo-08", 0},
    // 9: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Pagode & Samba", SPOTIFY "PLACEHOLDERzumbalo0009", DEEZER_PT "90000000009", YOUTUBE_MUSIC "PLplaceholder-zumbalo-09", 0},
    // 10: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Swingueira & Pagodão", SPOTIFY "PLACEHOLDERzumbalo0010", DEEZER_PT "90000000010", YOUTUBE_MUSIC "PLplaceholder-zumbalo-10", 0},
    // 11: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Axé", SPOTIFY "PLACEHOLDERzumbalo0011", DEEZER_PT "90000000011", YOUTUBE_MUSIC "PLplaceholder-zumbalo-11", 0},
    // 12: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Flashback 70/80/90", SPOTIFY "PLACEHOLDERzumbalo0012", DEEZER_PT "90000000012", YOUTUBE_MUSIC "PLplaceholder-zumbalo-12", 0},
    // 13: Spotify verified; Deezer and YouTube Music placeholders
    {"MPB & Rock Nacional", SPOTIFY "37i9dQZF1DX9FSYmdU9mbT", DEEZER_PT "90000000013", YOUTUBE_MUSIC "PLplaceholder-zumbalo-13", 0},
    // 14: Spotify verified; Deezer and YouTube Music placeholders
    {"Gospel", SPOTIFY "37i9dQZF1DX0OEZC3cbQmU", DEEZER_PT "90000000014", YOUTUBE_MUSIC "PLplaceholder-zumbalo-14", 0},
    // 15: Spotify verified; Deezer and YouTube Music placeholders
    {"Trap, Rap & Hip Hop", SPOTIFY "37i9dQZF1DXbbBJ8C1wekz", DEEZER_PT "90000000015", YOUTUBE_MUSIC "PLplaceholder-zumbalo-15", 0},
    // 16: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Tecnomelody", SPOTIFY "PLACEHOLDERzumbalo0016", DEEZER_PT "90000000016", YOUTUBE_MUSIC "PLplaceholder-zumbalo-16", 0},
    // 17: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Brega Funk", SPOTIFY "PLACEHOLDERzumbalo0017", DEEZER_PT "90000000017", YOUTUBE_MUSIC "PLplaceholder-zumbalo-17", 0},
    // 18: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Eletrofunk / MTG", SPOTIFY "PLACEHOLDERzumbalo0018", DEEZER_PT "90000000018", YOUTUBE_MUSIC "PLplaceholder-zumbalo-18", 0},
    // 19: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Lambadão", SPOTIFY "PLACEHOLDERzumbalo0019", DEEZER_PT "90000000019", YOUTUBE_MUSIC "PLplaceholder-zumbalo-19", 0},
    // 20: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Reggae", SPOTIFY "PLACEHOLDERzumbalo0020", DEEZER_PT "90000000020", YOUTUBE_MUSIC "PLplaceholder-zumbalo-20", 0},
    // 21: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Pé de Serra e Xote", SPOTIFY "PLACEHOLDERzumbalo0021", DEEZER_PT "90000000021", YOUTUBE_MUSIC "PLplaceholder-zumbalo-21", 0},
    // 22: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forró de Paredão", SPOTIFY "PLACEHOLDERzumbalo0022", DEEZER_PT "90000000022", YOUTUBE_MUSIC "PLplaceholder-zumbalo-22", 0},
    // 23: Spotify placeholder; Deezer and YouTube Music placeholders
    {"TikToks", SPOTIFY "PLACEHOLDERzumbalo0023", DEEZER_PT "90000000023", YOUTUBE_MUSIC "PLplaceholder-zumbalo-23", 0},
    // 24: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Carnaval", SPOTIFY "PLACEHOLDERzumbalo0024", DEEZER_BR "90000000024", YOUTUBE_MUSIC "PLplaceholder-zumbalo-24", 0},
    // 25: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Bregadeira", SPOTIFY "PLACEHOLDERzumbalo0025", DEEZER_BR "90000000025", YOUTUBE_MUSIC "PLplaceholder-zumbalo-25", 0},
    // 26: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forrozin do Interior", SPOTIFY "PLACEHOLDERzumbalo0026", DEEZER_BR "90000000026", YOUTUBE_MUSIC "PLplaceholder-zumbalo-26", 0},
    // 27: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forró Delas", SPOTIFY "PLACEHOLDERzumbalo0027", DEEZER_BR "90000000027", YOUTUBE_MUSIC "PLplaceholder-zumbalo-27", 0},
    // 28: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Românticas", SPOTIFY "PLACEHOLDERzumbalo0028", DEEZER_BR "90000000028", YOUTUBE_MUSIC "PLplaceholder-zumbalo-28", 0},
    // 29: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Eletrônicas", SPOTIFY "PLACEHOLDERzumbalo0029", DEEZER_BR "90000000029", YOUTUBE_MUSIC "PLplaceholder-zumbalo-29", 0},
    // 30: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Brega", SPOTIFY "PLACEHOLDERzumbalo0030", DEEZER_BR "90000000030", YOUTUBE_MUSIC "PLplaceholder-zumbalo-30", 0},
    // 31: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Racha Disputa", SPOTIFY "PLACEHOLDERzumbalo0031", DEEZER_BR "90000000031", YOUTUBE_MUSIC "PLplaceholder-zumbalo-31", 0},
    // 32: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Playlist do Caminhoneiro", SPOTIFY "PLACEHOLDERzumbalo0032", DEEZER_BR "90000000032", YOUTUBE_MUSIC "PLplaceholder-zumbalo-32", 0},
    // 33: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Brega Puro", SPOTIFY "PLACEHOLDERzumbalo0033", DEEZER_BR "90000000033", YOUTUBE_MUSIC "PLplaceholder-zumbalo-33", 0},
    // 34: Spotify placeholder; Deezer and YouTube Music placeholders
    {"Forrozinho Internacional", SPOTIFY "PLACEHOLDERzumbalo0034", DEEZER_BR "90000000034", YOUTUBE_MUSIC "PLplaceholder-zumbalo-34", 0},
    // 35: bonus; Spotify placeholder
    {"Modão Extra", SPOTIFY "PLACEHOLDERzumbalo0035", nullptr, nullptr, 1},
    // 36: bonus; Spotify placeholder
    {"Forró Novo Extra", SPOTIFY "PLACEHOLDERzumbalo0036", nullptr, nullptr, 1},
};

const char* const VerifiedFolderLinks[VERIFIED_FOLDER_LINK_COUNT] = {
    SPOTIFY "37i9dQZEVXbMXbN3EUUhlg",
    SPOTIFY "37i9dQZF1DXdSjVZQzv2tl",
    SPOTIFY "37i9dQZF1DX9FSYmdU9mbT",
    SPOTIFY "37i9dQZF1DX0OEZC3cbQmU",
    SPOTIFY "37i9dQZF1DXbbBJ8C1wekz",
};

const char* LinkFor(const FolderEntry& entry, Service service) {
    if (service == ServiceSpotify) return entry.spotifyLink;
    if (service == ServiceDeezer) return entry.deezerLink;
    return entry.youtubeMusicLink;
}
