// The shapes and colours of the owner-drawn buttons: a folder tile's tab, body
// and text rectangles, the service button's pill, and the colour tables.
//
// Pure functions; DrawFolderTile and DrawServiceButton draw what they describe.
#pragma once

#include "app/vocabulary.h"

struct TileGeometry {
    RECT tab;    // the folder tab; drawn 8 pixels taller so the body hides its lower corners
    RECT body;
    RECT name;   // the folder's name, word-wrapped
    RECT label;  // the service or bonus label above the name
};

// A pressed tile is drawn 2 pixels lower, texts included.
constexpr int kPressedShift = 2;
constexpr int kTabExtension = 8;
constexpr int kTabCorner = 8;
constexpr int kBodyCorner = 12;
constexpr int kPillCorner = 18;

TileGeometry ComputeTileGeometry(const RECT& item, bool pressed);
// The rounded rectangle drawn for the tab.
RECT TabShape(const TileGeometry& geometry);
// The rounded pill of a service button, 2 pixels inside its item rectangle.
RECT ServicePill(const RECT& item);

// Tiles cycle through ten colours by catalogue index.
COLORREF TileColour(int index);
COLORREF ServiceColour(Service service);
// The pill's colour: the service's own while selected, muted otherwise.
COLORREF ServiceButtonColour(Service service, Service selected);
