// CreateWindowExW: a new window, its creation messages in Windows' order.
//
// A top-level window gets WM_GETMINMAXINFO, WM_NCCREATE, WM_NCCALCSIZE and
// WM_CREATE, then WM_SIZE and WM_MOVE; WM_CREATE already sees the final client
// size. A WS_VISIBLE window is shown once it is complete. FALSE from
// WM_NCCREATE or -1 from WM_CREATE destroys the window and returns NULL.
#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/backend_link.h"
#include "platform/user/classes.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/geometry.h"
#include "platform/user/update_region.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

constexpr DWORD kErrorTopLevelWithChildStyle = 1406;

struct Placement {
    int x, y, cx, cy;
};

// CW_USEDEFAULT: an overlapped window is centred on the screen at three
// quarters of its size when no size is given; a popup or child starts at 0, 0.
Placement Place(DWORD style, bool topLevel, int x, int y, int cx, int cy) {
    bool overlapped = topLevel && !(style & WS_POPUP);
    SIZE screen = CurrentBackend().ScreenSize();
    if (cx == CW_USEDEFAULT) {
        cx = overlapped ? screen.cx * 3 / 4 : 0;
        cy = overlapped ? screen.cy * 3 / 4 : 0;
    }
    if (x == CW_USEDEFAULT) {
        x = overlapped ? (screen.cx - cx) / 2 : 0;
        y = overlapped ? (screen.cy - cy) / 2 : 0;
    }
    return Placement{x, y, cx, cy};
}

Window* NewWindow(WindowClass* cls, DWORD exStyle, LPCWSTR name, DWORD style, Window* parent, Window* owner,
                  HMENU menu, HINSTANCE instance) {
    auto* w = new Window();
    w->handle = NewHandle();
    w->cls = cls;
    w->proc = cls->wc.lpfnWndProc;
    w->style = style & ~WS_VISIBLE;
    if (!parent) w->style |= WS_CLIPSIBLINGS;
    if (!parent && !(style & WS_POPUP)) w->style |= WS_CAPTION;
    w->exStyle = exStyle;
    if (name && !IS_INTRESOURCE(name)) w->text = name;
    w->id = parent ? reinterpret_cast<UINT_PTR>(menu) : 0;
    w->instance = instance;
    w->extra.assign(size_t(cls->wc.cbWndExtra), 0);
    w->parent = parent;
    w->owner = owner;
    w->vscroll.shown = (style & WS_VSCROLL) != 0;
    // A new window goes on top of its siblings.
    auto& siblings = parent ? parent->children : TopLevels();
    siblings.insert(siblings.begin(), w);
    Register(w);
    return w;
}

// Destruction of a window whose WM_NCCREATE refused: only WM_NCDESTROY.
void Abandon(HWND h) {
    Window* w = FromHandle(h);
    if (!w) return;
    SendMessageW(h, WM_NCDESTROY, 0, 0);
    if (!(w = FromHandle(h))) return;
    auto& siblings = w->parent ? w->parent->children : TopLevels();
    siblings.erase(std::find(siblings.begin(), siblings.end(), w));
    DestroyOnBackend(w);
    w->dead = true;
    Unregister(w);
}

bool HasNonClientParts(const Window* w) {
    return w->parent && !EqualRect(&w->windowRect, &w->clientRect);
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x, int y,
                            int width, int height, HWND parentHandle, HMENU menu, HINSTANCE instance,
                            LPVOID param) {
    WindowClass* cls = FindClass(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    Window* parent = nullptr;
    Window* owner = nullptr;
    if (style & WS_CHILD) {
        parent = FromHandle(parentHandle);
        if (!parent) {
            SetLastError(parentHandle ? ERROR_INVALID_WINDOW_HANDLE : kErrorTopLevelWithChildStyle);
            return nullptr;
        }
    } else if (parentHandle) {
        // A popup's "parent" is its owner, which is always a top-level window.
        Window* p = FromHandle(parentHandle);
        if (!p) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return nullptr;
        }
        owner = RootOf(p);
    }
    Placement at = Place(style, parent == nullptr, x, y, width, height);
    Window* w = NewWindow(cls, exStyle, windowName, style, parent, owner, menu, instance);
    HWND h = w->handle;
    w->windowRect = RECT{at.x, at.y, at.x + at.cx, at.y + at.cy};
    w->clientRect = w->windowRect;
    w->normalRect = w->windowRect;

    CREATESTRUCTW cs{param, instance, menu, parentHandle, at.cy, at.cx, at.y, at.x, LONG(style),
                     windowName, className, exStyle};
    if (!parent) QueryMinMax(w);
    if (!FromHandle(h) || !SendMessageW(h, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        Abandon(h);
        return nullptr;
    }
    if (!(w = FromHandle(h))) return nullptr;
    RECT client = w->windowRect;
    SendMessageW(h, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
    if (!(w = FromHandle(h))) return nullptr;
    w->clientRect = client;
    if (!parent) {
        // On the backend first, so the image can be the backend's own.
        CreateOnBackend(w);
        EnsureSurface(w);
    }
    if (SendMessageW(h, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        DestroyWindow(h);
        return nullptr;
    }
    if (!(w = FromHandle(h))) return nullptr;
    SendMessageW(h, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(w->clientRect), Height(w->clientRect)));
    if (!(w = FromHandle(h))) return nullptr;
    SendMessageW(h, WM_MOVE, 0, MAKELPARAM(w->clientRect.left, w->clientRect.top));
    if (!(w = FromHandle(h))) return nullptr;
    w->ncDirty = HasNonClientParts(w);
    if (style & WS_VISIBLE) ShowWindow(h, parent ? SW_SHOWNA : SW_SHOW);
    return FromHandle(h) ? h : nullptr;
}
