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
constexpr int kRowGap = 8;               // between the rows under the service buttons
constexpr int kPanelBelowModeRow = 44;   // open-mode button height plus a 10-pixel gap
constexpr int kFootnoteReserve = 54;     // left under the panel for the footnote

// Wide: the search box follows the last service button after a margin, centred
// on the buttons' height.
constexpr int kSearchLeftWide = kMargin + (SERVICE_COUNT - 1) * kServiceButtonStep + kServiceButtonWidth + kMargin;
constexpr int kSearchTopWide = kServiceRowTop + (kServiceButtonHeight - kSearchHeight) / 2;
// The first row under the service buttons: the open-mode button when wide, the
// search box when narrow (the open-mode button then comes one row lower).
constexpr int kSecondRowTop = kServiceRowTop + kServiceButtonHeight + kRowGap;
constexpr int kThirdRowTop = kSecondRowTop + kSearchHeight + kRowGap;

// The texts painted on the window: title and subtitle at the top, the footnote
// in the band under the panel, measured from the client's bottom edge.
constexpr int kTitleTop = 12;
constexpr int kSubtitleTop = 50;  // where the title ends
constexpr int kSubtitleBottom = 76;
constexpr int kFootnoteTopAboveBottom = 50;
constexpr int kFootnoteBottomAboveBottom = 6;

}  // namespace

MainLayout ComputeMainLayout(int W, int H) {
    MainLayout layout{};
    for (int s = 0; s < SERVICE_COUNT; ++s) {
        layout.serviceButtons[s] = {kMargin + s * kServiceButtonStep, kServiceRowTop, kServiceButtonWidth,
                                    kServiceButtonHeight};
    }

    layout.wide = W >= kWideLayoutMinWidth;
    int modeRowTop;
    if (layout.wide) {
        layout.searchBox = {kSearchLeftWide, kSearchTopWide, W - kSearchLeftWide - kMargin, kSearchHeight};
        modeRowTop = kSecondRowTop;
    } else {
        layout.searchBox = {kMargin, kSecondRowTop, W - 2 * kMargin, kSearchHeight};
        modeRowTop = kThirdRowTop;
    }

    layout.openModeButton = {kMargin, modeRowTop, W - 2 * kMargin, kOpenModeHeight};
    // The panel's height is what remains once the rows above it and the
    // footnote reserve are taken from the client height.
    layout.folderPanel = {0, modeRowTop + kPanelBelowModeRow, W, H - modeRowTop - kPanelBelowModeRow - kFootnoteReserve};

    layout.title = {kMargin, kTitleTop, W - kMargin, kSubtitleTop};
    layout.subtitle = {kMargin, kSubtitleTop, W - kMargin, kSubtitleBottom};
    layout.footnote = {kMargin, H - kFootnoteTopAboveBottom, W - kMargin, H - kFootnoteBottomAboveBottom};
    return layout;
}
