// The program-wide state: the windows, the choices in force, the fonts.
//
// One AppState lives from start-up to exit and is touched only by the thread
// that runs the message loops. Every handle in it is created once and kept until
// the process ends.
#pragma once

#include "app/vocabulary.h"
#include "platform/win32.h"

// The five fonts of the interface, created with the main window.
struct UiFonts {
    HFONT FontTitle;
    HFONT FontBody;
    HFONT FontButton;
    HFONT FontTileName;
    HFONT FontTileLabel;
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
