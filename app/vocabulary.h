// The program's vocabulary: services, open modes, the counts, the palette,
// the control identifiers and a child's placement, with the display names of
// services and open modes.
//
// Everything here is a plain value, so the parts that compute with them (the
// catalogue, the settings format, the open decision, the tile geometry) see
// no window and no program state.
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
    IdServiceLast = IdServiceFirst + SERVICE_COUNT - 1,
    IdOpenModeButton = 300,
    IdDialogApp = 401,
    IdDialogBrowser = 402,
    IdDialogCancel = 403,
    IdDialogRemember = 404,
    IdDialogModeFirst = 410,  // 410 + OpenMode
    IdDialogModeLast = 412,
    IdFolderPanel = 0,
    IdTileFirst = 1000,  // 1000 + catalogue index
    IdTileLast = IdTileFirst + FOLDER_COUNT - 1,
};

// A child window's place in its parent's client area, as SetWindowPos takes it.
struct Placement {
    int x;
    int y;
    int width;
    int height;
};

// The display name of a service ("Spotify", "Deezer", "YouTube Music").
LPCWSTR ServiceName(Service service);
// The label of an open mode; anything but 1 and 2 reads as asking.
LPCWSTR ModeLabel(OpenMode mode);
