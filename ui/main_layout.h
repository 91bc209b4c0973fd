// Where the main window's children and painted texts go for a client size.
//
// Pure arithmetic, no window handles: LayoutMainWindow and the painting apply
// these results, and tests call them with plain numbers. Sizes are not clamped:
// a minimised window (client 0 x 0) gets negative widths and heights, which the
// window manager treats as empty.
#pragma once

#include "app/vocabulary.h"

// Client widths from this one up put the search box beside the service buttons.
constexpr int kWideLayoutMinWidth = 718;

struct MainLayout {
    bool wide;                        // search box on the service-button row
    Placement serviceButtons[SERVICE_COUNT];  // Spotify, Deezer, YouTube Music
    Placement searchBox;
    Placement openModeButton;
    Placement folderPanel;
    RECT title;                       // texts painted on the window itself
    RECT subtitle;
    RECT footnote;
};

MainLayout ComputeMainLayout(int clientWidth, int clientHeight);
