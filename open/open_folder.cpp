// Opening a folder's playlist: in the Spotify application through its spotify:
// link, or in the browser through the selected service's web link, asking
// first when the open mode says so.
//
// A folder whose playlist the catalogue does not know yet opens the service's
// search for its name, in the browser and in the application alike.
//
// Both links go to the shell with the verb "open"; which application answers
// is the system's business. The only sign that the Spotify application is
// missing is the shell refusing its link, and the user is then offered the
// browser. OpenDecision says where a click goes; this file carries it out.
#include "open/open_folder.h"

#include <cstdlib>

#include "catalogue/catalogue.h"
#include "catalogue/wide_text.h"
#include "open/app_link.h"
#include "open/choice_dialog.h"
#include "open/open_decision.h"
#include "ui/main_window.h"

namespace {

// Hands one link to the shell; true when the shell reports success.
bool ShellOpen(const char* utf8Link) {
    WCHAR* link = WideFromUtf8(utf8Link);
    if (link == nullptr) return false;
    HINSTANCE result = ShellExecuteW(g_app.MainWindow, TEXT("open"), link, nullptr, nullptr, SW_SHOWNORMAL);
    free(link);
    return reinterpret_cast<INT_PTR>(result) > 32;
}

// Explains why the application cannot be used and opens the browser on Yes.
void OfferBrowser(int index, LPCWSTR question) {
    int answer = MessageBoxW(g_app.MainWindow, question, MsgCaption, MB_YESNO | MB_ICONINFORMATION);
    if (answer == IDYES) OpenFolderInBrowser(index);
}

}  // namespace

void OpenFolder(int index) {
    OpenDecision decision = DecideOpen(g_app.CurrentOpenMode, g_app.SelectedService);
    if (decision.path == OpenPathAsk) {
        int answer = ShowChoiceDialog(ChoiceOpenFolder, index);
        decision = DecideAnswer(answer, g_app.RememberChoice, g_app.SelectedService);
    }
    // A remembered answer persists before the folder opens, so the caption and
    // the settings file are right even when opening then fails.
    if (decision.rememberAnswer) {
        SetOpenMode(decision.newMode);
    }

    switch (decision.path) {
    case OpenPathSpotifyApp:
        if (!OpenSpotifyApp(index)) OfferBrowser(index, MsgSpotifyMissing);
        break;
    case OpenPathNoApp:
        OfferBrowser(index, NoAppMessage(g_app.SelectedService));
        break;
    case OpenPathBrowser:
        OpenFolderInBrowser(index);
        break;
    case OpenPathAsk:
    case OpenPathNothing:
        break;
    }
}

bool OpenSpotifyApp(int index) {
    char link[kAppLinkSize];
    if (!BuildFolderAppLink(FolderCatalogue[index], link, sizeof link)) return false;
    return ShellOpen(link);
}

void OpenFolderInBrowser(int index) {
    FolderLink link = LinkFor(FolderCatalogue[index], g_app.SelectedService);
    if (link.text[0] == 0) return;
    if (!ShellOpen(link.text)) MessageBoxW(g_app.MainWindow, MsgBrowserFailed, MsgCaption, MB_OK | MB_ICONWARNING);
}
