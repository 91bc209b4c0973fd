// DefWindowProcW: what a window does with the messages its procedure passes on.
#include <algorithm>

#include "platform/user/backend_link.h"
#include "platform/user/focus.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/nonclient.h"
#include "platform/user/scrollbar_track.h"
#include "platform/user/window_pos.h"

namespace platform::user {
namespace {

// The highest brush value still read as a colour index plus one; anything larger is used as a real
// brush handle.
constexpr int kSysColourBrushLimit = 31;

LRESULT EraseBackground(Window* w, HDC hdc) {
    HBRUSH brush = w->cls ? w->cls->wc.hbrBackground : nullptr;
    // Without a class brush nothing is filled, and 0 tells the sender of WM_ERASEBKGND that the
    // background is still unpainted.
    if (!brush) return 0;
    // Windows' convention: COLOR_x + 1 in place of a brush names a system colour.
    auto value = reinterpret_cast<uintptr_t>(brush);
    // COLOR_WINDOW is 5, so a class brush of 6 becomes GetSysColorBrush(5).
    if (value >= 1 && value <= kSysColourBrushLimit) brush = GetSysColorBrush(int(value) - 1);
    RECT client{0, 0, Width(w->clientRect), Height(w->clientRect)};
    FillRect(hdc, &client, brush);
    return 1;
}

// Text background and returned brush share one colour, so text blends into the filled control. The
// brush belongs to the system and must not be deleted.
LRESULT ControlColour(HDC hdc, int text, int back) {
    SetTextColor(hdc, GetSysColor(text));
    SetBkColor(hdc, GetSysColor(back));
    return reinterpret_cast<LRESULT>(GetSysColorBrush(back));
}

LRESULT GetText(Window* w, WPARAM max, LPARAM lParam) {
    auto* buffer = reinterpret_cast<WCHAR*>(lParam);
    // A max of 0 has to stop here, because max - 1 would wrap to a huge count.
    if (!buffer || max == 0) return 0;
    // max includes the terminator: "Hello" with max 4 copies "Hel", ends it with a null and
    // returns 3.
    size_t n = std::min<size_t>(w->text.size(), max - 1);
    std::copy_n(w->text.begin(), n, buffer);
    buffer[n] = 0;
    return LRESULT(n);
}

LRESULT SetText(Window* w, LPARAM lParam) {
    auto* text = reinterpret_cast<const WCHAR*>(lParam);
    w->text = text ? text : u"";
    SyncTop(w, kSyncTitle);
    return TRUE;
}

// WM_SIZE and WM_MOVE come from here, so a procedure that keeps WM_WINDOWPOSCHANGED to itself
// receives neither from this path.
void SizeAndMove(HWND hwnd, Window* w, const WINDOWPOS* pos) {
    if (!(pos->flags & kSwpNoClientSize)) {
        WPARAM type = w->showState == ShowState::kMinimized   ? SIZE_MINIMIZED
                      : w->showState == ShowState::kMaximized ? SIZE_MAXIMIZED
                                                              : SIZE_RESTORED;
        SendMessageW(hwnd, WM_SIZE, type, MAKELPARAM(Width(w->clientRect), Height(w->clientRect)));
        // The WM_SIZE handler may destroy the window, so it is looked up again before its
        // rectangle is read for WM_MOVE.
        if (!(w = FromHandle(hwnd))) return;
    }
    if (!(pos->flags & kSwpNoClientMove))
        SendMessageW(hwnd, WM_MOVE, 0, MAKELPARAM(w->clientRect.left, w->clientRect.top));
}

LRESULT SysCommand(HWND hwnd, WPARAM command) {
    // The low four bits are reserved for the system: 0xF061 masks to 0xF060, which is SC_CLOSE.
    switch (command & 0xFFF0) {
    // Closing goes through WM_CLOSE so that the program can refuse; the window is destroyed only
    // if that message is passed on too.
    case SC_CLOSE: return SendMessageW(hwnd, WM_CLOSE, 0, 0);
    case SC_MINIMIZE: ShowWindow(hwnd, SW_MINIMIZE); return 0;
    case SC_MAXIMIZE: ShowWindow(hwnd, SW_MAXIMIZE); return 0;
    case SC_RESTORE: ShowWindow(hwnd, SW_RESTORE); return 0;
    default: return 0;
    }
}

void CalcClient(Window* w, RECT* rect) {
    // A minimized top-level window gets an empty client area at its upper left corner, with no
    // frame subtracted.
    if (!w->parent && w->showState == ShowState::kMinimized) {
        rect->right = rect->left;
        rect->bottom = rect->top;
        return;
    }
    *rect = ClientFromWindow(*rect, w->style, w->exStyle, w->vscroll.shown);
}

// The class cursor over the client area, unless the parent chose one.
LRESULT SetCursorFor(Window* w, WPARAM, LPARAM lParam) {
    if (w->parent && SendMessageW(w->parent->handle, WM_SETCURSOR, WPARAM(w->handle), lParam)) return TRUE;
    if (LOWORD(lParam) != kHitClient) return FALSE;
    HCURSOR cursor = w->cls ? w->cls->wc.hCursor : nullptr;
    // A class without a cursor leaves the current one in place and returns FALSE.
    if (cursor) SetCursor(cursor);
    return cursor != nullptr;
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

LRESULT WINAPI DefWindowProcW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FromHandle(hwnd);
    if (!w) return 0;
    switch (msg) {
    // Returning 0 here would make window creation fail.
    case WM_NCCREATE: return TRUE;
    // lParam points to a RECT or to NCCALCSIZE_PARAMS, which begins with the rectangle to change,
    // so one cast serves both.
    case WM_NCCALCSIZE: CalcClient(w, reinterpret_cast<RECT*>(lParam)); return 0;
    case WM_NCPAINT: DrawNonClient(w); return 0;
    case WM_NCACTIVATE: return TRUE;
    case kNcLButtonDown:
    case kNcLButtonDblClk:
        // The coordinates are signed: read with LOWORD, an x of -5 would become 65531.
        if (wParam == kHitVScroll) TrackScrollBar(w, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND: return SysCommand(hwnd, wParam);
    // Bit 29 is set while Alt is down. The close command is posted, so this key message finishes
    // before closing starts.
    case WM_SYSKEYDOWN:
        // Alt+F4 closes the top-level window the key was typed in.
        if (wParam == VK_F4 && (lParam & (1 << 29))) PostMessageW(RootOf(w)->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_MOUSEWHEEL: return w->parent ? SendMessageW(w->parent->handle, msg, wParam, lParam) : 0;
    case WM_SETTEXT: return SetText(w, lParam);
    case WM_GETTEXT: return GetText(w, wParam, lParam);
    case WM_GETTEXTLENGTH: return LRESULT(w->text.size());
    case WM_ERASEBKGND: return EraseBackground(w, reinterpret_cast<HDC>(wParam));
    // The BeginPaint and EndPaint pair validates the update region; without it WM_PAINT would keep
    // coming back.
    case WM_PAINT: {
        PAINTSTRUCT ps;
        BeginPaint(hwnd, &ps);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_WINDOWPOSCHANGED: SizeAndMove(hwnd, w, reinterpret_cast<const WINDOWPOS*>(lParam)); return 0;
    case WM_ACTIVATE:
        // A nonzero high word means the window is minimized and takes no focus. A pending SetFocus
        // will place the focus itself, and focus already inside the window stays where it is.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam) && !FocusPendingWithin(w)) {
            Window* focus = FocusWindow();
            if (!focus || !IsDescendantOrSelf(w, focus)) SetFocus(hwnd);
        }
        return 0;
    case WM_SETCURSOR: return SetCursorFor(w, wParam, lParam);
    case WM_CTLCOLORBTN: return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_BTNTEXT, COLOR_3DFACE);
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORMSGBOX: return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_WINDOWTEXT, COLOR_3DFACE);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX: return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_WINDOWTEXT, COLOR_WINDOW);
    case WM_CTLCOLORSCROLLBAR: return ControlColour(reinterpret_cast<HDC>(wParam), COLOR_WINDOWTEXT, COLOR_SCROLLBAR);
    default: return 0;
    }
}
