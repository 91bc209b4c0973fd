// The folder panel: a scrolling child of the main window that holds the 37
// tiles. Scrolling moves the tiles rather than the panel's pixels: every layout
// places each visible tile with the scroll offset subtracted, and hidden tiles
// keep their last place. The panel forwards its tiles' commands and drawing
// requests to the main window, where all routing and owner drawing happen.
#include "ui/folder_panel.h"

#include "app/painting.h"
#include "catalogue/catalogue.h"
#include "catalogue/search.h"
#include "ui/grid_layout.h"

namespace {

// Room for the 127 characters a query may have, plus the terminator.
constexpr int kQueryCapacity = 128;

bool TileIsFilteredOut(int index, const WCHAR* query) {
    const FolderEntry& entry = FolderCatalogue[index];
    // Bonus folders exist on Spotify only.
    if (entry.bonus && g_app.SelectedService != ServiceSpotify) {
        return true;
    }
    return query[0] != 0 && !FolderMatches(query, entry);
}

void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    FillSolid(dc, paint.rcPaint, ColourPanel);
    EndPaint(window, &paint);
}

// Lays out again only when the request moved the grid, so a line down at the
// bottom leaves the tiles where they are.
void OnVerticalScroll(WPARAM wParam) {
    int before = g_app.ScrollOffset;
    g_app.ScrollOffset = ScrollOffsetAfterScrollCode(before, LOWORD(wParam), HIWORD(wParam));
    ApplyScrollLimits();
    if (g_app.ScrollOffset != before) {
        LayoutFolderGrid();
    }
}

void OnMouseWheel(WPARAM wParam) {
    g_app.ScrollOffset = ScrollOffsetAfterWheel(g_app.ScrollOffset, GET_WHEEL_DELTA_WPARAM(wParam));
    ApplyScrollLimits();
    LayoutFolderGrid();
}

}  // namespace

void LayoutFolderGrid() {
    RECT client;
    GetClientRect(g_app.FolderPanel, &client);
    GridColumns columns = ComputeGridColumns(client.right);

    // The query is the same for every entry, so it is read once per layout.
    WCHAR query[kQueryCapacity] = {};
    GetWindowTextW(g_app.SearchBox, query, kQueryCapacity);

    int visible = 0;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        if (TileIsFilteredOut(i, query)) {
            ShowWindow(g_app.Tiles[i], SW_HIDE);
            continue;
        }
        // Placed with the offset current now; the clamp below takes effect at the next layout.
        Placement place = TilePlacement(columns, visible, g_app.ScrollOffset);
        SetWindowPos(g_app.Tiles[i], nullptr, place.x, place.y, place.width, place.height,
                     SWP_SHOWWINDOW | SWP_NOZORDER);
        ++visible;
    }

    g_app.ContentHeight = GridContentHeight(visible, columns.count);
    ApplyScrollLimits();
    InvalidateRect(g_app.FolderPanel, nullptr, TRUE);
}

void ApplyScrollLimits() {
    RECT client;
    GetClientRect(g_app.FolderPanel, &client);
    int page = client.bottom;
    g_app.ScrollOffset = ClampScrollOffset(g_app.ScrollOffset, g_app.ContentHeight, page);

    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    info.nMin = 0;
    info.nMax = g_app.ContentHeight;
    info.nPage = static_cast<UINT>(page);
    info.nPos = g_app.ScrollOffset;
    SetScrollInfo(g_app.FolderPanel, SB_VERT, &info, TRUE);
}

LRESULT CALLBACK FolderPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_DRAWITEM:
    case WM_COMMAND:
        return SendMessageW(g_app.MainWindow, message, wParam, lParam);
    case WM_VSCROLL:
        OnVerticalScroll(wParam);
        return 0;
    case WM_MOUSEWHEEL:
        OnMouseWheel(wParam);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
