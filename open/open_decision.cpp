// The open-mode decision of a tile click and the texts of its message boxes.
//
// Only Spotify has a desktop application the program can address; choosing the
// application for the other services leads to a message that offers the
// browser. Any open mode other than Ask and App opens the browser, which also
// covers an answer of 0 that the open-folder dialog has no button for.
#include "open/open_decision.h"

const WCHAR MsgSpotifyMissing[] =
    TEXT("O aplicativo Spotify não parece estar instalado neste computador.\n\n"
         "Quer abrir a playlist no navegador?");
const WCHAR MsgDeezerNoApp[] =
    TEXT("O Deezer não tem um aplicativo oficial comum para ") SYSTEM_NAME_FOR_APPS
    TEXT(", então a playlist abre pelo navegador.\n\n"
         "Quer abrir no navegador agora?");
const WCHAR MsgYouTubeNoApp[] =
    TEXT("O YouTube Music não tem um aplicativo oficial comum para ") SYSTEM_NAME_FOR_APPS
    TEXT(" (só como atalho/PWA do navegador), "
         "então a playlist abre pelo navegador.\n\nQuer abrir no navegador agora?");
const WCHAR MsgBrowserFailed[] =
    TEXT("Não consegui abrir o navegador. Confira se há um navegador padrão definido no ") SYSTEM_NAME_FOR_SETTINGS
    TEXT(" e tente de novo.");
const WCHAR MsgCaption[] = TEXT("Zumbalo");

namespace {

// Where a mode other than Ask sends the click.
OpenPath PathForMode(OpenMode mode, Service service) {
    if (mode != OpenModeApp) return OpenPathBrowser;
    return service == ServiceSpotify ? OpenPathSpotifyApp : OpenPathNoApp;
}

}  // namespace

OpenDecision DecideOpen(OpenMode mode, Service service) {
    if (mode == OpenModeAsk) return {OpenPathAsk, false, mode};
    return {PathForMode(mode, service), false, mode};
}

OpenDecision DecideAnswer(int answer, bool remember, Service service) {
    // A cancelled dialog opens nothing and saves nothing, ticked box or not.
    if (answer < 0) return {OpenPathNothing, false, OpenModeAsk};
    return {PathForMode(answer, service), remember, answer};
}

LPCWSTR NoAppMessage(Service service) {
    if (service == ServiceSpotify) return MsgSpotifyMissing;
    if (service == ServiceDeezer) return MsgDeezerNoApp;
    return MsgYouTubeNoApp;
}
