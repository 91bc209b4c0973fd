// The modal choice dialog: where folders open from now on (open-mode kind), or
// where to open one folder, with a box to remember the answer (open-folder kind).
//
// It is an ordinary popup of class "DialogoEscolha" with child controls, made
// modal by disabling the main window and running a nested message loop until
// the dialog is destroyed. There is no dialog manager, so Enter, Escape and Tab
// do nothing special. The answer and the remember box are left in g_app.
#include "open/choice_dialog.h"

#include <cstdlib>

#include "app/painting.h"
#include "catalogue/catalogue.h"
#include "catalogue/wide_text.h"
#include "open/choice_layout.h"

namespace {

constexpr DWORD kDialogExStyle = WS_EX_DLGMODALFRAME;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Creates one child of the dialog and gives it its font straight away.
HWND AddControl(HWND dialog, LPCWSTR className, LPCWSTR text, DWORD style, const Placement& place, int id,
                HFONT font) {
    HWND control = CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.x, place.y, place.width,
                                   place.height, dialog, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   g_app.Instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return control;
}

void AddHeading(HWND dialog, LPCWSTR text, const ChoiceLayout& layout) {
    // No prefix processing: an ampersand in a folder's name is shown as itself.
    AddControl(dialog, TEXT("STATIC"), text, SS_NOPREFIX, layout.heading, 0, g_app.Fonts.FontButton);
}

void AddOpenModeControls(HWND dialog, const ChoiceLayout& layout) {
    AddHeading(dialog, TEXT("Onde abrir as pastas?"), layout);
    for (OpenMode option = OpenModeAsk; option <= OpenModeBrowser; ++option) {
        WCHAR caption[kOptionCaptionCapacity];
        FormatModeOption(ModeLabel(option), option == g_app.CurrentOpenMode, caption, kOptionCaptionCapacity);
        AddControl(dialog, TEXT("BUTTON"), caption, BS_PUSHBUTTON, layout.modeOptions[option], IdDialogModeFirst + option,
                   g_app.Fonts.FontButton);
    }
}

void AddOpenFolderControls(HWND dialog, int folderIndex, const ChoiceLayout& layout) {
    WCHAR heading[kHeadingCapacity];
    WCHAR* name = WideFromUtf8(FolderCatalogue[folderIndex].name);
    FormatFolderHeading(name != nullptr ? name : TEXT(""), heading, kHeadingCapacity);
    free(name);
    WCHAR appCaption[kAppButtonCapacity];
    FormatAppButton(ServiceName(g_app.SelectedService), appCaption, kAppButtonCapacity);

    AddHeading(dialog, heading, layout);
    AddControl(dialog, TEXT("STATIC"), TEXT("Onde você quer abrir esta pasta?"), 0, layout.question, 0,
               g_app.Fonts.FontBody);
    AddControl(dialog, TEXT("BUTTON"), appCaption, BS_PUSHBUTTON, layout.appButton, IdDialogApp,
               g_app.Fonts.FontButton);
    AddControl(dialog, TEXT("BUTTON"), TEXT("Abrir no navegador"), BS_PUSHBUTTON, layout.browserButton,
               IdDialogBrowser, g_app.Fonts.FontButton);
    AddControl(dialog, TEXT("BUTTON"), TEXT("Lembrar minha escolha"), BS_AUTOCHECKBOX, layout.rememberBox,
               IdDialogRemember, g_app.Fonts.FontBody);
}

// Runs every message of the thread until the dialog is gone.
void RunDialogLoop() {
    MSG message;
    for (;;) {
        BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // A quit taken here belongs to the main loop: hand it back so the
            // program still ends.
            if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
        if (!g_app.DialogRunning) break;
    }
}

// White text on the dialog's dark background, for the heading, the question
// and the checkbox.
LRESULT ColourOnDialog(HDC dc) {
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColourWhite);
    if (g_app.DialogBrush == nullptr) g_app.DialogBrush = CreateSolidBrush(ColourWindow);
    return reinterpret_cast<LRESULT>(g_app.DialogBrush);
}

void PaintDialog(HWND dialog) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(dialog, &paint);
    RECT client;
    GetClientRect(dialog, &client);
    FillSolid(dc, client, ColourWindow);
    EndPaint(dialog, &paint);
}

void OnCommand(HWND dialog, int id) {
    if (id == IdDialogApp || id == IdDialogBrowser || (id >= IdDialogModeFirst && id <= IdDialogModeLast)) {
        HWND remember = GetDlgItem(dialog, IdDialogRemember);
        g_app.RememberChoice =
            remember != nullptr && SendMessageW(remember, BM_GETCHECK, 0, 0) == BST_CHECKED;
        if (id == IdDialogApp) {
            g_app.DialogResult = OpenModeApp;
        } else if (id == IdDialogBrowser) {
            g_app.DialogResult = OpenModeBrowser;
        } else {
            g_app.DialogResult = id - IdDialogModeFirst;
        }
        DestroyWindow(dialog);
    } else if (id == IdDialogCancel) {
        g_app.DialogResult = -1;
        DestroyWindow(dialog);
    }
}

}  // namespace

int ShowChoiceDialog(ChoiceKind kind, int folderIndex) {
    g_app.DialogResult = -1;
    g_app.RememberChoice = false;

    RECT owner{};
    GetWindowRect(g_app.MainWindow, &owner);
    int height = ChoiceDialogHeight(kind);
    POINT corner = CentreChoiceDialog(owner, height);

    LPCWSTR title = kind == ChoiceOpenMode ? TEXT("Onde abrir as pastas") : TEXT("Abrir pasta");
    HWND dialog = CreateWindowExW(kDialogExStyle, TEXT("DialogoEscolha"), title, kDialogStyle, corner.x, corner.y,
                                  kChoiceDialogWidth, height, g_app.MainWindow, nullptr, g_app.Instance, nullptr);
    if (dialog == nullptr) return -1;

    ChoiceLayout layout = ComputeChoiceLayout();
    if (kind == ChoiceOpenMode) {
        AddOpenModeControls(dialog, layout);
    } else {
        AddOpenFolderControls(dialog, folderIndex, layout);
    }
    AddControl(dialog, TEXT("BUTTON"), TEXT("Cancelar"), BS_PUSHBUTTON, layout.cancelButton, IdDialogCancel,
               g_app.Fonts.FontButton);

    EnableWindow(g_app.MainWindow, FALSE);
    ShowWindow(dialog, SW_SHOW);
    UpdateWindow(dialog);
    g_app.DialogRunning = true;

    RunDialogLoop();
    return g_app.DialogResult;
}

LRESULT CALLBACK ChoiceDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        OnCommand(window, LOWORD(wParam));
        return 0;
    case WM_CLOSE:
        g_app.DialogResult = -1;
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        g_app.DialogRunning = false;
        EnableWindow(g_app.MainWindow, TRUE);
        SetForegroundWindow(g_app.MainWindow);
        return 0;
    case WM_PAINT:
        PaintDialog(window);
        return 0;
    case WM_CTLCOLORSTATIC:
        return ColourOnDialog(reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORBTN:
        // Only the checkbox takes the dialog's colours; push buttons keep the system look.
        if (GetDlgCtrlID(reinterpret_cast<HWND>(lParam)) == IdDialogRemember) {
            return ColourOnDialog(reinterpret_cast<HDC>(wParam));
        }
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}
