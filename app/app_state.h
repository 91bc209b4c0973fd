// The program-wide state, the shared vocabulary of every window: services, open
// modes, fonts, colours and control identifiers.
//
// One AppState lives from start-up to exit and is touched only by the thread
// that runs the message loops. Every handle in it is created once and kept until
// the process ends.
#pragma once

#include "platform/win32.h"

// Which streaming service the tiles, labels and links refer to.
typedef int Service;
enum : Service { ServiceSpotify = 0, ServiceDeezer = 1, ServiceYouTubeMusic = 2 };
#define SERVICE_COUNT 3

// What a click on a folder tile does.
typedef int OpenMode;
enum : OpenMode { OpenModeAsk = 0, OpenModeApp = 1, OpenModeBrowser = 2 };

#define FOLDER_COUNT 37

// The five fonts of the interface, created with the main window.
struct UiFonts {
    HFONT FontTitle;
    HFONT FontBody;
    HFONT FontButton;
    HFONT FontTileName;
    HFONT FontTileLabel;
};

// Colours painted by more than one window (COLORREF, 0x00BBGGRR).
enum Palette : COLORREF {
    ColourWindow = 0x221317,      // (23, 19, 34)
    ColourPanel = 0x26171B,       // (27, 23, 38)
    ColourWhite = 0xFFFFFF,       // (255, 255, 255)
    ColourSubtleText = 0xD9C2C9,  // (201, 194, 217)
    ColourServiceIdle = 0x4D343A, // (58, 52, 77)
};

// Child-window identifiers, grouped by role.
enum ControlId : int {
    IdSearchBox = 100,
    IdServiceFirst = 200,  // 200 + Service
    IdServiceLast = 202,
    IdOpenModeButton = 300,
    IdDialogApp = 401,
    IdDialogBrowser = 402,
    IdDialogCancel = 403,
    IdDialogRemember = 404,
    IdDialogModeFirst = 410,  // 410 + OpenMode
    IdDialogModeLast = 412,
    IdFolderPanel = 0,
    IdTileFirst = 1000,  // 1000 + catalogue index
    IdTileLast = 1036,
};

struct AppState {
    int DialogResult = -1;            // the choice dialog's answer: -1 cancelled, else an OpenMode
    HINSTANCE Instance = nullptr;     // stored first thing at start-up
    HWND MainWindow = nullptr;        // the top-level window
    Service SelectedService = ServiceSpotify;  // persisted in the settings file
    OpenMode CurrentOpenMode = OpenModeAsk;    // persisted in the settings file
    int ScrollOffset = 0;             // vertical scroll of the folder grid, pixels
    HWND FolderPanel = nullptr;       // the scrolling child that holds the tiles
    int ContentHeight = 0;            // height of the laid-out grid, set by every layout
    HWND Tiles[FOLDER_COUNT] = {};    // Tiles[i] belongs to catalogue index i
    HWND SearchBox = nullptr;         // the search edit control
    HBRUSH DialogBrush = nullptr;     // ColourWindow brush for the choice dialog, made on first use
    bool RememberChoice = false;      // the dialog's remember box when the dialog closed
    bool DialogRunning = false;       // keeps the dialog's nested loop going
    UiFonts Fonts = {};               // created with the main window
    HWND ServiceButtons[SERVICE_COUNT] = {};  // Spotify, Deezer, YouTube Music
    HWND OpenModeButton = nullptr;    // shows and changes the open mode
};

// The one program-wide state.
extern AppState g_app;

// The display name of a service ("Spotify", "Deezer", "YouTube Music").
LPCWSTR ServiceName(Service service);
// The label of an open mode; anything but 1 and 2 reads as asking.
LPCWSTR ModeLabel(OpenMode mode);
