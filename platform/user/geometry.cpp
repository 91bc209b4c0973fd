// Window and client rectangles, coordinate mapping, WindowFromPoint and the
// WM_GETMINMAXINFO query.
#include <cstring>

#include "platform/user/backend_link.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/geometry.h"

namespace platform::user {
namespace {

// A window's client origin in screen coordinates.
POINT ClientOriginOnScreen(const Window* w) {
    // The origin is relative to the root's client area, whose own corner is in screen coordinates:
    // 10,20 inside a root client at 100,80 gives 110,100.
    POINT p = ClientOriginInRoot(w);
    const Window* root = w;
    while (root->parent) root = root->parent;
    return POINT{p.x + root->clientRect.left, p.y + root->clientRect.top};
}

// Right and bottom edges are outside, so adjoining rectangles never both claim a point.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

// The deepest visible, enabled child under a screen point; a disabled child
// leaves the point to the window it lies in.
Window* ChildFromScreenPoint(Window* w, POINT screen) {
    // Each pass goes one level down, converting the point to the client coordinates in which the
    // children's rectangles are kept.
    for (;;) {
        POINT origin = ClientOriginOnScreen(w);
        POINT local{screen.x - origin.x, screen.y - origin.y};
        // On the frame the window itself is the answer, and a child reaching past the client area
        // cannot be hit out there.
        if (!Contains(RECT{0, 0, Width(w->clientRect), Height(w->clientRect)}, local)) return w;
        Window* hit = nullptr;
        for (Window* c : w->children) {
            if ((c->style & WS_VISIBLE) && Contains(c->windowRect, local)) {
                hit = c;
                break;
            }
        }
        // A disabled child still covers the siblings behind it: the search ends at the parent.
        if (!hit || (hit->style & WS_DISABLED)) return w;
        w = hit;
    }
}

MINMAXINFO QueryMinMax(Window* top) {
    SIZE screen = CurrentBackend().ScreenSize();
    RECT f = FrameInsets(top->style, top->exStyle);
    MINMAXINFO info{};
    // On a 1920x1080 screen with insets 8/31/8/8 this gives 1936x1096 at -8,-8: the borders hang
    // off the screen while the caption stays visible. The bottom inset is used vertically because
    // the top one includes the caption.
    info.ptMaxSize = POINT{screen.cx + f.left + f.right, screen.cy + 2 * f.bottom};
    info.ptMaxPosition = POINT{-f.left, -f.bottom};
    info.ptMinTrackSize = POINT{GetSystemMetrics(SM_CXMIN), GetSystemMetrics(SM_CYMIN)};
    // Here the caption counts too: 1080 + 31 + 8 = 1119, which lets the client area fill the whole
    // screen.
    info.ptMaxTrackSize = POINT{screen.cx + f.left + f.right, screen.cy + f.top + f.bottom};
    HWND h = top->handle;
    SendMessageW(h, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    // If the handler destroyed the window, its answer is returned but stored nowhere.
    if (!(top = FromHandle(h))) return info;
    // MINMAXINFO is five POINTs without padding, so comparing bytes is exact. The backend is
    // synced only on a real change.
    bool changed = std::memcmp(&info, &top->limits, sizeof info) != 0;
    top->limits = info;
    if (changed) SyncTop(top, kSyncLimits);
    return info;
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI GetClientRect(HWND hwnd, LPRECT rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *rect = RECT{0, 0, Width(w->clientRect), Height(w->clientRect)};
    return TRUE;
}

BOOL WINAPI GetWindowRect(HWND hwnd, LPRECT rect) {
    Window* w = FromHandle(hwnd);
    if (!w || !rect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    // A top-level rectangle is already in screen coordinates; a child's is relative to its
    // parent's client area and needs the shift below.
    if (!w->parent) {
        *rect = w->windowRect;
        return TRUE;
    }
    POINT origin = ClientOriginOnScreen(w->parent);
    *rect = w->windowRect;
    OffsetRect(rect, origin.x, origin.y);
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND hwnd, LPPOINT point) {
    Window* w = FromHandle(hwnd);
    if (!w || !point) return FALSE;
    POINT origin = ClientOriginOnScreen(w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL WINAPI ScreenToClient(HWND hwnd, LPPOINT point) {
    Window* w = FromHandle(hwnd);
    if (!w || !point) return FALSE;
    POINT origin = ClientOriginOnScreen(w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

int WINAPI MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    Window* f = from ? FromHandle(from) : nullptr;
    Window* t = to ? FromHandle(to) : nullptr;
    // A null handle means the screen, with origin 0,0; only a non-null handle that names no window
    // fails.
    if ((from && !f) || (to && !t)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    POINT a = f ? ClientOriginOnScreen(f) : POINT{0, 0};
    POINT b = t ? ClientOriginOnScreen(t) : POINT{0, 0};
    // One offset serves all the points: from a client origin of 110,100 to one of 100,80 it is
    // 10,20.
    int dx = a.x - b.x, dy = a.y - b.y;
    for (UINT i = 0; points && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // The casts keep a negative offset in its own half: -5 becomes 0xFFFB. Zero is also a valid
    // result when the origins coincide.
    return MAKELONG(WORD(dx), WORD(dy));
}

HWND WINAPI WindowFromPoint(POINT point) {
    // The list runs from front to back, so the first window containing the point is the one on top
    // there.
    for (Window* top : TopLevels()) {
        if (!(top->style & WS_VISIBLE) || top->showState == ShowState::kMinimized) continue;
        if (!Contains(top->windowRect, point)) continue;
        return ChildFromScreenPoint(top, point)->handle;
    }
    return nullptr;
}
