// The demo window: a plain Win32 program, written only against
// platform/win32.h, that draws a few shapes and texts, holds a push button, a
// checkbox and an edit box, and shows the last message it received.
//
// It exists so that the layer can be seen and tested on its own: on a real
// display (by hand or under Xvfb in the smoke test) and on the headless screen.
#include "platform/demo/demo_window.h"

#include <cstdio>

namespace {

// Registers one window class, creates its window and pumps messages until the quit message
// arrives. DemoWindowProc hands the input messages to Note, which stores their text in g_demo and
// invalidates the strip that shows it; the WM_PAINT that follows draws the stored text. Painting
// and the window procedure share nothing but g_demo, so DemoMain sets trace before it creates the
// window, and WM_CREATE makes the font before a paint selects it.
enum { IdButton = 1, IdCheckbox = 2, IdEdit = 3 };

// Note invalidates this rectangle and PaintTexts draws in it, so both must use the same one or old
// text stays visible. It keeps 16 pixels from the 640 x 420 client edges: 640 - 16 = 624 and 420 -
// 16 = 404.
const RECT kLastMessageBox = {16, 372, 624, 404};

// At file scope because the window procedure is handed no pointer to it; a second demo window
// would share its last message.
struct DemoState {
    bool trace = false;
    HFONT font = nullptr;
    WCHAR lastMessage[128] = TEXT("Nenhuma mensagem ainda");
} g_demo;

// Records a message as the last one received and prints it when tracing.
void Note(HWND window, const char* name, int a, int b) {
    // %S in a wide format takes a narrow string, as name is. _TRUNCATE cuts a long text to 127
    // units and a terminator instead of failing.
    _snwprintf_s(g_demo.lastMessage, 128, _TRUNCATE, TEXT("Última mensagem: %S %d %d"), name, a, b);
    if (g_demo.trace) {
        std::printf("%s %d %d\n", name, a, b);
        // Standard output is block buffered when it is a pipe or a file; the flush lets a reader
        // see the line while the demo still runs.
        std::fflush(stdout);
    }
    // Only marks the strip: WM_PAINT comes once the queue has nothing more urgent, so a burst of
    // mouse moves may end in one repaint.
    InvalidateRect(window, &kLastMessageBox, TRUE);
}

void PaintShapes(HDC dc) {
    RECT swatch = {16, 16, 96, 56};
    HBRUSH blue = CreateSolidBrush(DEMO_SWATCH_COLOUR);
    FillRect(dc, &swatch, blue);
    DeleteObject(blue);

    HBRUSH violet = CreateSolidBrush(RGB(90, 45, 145));
    HPEN white = CreatePen(PS_SOLID, 2, RGB(255, 255, 255));
    HGDIOBJ oldBrush = SelectObject(dc, violet);
    HGDIOBJ oldPen = SelectObject(dc, white);
    RoundRect(dc, 112, 16, 272, 96, 24, 24);
    Ellipse(dc, 288, 16, 368, 96);
    // The old pen and brush go back before the new ones are deleted, since GDI does not delete an
    // object that is still selected.
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(white);
    DeleteObject(violet);

    HPEN pink = CreatePen(PS_SOLID, 3, RGB(255, 95, 162));
    oldPen = SelectObject(dc, pink);
    // Five parallel strokes 16 pixels apart: the first runs from (384, 96) to (400, 16), the last
    // from (448, 96) to (464, 16).
    for (int i = 0; i < 5; ++i) {
        MoveToEx(dc, 384 + i * 16, 96, nullptr);
        LineTo(dc, 400 + i * 16, 16);
    }
    SelectObject(dc, oldPen);
    DeleteObject(pink);
}

void PaintTexts(HDC dc) {
    HGDIOBJ oldFont = SelectObject(dc, g_demo.font);
    // The default mode, OPAQUE, would put a box of the background colour behind the glyphs.
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(255, 255, 255));
    RECT centred = {16, 112, 624, 144};
    // DT_NOPREFIX keeps the "&" in the text; without it the sign would be taken as a mnemonic mark
    // and vanish.
    DrawTextW(dc, TEXT("🎧 Texto centrado — forró, modão & piseiro"), -1, &centred,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SetTextColor(dc, RGB(201, 194, 217));
    RECT wrapped = {16, 152, 300, 260};
    DrawTextW(dc,
              TEXT("Um parágrafo que quebra as linhas nas palavras quando não cabe na largura do retângulo, ")
                  TEXT("como uma nota de rodapé."),
              -1, &wrapped, DT_WORDBREAK | DT_NOPREFIX);
    SetTextColor(dc, RGB(255, 255, 255));
    // DrawTextW takes a rectangle it may write to, so the constant is copied.
    RECT last = kLastMessageBox;
    DrawTextW(dc, g_demo.lastMessage, -1, &last, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

// Draws the whole client area every time and leaves it to BeginPaint's clip to limit the change to
// the invalid part. The class has no background brush, so the fill here is what erases the old
// message, and it must come before shapes and texts.
void OnPaint(HWND window) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT client;
    GetClientRect(window, &client);
    HBRUSH background = CreateSolidBrush(RGB(23, 19, 34));
    FillRect(dc, &client, background);
    DeleteObject(background);
    PaintShapes(dc);
    PaintTexts(dc);
    EndPaint(window, &paint);
}

void CreateControls(HWND window, HINSTANCE instance) {
    // A negative height asks for the character height, without internal leading; a positive one
    // would mean the whole cell.
    g_demo.font = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                              CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, TEXT("Segoe UI"));
    // For a child window the menu argument is its identifier, which returns in the low word of
    // wParam with WM_COMMAND.
    HWND button = CreateWindowExW(0, TEXT("BUTTON"), TEXT("&Botão"), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 320,
                                  152, 140, 32, window, (HMENU)(INT_PTR)IdButton, instance, nullptr);
    HWND check = CreateWindowExW(0, TEXT("BUTTON"), TEXT("Opção marcável"), WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX,
                                 320, 196, 200, 24, window, (HMENU)(INT_PTR)IdCheckbox, instance, nullptr);
    HWND edit = CreateWindowExW(WS_EX_CLIENTEDGE, TEXT("EDIT"), TEXT(""), WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, 320,
                                232, 300, 28, window, (HMENU)(INT_PTR)IdEdit, instance, nullptr);
    HWND controls[] = {button, check, edit};
    // WM_SETFONT passes the handle without its ownership, so the font must outlive the controls.
    for (HWND control : controls)
        if (control != nullptr) SendMessageW(control, WM_SETFONT, (WPARAM)g_demo.font, TRUE);
    // TRUE keeps the hint visible while the empty box has the focus.
    if (edit != nullptr) SendMessageW(edit, EM_SETCUEBANNER, TRUE, (LPARAM)TEXT("Escreva aqui (ex.: forró)"));
}

LRESULT CALLBACK DemoWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            CreateControls(window, ((LPCREATESTRUCTW)lParam)->hInstance);
            return 0;
        case WM_SIZE: Note(window, "WM_SIZE", LOWORD(lParam), HIWORD(lParam)); return 0;
        // The GET_ macros keep the sign: a coordinate of -1 stays -1, where LOWORD would give
        // 65535.
        case WM_MOUSEMOVE: Note(window, "WM_MOUSEMOVE", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_LBUTTONDOWN: Note(window, "WM_LBUTTONDOWN", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_LBUTTONUP: Note(window, "WM_LBUTTONUP", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_RBUTTONDOWN: Note(window, "WM_RBUTTONDOWN", GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)); return 0;
        case WM_MOUSEWHEEL: Note(window, "WM_MOUSEWHEEL", GET_WHEEL_DELTA_WPARAM(wParam), 0); return 0;
        case WM_KEYDOWN: Note(window, "WM_KEYDOWN", (int)wParam, 0); return 0;
        case WM_KEYUP: Note(window, "WM_KEYUP", (int)wParam, 0); return 0;
        case WM_CHAR: Note(window, "WM_CHAR", (int)wParam, 0); return 0;
        // Low word is the control, high word its notification: a click on the button notes
        // "WM_COMMAND 1 0".
        case WM_COMMAND: Note(window, "WM_COMMAND", LOWORD(wParam), HIWORD(wParam)); return 0;
        case WM_PAINT: OnPaint(window); return 0;
        case WM_CLOSE:
            Note(window, "WM_CLOSE", 0, 0);
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            // Printed directly rather than through Note, as the window is going away and has
            // nothing left to repaint.
            if (g_demo.trace) std::printf("WM_DESTROY 0 0\n");
            std::fflush(stdout);
            PostQuitMessage(0);
            return 0;
        default: return DefWindowProcW(window, message, wParam, lParam);
    }
}

}  // namespace

int DemoMain(HINSTANCE instance, int showCommand, bool trace) {
    g_demo.trace = trace;
    WNDCLASSW wc = {};
    wc.lpfnWndProc = DemoWindowProc;
    wc.hInstance = instance;
    wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = TEXT("ZumbaloDemo");
    RegisterClassW(&wc);

    RECT outer = {0, 0, DEMO_CLIENT_WIDTH, DEMO_CLIENT_HEIGHT};
    // Grows the rectangle by the frame so that the client area comes out at 640 x 420. Its left
    // and top may turn negative, hence the subtractions below.
    AdjustWindowRectEx(&outer, WS_OVERLAPPEDWINDOW, FALSE, 0);
    HWND window = CreateWindowExW(0, TEXT("ZumbaloDemo"), DEMO_TITLE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                  instance, nullptr);
    if (window == nullptr) return 1;
    ShowWindow(window, showCommand);
    UpdateWindow(window);

    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on an error; comparing with 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        // Turns key presses into WM_CHAR, without which the edit box would receive no text.
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return (int)msg.wParam;
}
