// The one program-wide state and the display texts of services and open modes.
#include "app/app_state.h"

AppState g_app;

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
