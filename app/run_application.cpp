// The program's entry: settings, window classes, the main window and the main
// message loop.
//
// Settings are read before any window exists, so the very first layout and
// painting already show the stored service and open mode. The loop runs while
// GetMessageW answers more than 0: it ends on WM_QUIT (0) and also on an error
// (-1), which a plain truth test would take for a message.
#include "app/settings.h"
#include "open/choice_dialog.h"
#include "ui/folder_panel.h"
#include "ui/main_window.h"

namespace {

const int kMainWindowWidth = 1020;
const int kMainWindowHeight = 740;

// Every class of the program: style 0, no extra bytes, no menu, no background
// brush (each window paints its own background), the arrow cursor.
void RegisterProgramClass(LPCWSTR name, WNDPROC procedure, HICON icon) {
    WNDCLASSW wc = {};
    wc.style = 0;
    wc.lpfnWndProc = procedure;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 0;
    wc.hInstance = g_app.Instance;
    wc.hIcon = icon;
    wc.hCursor = LoadCursorW(NULL, IDC_ARROW);
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = name;
    RegisterClassW(&wc);  // a failure shows as a failed window creation
}

}  // namespace

int WINAPI RunApplication(HINSTANCE instance, HINSTANCE /*previousInstance*/, LPWSTR /*commandLine*/,
                          int showCommand) {
    g_app.Instance = instance;
    LoadSettings();

    RegisterProgramClass(TEXT("PainelPastas"), FolderPanelProc, NULL);
    RegisterProgramClass(TEXT("DialogoEscolha"), ChoiceDialogProc, LoadIconW(instance, MAKEINTRESOURCEW(1)));
    RegisterProgramClass(TEXT("Zumbalo"), MainWindowProc, LoadIconW(instance, MAKEINTRESOURCEW(1)));

    // WM_CREATE stores the handle itself before building the controls; it is
    // stored again here for the case of a procedure that did not.
    g_app.MainWindow = CreateWindowExW(0, TEXT("Zumbalo"), TEXT("Zumbalo"), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                       CW_USEDEFAULT, kMainWindowWidth, kMainWindowHeight, NULL, NULL, instance,
                                       NULL);
    if (!g_app.MainWindow) return 1;

    ShowWindow(g_app.MainWindow, showCommand);
    UpdateWindow(g_app.MainWindow);

    MSG message;
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
