// The main window: it creates the fonts, the service buttons, the search box,
// the open-mode button, the folder panel and the tiles; lays them out for the
// client size; paints the title, subtitle and footnote; and turns the controls'
// commands into state changes. Tiles reach it through the folder panel, which
// forwards their commands and drawing requests unchanged.
#include "ui/main_window.h"

#include <cstdlib>

#include "app/painting.h"
#include "app/settings.h"
#include "catalogue/catalogue.h"
#include "catalogue/wide_text.h"
#include "open/choice_dialog.h"
#include "open/open_folder.h"
#include "ui/folder_panel.h"
#include "ui/main_layout.h"
#include "ui/owner_draw.h"

namespace {

const WCHAR kTitleText[] = TEXT("🎧 Zumbalo");
const WCHAR kSubtitleText[] =
    TEXT("35 pastas de repertório — clique numa pasta e escolha abrir no aplicativo ou no navegador.");
const WCHAR kFootnoteText[] =
    TEXT("As listas não são idênticas entre os serviços. YouTube Music: 50 faixas por pasta, playlists privadas "
         "(precisa estar logado na sua conta). Sem Premium, há anúncios.");
const WCHAR kSearchCue[] = TEXT("Buscar pasta (ex.: forro, modao)");

HFONT MakeFont(int height, int weight) {
    return CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                       TEXT("Segoe UI"));
}

HWND MakeChild(DWORD exStyle, LPCWSTR className, LPCWSTR text, DWORD style, int width, int height, HWND parent,
               int id) {
    return CreateWindowExW(exStyle, className, text, style, 0, 0, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), g_app.Instance, nullptr);
}

void SetFont(HWND control, HFONT font) {
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void CreateFonts() {
    g_app.Fonts.FontTitle = MakeFont(30, FW_BOLD);
    g_app.Fonts.FontBody = MakeFont(16, FW_NORMAL);
    g_app.Fonts.FontButton = MakeFont(18, FW_SEMIBOLD);
    g_app.Fonts.FontTileName = MakeFont(19, FW_BOLD);
    g_app.Fonts.FontTileLabel = MakeFont(13, FW_SEMIBOLD);
}

void CreateTiles() {
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        WCHAR* name = WideFromUtf8(FolderCatalogue[i].name);
        g_app.Tiles[i] = MakeChild(0, TEXT("BUTTON"), name != nullptr ? name : TEXT(""),
                                   WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 190, 118, g_app.FolderPanel, IdTileFirst + i);
        free(name);
    }
}

void OnCreate(HWND window) {
    // The layout at the end measures g_app.MainWindow, so it must be this window already.
    g_app.MainWindow = window;
    CreateFonts();

    for (int s = 0; s < SERVICE_COUNT; ++s) {
        g_app.ServiceButtons[s] = MakeChild(0, TEXT("BUTTON"), ServiceName(s),
                                            WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 170, 38, window, IdServiceFirst + s);
    }

    g_app.SearchBox = MakeChild(WS_EX_CLIENTEDGE, TEXT("EDIT"), TEXT(""), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 220,
                                30, window, IdSearchBox);
    SetFont(g_app.SearchBox, g_app.Fonts.FontButton);
    SendMessageW(g_app.SearchBox, EM_SETCUEBANNER, TRUE, reinterpret_cast<LPARAM>(kSearchCue));

    g_app.OpenModeButton = MakeChild(0, TEXT("BUTTON"), TEXT(""), WS_CHILD | WS_VISIBLE, 400, 34, window,
                                     IdOpenModeButton);
    SetFont(g_app.OpenModeButton, g_app.Fonts.FontBody);
    if (g_app.OpenModeButton != nullptr) {
        UpdateModeButtonText();
    }

    g_app.FolderPanel = MakeChild(0, TEXT("PainelPastas"), nullptr,
                                  WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL, 100, 100, window,
                                  IdFolderPanel);
    CreateTiles();
    LayoutMainWindow();
}

// The main window's class has no CS_HREDRAW or CS_VREDRAW, so a resize repaints
// only what it uncovers. The title and subtitle are clipped at W - 16 and the
// footnote wraps to the width and sits at H - 50: after a resize their bands
// would keep text laid out for the old size (a footnote cut off at the edge
// instead of wrapped), so both bands are repainted. Below the panel the whole
// band is, not only the footnote's: a window grown by a few pixels leaves the
// top of the old footnote between the panel and the new one.
void InvalidatePaintedTexts(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    MainLayout layout = ComputeMainLayout(client.right, client.bottom);
    RECT top = {0, 0, client.right, layout.subtitle.bottom};
    RECT bottom = {0, layout.folderPanel.y + layout.folderPanel.height, client.right, client.bottom};
    InvalidateRect(window, &top, TRUE);
    InvalidateRect(window, &bottom, TRUE);
}

void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    FillSolid(dc, client, ColourWindow);

    MainLayout layout = ComputeMainLayout(client.right, client.bottom);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourWhite);
    HGDIOBJ previousFont = SelectObject(dc, g_app.Fonts.FontTitle);
    DrawTextIn(dc, kTitleText, layout.title, DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, ColourSubtleText);
    SelectObject(dc, g_app.Fonts.FontBody);
    DrawTextIn(dc, kSubtitleText, layout.subtitle, DT_SINGLELINE | DT_NOPREFIX);
    DrawTextIn(dc, kFootnoteText, layout.footnote, DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, previousFont);
    EndPaint(window, &paint);
}

void SelectService(Service service) {
    g_app.SelectedService = service;
    SaveSettings();
    g_app.ScrollOffset = 0;
    for (HWND button : g_app.ServiceButtons) {
        InvalidateRect(button, nullptr, TRUE);
    }
    LayoutFolderGrid();
    // Every visible tile names the service in its label, so all of them repaint.
    RedrawWindow(g_app.MainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void ChooseOpenMode() {
    int mode = ShowChoiceDialog(ChoiceOpenMode, 0);
    if (mode >= 0) {
        SetOpenMode(mode);
    }
}

// The notification is looked at only for the search box: any notification of a
// tile, a double click included, opens its folder.
void OnCommand(int id, int notification) {
    if (id >= IdServiceFirst && id <= IdServiceLast) {
        SelectService(id - IdServiceFirst);
    } else if (id == IdSearchBox && notification == EN_CHANGE) {
        // Every change of the query, deletions included, starts at the top of the grid.
        g_app.ScrollOffset = 0;
        LayoutFolderGrid();
    } else if (id == IdOpenModeButton) {
        ChooseOpenMode();
    } else if (id >= IdTileFirst && id <= IdTileLast) {
        OpenFolder(id - IdTileFirst);
    }
}

void OnDrawItem(const DRAWITEMSTRUCT* item) {
    if (item->CtlID >= IdTileFirst) {
        DrawFolderTile(item);
    } else if (item->CtlID >= IdServiceFirst) {
        DrawServiceButton(item);
    }
}

}  // namespace

void LayoutMainWindow() {
    RECT client;
    GetClientRect(g_app.MainWindow, &client);
    MainLayout layout = ComputeMainLayout(client.right, client.bottom);

    struct {
        HWND window;
        Placement place;
    } children[] = {
        {g_app.ServiceButtons[0], layout.serviceButtons[0]},
        {g_app.ServiceButtons[1], layout.serviceButtons[1]},
        {g_app.ServiceButtons[2], layout.serviceButtons[2]},
        {g_app.SearchBox, layout.searchBox},
        {g_app.OpenModeButton, layout.openModeButton},
        {g_app.FolderPanel, layout.folderPanel},
    };
    for (const auto& child : children) {
        SetWindowPos(child.window, nullptr, child.place.x, child.place.y, child.place.width, child.place.height,
                     SWP_NOZORDER);
    }
    LayoutFolderGrid();
}

void SetOpenMode(OpenMode mode) {
    g_app.CurrentOpenMode = mode;
    SaveSettings();
    UpdateModeButtonText();
}

void UpdateModeButtonText() {
    if (g_app.OpenModeButton == nullptr) {
        return;
    }
    WCHAR caption[160];
    _snwprintf_s(caption, 160, _TRUNCATE, TEXT("Onde abrir as pastas: %s (clique para mudar)"),
                 ModeLabel(g_app.CurrentOpenMode));
    SetWindowTextW(g_app.OpenModeButton, caption);
}

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_CREATE:
        OnCreate(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    case WM_SIZE:
        if (g_app.FolderPanel != nullptr) {
            LayoutMainWindow();
            InvalidatePaintedTexts(window);
        }
        return 0;
    case WM_PAINT:
        OnPaint(window);
        return 0;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* limits = reinterpret_cast<MINMAXINFO*>(lParam);
        limits->ptMinTrackSize.x = 660;
        limits->ptMinTrackSize.y = 520;
        return 0;
    }
    case WM_DRAWITEM:
        OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        return TRUE;
    case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return 0;
    case WM_MOUSEWHEEL:
        return SendMessageW(g_app.FolderPanel, WM_MOUSEWHEEL, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
