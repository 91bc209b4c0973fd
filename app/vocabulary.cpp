// The display texts of services and open modes.
#include "app/vocabulary.h"

LPCWSTR ServiceName(Service service) {
    switch (service) {
        case ServiceSpotify: return TEXT("Spotify");
        case ServiceDeezer: return TEXT("Deezer");
        default: return TEXT("YouTube Music");
    }
}

LPCWSTR ModeLabel(OpenMode mode) {
    switch (mode) {
        case OpenModeApp: return TEXT("Sempre no aplicativo");
        case OpenModeBrowser: return TEXT("Sempre no navegador");
        default: return TEXT("Perguntar sempre");  // any stray value reads as asking
    }
}
