// What a click on a folder tile does, worked out from plain values.
//
// OpenFolder asks these functions where the click goes and whether the answer
// of the ask dialog becomes the new open mode, then carries the result out with
// the dialog, the shell and message boxes. Nothing here touches a window.
#pragma once

#include "app/vocabulary.h"

// Where one click goes.
enum OpenPath {
    OpenPathAsk,         // show the open-folder dialog first
    OpenPathNothing,     // the dialog was cancelled or closed
    OpenPathSpotifyApp,  // the Spotify application through its spotify: link
    OpenPathNoApp,       // Deezer and YouTube Music: explain, then offer the browser
    OpenPathBrowser,     // the selected service's web link
};

struct OpenDecision {
    OpenPath path;
    bool rememberAnswer;  // the answer becomes the open mode and is saved
    OpenMode newMode;     // the open mode to store when rememberAnswer
};

// The first step of a click, from the open mode in force.
OpenDecision DecideOpen(OpenMode mode, Service service);

// The click after the ask dialog returned `answer` (-1 cancelled, else an
// OpenMode) with the remember box in state `remember`.
OpenDecision DecideAnswer(int answer, bool remember, Service service);

// The texts of the message boxes, all captioned "Zumbalo".
extern const WCHAR MsgSpotifyMissing[];
extern const WCHAR MsgDeezerNoApp[];
extern const WCHAR MsgYouTubeNoApp[];
extern const WCHAR MsgBrowserFailed[];
extern const WCHAR MsgCaption[];

// The question shown when the application choice cannot open the playlist:
// the Spotify application refused its link, or the service has no application.
LPCWSTR NoAppMessage(Service service);
