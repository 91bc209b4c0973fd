// The main window's layout: three fixed service buttons, a search box that moves
// to a row of its own below 718 pixels, the full-width open-mode button, the
// folder panel filling the rest and a footnote band at the bottom.
#include "ui/main_layout.h"

namespace {

constexpr int kMargin = 16;
constexpr int kServiceRowTop = 86;
constexpr int kServiceButtonWidth = 170;
constexpr int kServiceButtonHeight = 38;
constexpr int kServiceButtonStep = 180;  // button width plus a 10-pixel gap
constexpr int kSearchHeight = 30;
constexpr int kOpenModeHeight = 34;
constexpr int kPanelBelowModeRow = 44;   // open-mode button height plus a 10-pixel gap
constexpr int kFootnoteReserve = 54;     // left under the panel for the footnote

}  // namespace

MainLayout ComputeMainLayout(int W, int H) {
    MainLayout layout{};
    for (int s = 0; s < 3; ++s) {
        layout.serviceButtons[s] = {kMargin + s * kServiceButtonStep, kServiceRowTop, kServiceButtonWidth,
                                    kServiceButtonHeight};
    }

    layout.wide = W >= kWideLayoutMinWidth;
    int modeRowTop;
    if (layout.wide) {
        layout.searchBox = {562, 90, W - 578, kSearchHeight};
        modeRowTop = 132;
    } else {
        layout.searchBox = {kMargin, 132, W - 2 * kMargin, kSearchHeight};
        modeRowTop = 170;
    }

    layout.openModeButton = {kMargin, modeRowTop, W - 2 * kMargin, kOpenModeHeight};
    // The panel's height is what remains once the rows above it (modeRowTop +
    // 44) and the footnote reserve (54) are taken from the client height.
    layout.folderPanel = {0, modeRowTop + kPanelBelowModeRow, W, H - modeRowTop - kPanelBelowModeRow - kFootnoteReserve};

    layout.title = {kMargin, 12, W - kMargin, 50};
    layout.subtitle = {kMargin, 50, W - kMargin, 76};
    layout.footnote = {kMargin, H - 50, W - kMargin, H - 6};
    return layout;
}
