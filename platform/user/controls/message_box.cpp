// MessageBoxW: builds the box, runs its own message loop until it is answered,
// and hands the owner back.
//
// The owner's top-level window is disabled while the box is up, so its input
// goes nowhere, and it is enabled and activated again before the box is
// destroyed: destroying the active window first would let the activation go to
// some other application's window. The loop does the little a dialog manager
// would: Tab and Shift+Tab move the focus (and with it the default frame)
// between the buttons, Enter presses the focused button, Escape answers what
// the box allows. A quit message taken from the queue ends the box unanswered
// and is posted again for the loop outside.
#include "platform/user/controls/message_box.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/user/controls/classic_painter.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/message_box_layout.h"

namespace platform::controls {

namespace {

constexpr DWORD kBoxStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kBoxExStyle = WS_EX_DLGMODALFRAME;

struct BoxLine {
    std::u16string text;
    int height = 0;
};

struct BoxState {
    std::vector<BoxLine> lines;
    MessageIcon icon = MessageIcon::kNone;
    MessageButtons buttons;
    HWND buttonWindows[3] = {};
    HWND focusButton = nullptr;
    MessageBoxLayout layout;
    int answer = 0;
    bool done = false;
};

BoxState* BoxOf(HWND hwnd) { return reinterpret_cast<BoxState*>(GetWindowLongPtrW(hwnd, 0)); }

// The box's font, like the system's message font, lives as long as the process.
HFONT MessageFont() {
    static HFONT font = CreateFontW(kMessageFontHeight, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                                    DEFAULT_PITCH | FF_DONTCARE, u"Segoe UI");
    return font;
}

constexpr UINT kLineFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;

// Measures every line at the wrapping width; an empty line is one line high.
SIZE MeasureText(HWND box, BoxState& s, std::u16string_view text) {
    WindowDC dc(box);
    SelectedFont font(dc.get(), MessageFont());
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc.get(), &metrics);
    SIZE block{0, 0};
    for (std::u16string_view line : SplitLines(text)) {
        BoxLine measured{std::u16string(line), static_cast<int>(metrics.tmHeight)};
        if (!line.empty()) {
            RECT r{0, 0, kMessageTextMaxWidth, 0};
            DrawTextW(dc.get(), measured.text.c_str(), static_cast<int>(line.size()), &r, kLineFormat | DT_CALCRECT);
            measured.height = r.bottom - r.top;
            block.cx = std::max<LONG>(block.cx, std::min<LONG>(r.right - r.left, kMessageTextMaxWidth));
        }
        block.cy += measured.height;
        s.lines.push_back(std::move(measured));
    }
    return block;
}

HWND TopLevelOf(HWND hwnd) {
    while (hwnd && (GetWindowLongW(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
    return hwnd;
}

void PlaceBox(HWND box, const BoxState& s, HWND owner) {
    RECT outer{0, 0, s.layout.client.cx, s.layout.client.cy};
    AdjustWindowRectEx(&outer, kBoxStyle, FALSE, kBoxExStyle);
    SIZE size{outer.right - outer.left, outer.bottom - outer.top};
    SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    RECT over{0, 0, screen.cx, screen.cy};
    if (owner) GetWindowRect(owner, &over);
    POINT at = CentredPosition(size, over, screen);
    SetWindowPos(box, nullptr, at.x, at.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

DWORD ButtonStyle(bool isDefault) { return (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | BS_NOTIFY; }

void CreateButtons(HWND box, BoxState& s) {
    LANGID language = GetUserDefaultUILanguage();
    for (int i = 0; i < s.buttons.count; ++i) {
        const RECT& r = s.layout.buttons[i];
        int id = s.buttons.ids[i];
        HWND button = CreateWindowExW(0, u"BUTTON", ButtonCaption(id, language),
                                      WS_CHILD | WS_VISIBLE | WS_TABSTOP | ButtonStyle(i == s.buttons.defaultIndex),
                                      r.left, r.top, r.right - r.left, r.bottom - r.top, box,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(MessageFont()), FALSE);
        s.buttonWindows[i] = button;
    }
    s.focusButton = s.buttonWindows[s.buttons.defaultIndex];
}

void Answer(BoxState& s, int id) {
    s.answer = id;
    s.done = true;
}

// The focused button wears the default frame, as in a dialog.
void FollowFocus(BoxState& s, HWND focused) {
    s.focusButton = focused;
    for (int i = 0; i < s.buttons.count; ++i) {
        HWND b = s.buttonWindows[i];
        SendMessageW(b, BM_SETSTYLE, ButtonStyle(b == focused), TRUE);
    }
}

void MoveFocus(BoxState& s, int step) {
    int n = s.buttons.count;
    int current = 0;
    for (int i = 0; i < n; ++i) {
        if (s.buttonWindows[i] == GetFocus()) current = i;
    }
    SetFocus(s.buttonWindows[((current + step) % n + n) % n]);
}

// Keys the box handles before they are dispatched; true when taken.
bool HandleBoxKey(HWND box, BoxState& s, const MSG& msg) {
    if (msg.hwnd != box && !IsChild(box, msg.hwnd)) return false;
    if (msg.message == WM_CHAR) return msg.wParam == u'\r' || msg.wParam == u'\t' || msg.wParam == 0x1B;
    if (msg.message != WM_KEYDOWN) return false;
    switch (msg.wParam) {
    case VK_TAB:
        MoveFocus(s, GetKeyState(VK_SHIFT) < 0 ? -1 : 1);
        return true;
    case VK_RETURN:
        if (s.focusButton) SendMessageW(s.focusButton, BM_CLICK, 0, 0);
        return true;
    case VK_ESCAPE:
        if (s.buttons.escapeAnswer) Answer(s, s.buttons.escapeAnswer);
        return true;
    default:
        return false;
    }
}

// Runs until the box is answered or gone; returns whether WM_QUIT came, with its code.
bool RunBox(HWND box, BoxState& s, int& quitCode) {
    MSG msg;
    while (!s.done) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            quitCode = static_cast<int>(msg.wParam);
            return true;
        }
        if (got < 0) break;
        if (HandleBoxKey(box, s, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return false;
}

void Paint(HWND hwnd, HDC hdc, const BoxState& s) {
    RECT client;
    GetClientRect(hwnd, &client);
    RECT white{0, 0, client.right, s.layout.strip.top};
    RECT strip{0, s.layout.strip.top, client.right, client.bottom};
    classic::FillSysColour(hdc, white, COLOR_WINDOW);
    classic::FillSysColour(hdc, strip, COLOR_BTNFACE);
    if (s.icon == MessageIcon::kInformation) classic::InformationIcon(hdc, s.layout.icon.left, s.layout.icon.top);
    if (s.icon == MessageIcon::kWarning) classic::WarningIcon(hdc, s.layout.icon.left, s.layout.icon.top);

    SelectedFont font(hdc, MessageFont());
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    int y = s.layout.text.top;
    for (const BoxLine& line : s.lines) {
        // Drawn at the width it was measured at, so it wraps exactly as measured.
        RECT r{s.layout.text.left, y, s.layout.text.left + kMessageTextMaxWidth, y + line.height};
        if (!line.text.empty()) DrawTextW(hdc, line.text.c_str(), static_cast<int>(line.text.size()), &r, kLineFormat);
        y += line.height;
    }
}

}  // namespace

LRESULT CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hwnd, 0, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    BoxState* s = BoxOf(hwnd);
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_COMMAND:
        if (HIWORD(wParam) == BN_CLICKED) Answer(*s, LOWORD(wParam));
        if (HIWORD(wParam) == BN_SETFOCUS) FollowFocus(*s, reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_SETFOCUS:
        if (s->focusButton) SetFocus(s->focusButton);
        return 0;
    case WM_CLOSE:
        if (s->buttons.escapeAnswer) Answer(*s, s->buttons.escapeAnswer);
        return 0;
    case WM_DESTROY:
        s->done = true;
        return 0;
    case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, 0, 0);
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        return PaintControl(hwnd, [&](HDC hdc) { Paint(hwnd, hdc, *s); });
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls

int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT type) {
    using namespace platform::controls;
    BoxState state;
    state.icon = IconFor(type);
    state.buttons = ButtonsFor(type);
    HWND top = TopLevelOf(owner);
    HWND box = CreateWindowExW(kBoxExStyle, kMessageBoxClass, caption ? caption : u"Error", kBoxStyle, 0, 0, 0, 0,
                               top, nullptr, nullptr, &state);
    if (!box) return 0;

    SIZE block = MeasureText(box, state, text ? std::u16string_view(text) : std::u16string_view());
    state.layout = LayoutMessageBox(block, state.icon != MessageIcon::kNone, state.buttons.count);
    PlaceBox(box, state, top);
    CreateButtons(box, state);

    bool ownerWasEnabled = top && !EnableWindow(top, FALSE);
    ShowWindow(box, SW_SHOW);
    SetFocus(state.focusButton);
    UpdateWindow(box);

    int quitCode = 0;
    bool quit = RunBox(box, state, quitCode);

    if (ownerWasEnabled) EnableWindow(top, TRUE);
    if (top) SetActiveWindow(top);
    if (IsWindow(box)) DestroyWindow(box);
    if (quit) {
        PostQuitMessage(quitCode);
        return 0;
    }
    return state.answer;
}
