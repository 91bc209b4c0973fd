// SetWindowPos, and the repainting a change of place causes.
//
// A move, a resize, showing or hiding invalidate what the window uncovers in
// its parent and what of itself is new, so the shared image stays right
// without repainting everything. A top-level window's size is clamped by its
// WM_GETMINMAXINFO limits only when the user sizes it, as on Windows.
#include <algorithm>

#include "platform/user/backend_link.h"
#include "platform/user/copy_bits.h"
#include "platform/user/focus.h"
#include "platform/user/painted_area.h"
#include "platform/user/update_region.h"
#include "platform/user/window_pos.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

// SetWindowPos: do not keep the moved window's pixels.
constexpr UINT kSwpNoCopyBits = 0x0100;

Region* RegionOf(const RECT& r) {
    cairo_rectangle_int_t c = ToCairo(r);
    return RegionCreateRectangle(&c);
}

void Reorder(Window* w, HWND after) {
    std::vector<Window*>& list = w->parent ? w->parent->children : TopLevels();
    list.erase(std::find(list.begin(), list.end(), w));
    if (after == HWND_BOTTOM) {
        list.push_back(w);
        return;
    }
    Window* a = after == HWND_TOP ? nullptr : FromHandle(after);
    auto at = a ? std::find(list.begin(), list.end(), a) : list.end();
    list.insert(at == list.end() ? list.begin() : at + 1, w);
}

// The parent's client area in the parent's client coordinates, where a
// child's window rectangle is given.
RECT ParentClient(const Window* w) { return RECT{0, 0, Width(w->parent->clientRect), Height(w->parent->clientRect)}; }

// What the parent must repaint where a child was.
// Only what lies inside the parent's client area can show, so a child moved
// out of sight (a grid scrolled past it) costs nothing here.
void UncoverInParent(Window* w, const RECT& oldWindow, bool stillVisible) {
    if (!w->parent) return;
    RECT inside = ParentClient(w), seen;
    if (!IntersectRect(&seen, &oldWindow, &inside)) return;
    Region* region = RegionOf(seen);
    if (stillVisible) {
        Region* now = RegionOf(w->windowRect);
        RegionSubtract(region, now);
        RegionDestroy(now);
        LeaveOutPendingCopies(w, POINT{w->windowRect.left - oldWindow.left, w->windowRect.top - oldWindow.top}, region);
    }
    // The parent's own children under the old place repaint too.
    InvalidateRegion(w->parent, region, true, Children::kAll);
    POINT origin = ClientOriginInRoot(w->parent);
    RegionTranslate(region, origin.x, origin.y);
    NoteUncovered(RootOf(w), region);
    RegionDestroy(region);
}

// What of the window itself must repaint after it was sized in place.
void InvalidateNewArea(Window* w, const RECT& oldClient) {
    UINT classStyle = w->cls ? w->cls->wc.style : 0;
    int oldW = Width(oldClient), oldH = Height(oldClient);
    int newW = Width(w->clientRect), newH = Height(w->clientRect);
    if (((classStyle & CS_HREDRAW) && oldW != newW) || ((classStyle & CS_VREDRAW) && oldH != newH)) {
        InvalidateRectIn(w, nullptr, true, Children::kByStyle);
        return;
    }
    Region* region = RegionOf(RECT{0, 0, newW, newH});
    Region* old = RegionOf(RECT{0, 0, oldW, oldH});
    RegionSubtract(region, old);
    InvalidateRegion(w, region, true, Children::kByStyle);
    RegionDestroy(region);
    RegionDestroy(old);
}

// A child that only moved keeps what it showed; the rest of its new place,
// and all of it when nothing could be kept, is painted anew.
void InvalidateMoved(Window* w, const RECT& oldWindow, UINT flags) {
    Region* kept = (flags & kSwpNoCopyBits) ? nullptr : CopyMovedBits(w, oldWindow);
    if (!kept) {
        InvalidateTree(w, true);
        return;
    }
    Region* rest = VisibleRegion(w, false);
    RegionSubtract(rest, kept);
    RegionDestroy(kept);
    // A tile of a scroll keeps all it showed: nothing is left to repaint.
    if (RegionIsEmpty(rest)) {
        RegionDestroy(rest);
        return;
    }
    cairo_rectangle_int_t inner;
    POINT client = ClientOriginInRoot(w);
    inner = {client.x, client.y, Width(w->clientRect), Height(w->clientRect)};
    Region* frame = RegionCopy(rest);
    RegionSubtractRectangle(frame, &inner);
    if (!RegionIsEmpty(frame)) w->ncDirty = true;
    RegionDestroy(frame);
    NoteUncovered(RootOf(w), rest);
    RegionTranslate(rest, -client.x, -client.y);
    InvalidateRegion(w, rest, true, Children::kAll);
    RegionDestroy(rest);
}

// Whether a child's rectangle lies wholly outside its parent's client area,
// where neither it nor anything inside it can show.
bool OutOfParent(const Window* w, const RECT& r) {
    RECT inside = ParentClient(w), common;
    return !IntersectRect(&common, &r, &inside);
}

void Repaint(Window* w, const RECT& oldWindow, const RECT& oldClient, bool wasVisible, UINT flags) {
    if (flags & SWP_NOREDRAW) return;
    // A tile of a long grid moved from one place out of view to another: it
    // showed nothing and shows nothing. Whatever moves it into view later
    // finds no pixels of it to keep and paints it whole.
    if (w->parent && OutOfParent(w, oldWindow) && OutOfParent(w, w->windowRect)) return;
    bool visible = (w->style & WS_VISIBLE) != 0;
    bool moved = oldClient.left != w->clientRect.left || oldClient.top != w->clientRect.top;
    bool sized = Width(oldClient) != Width(w->clientRect) || Height(oldClient) != Height(w->clientRect);
    bool outerChanged = !EqualRect(&oldWindow, &w->windowRect);
    bool reordered = !(flags & SWP_NOZORDER);
    if (wasVisible && (!visible || outerChanged)) UncoverInParent(w, oldWindow, visible);
    if (!visible) return;
    bool onlyMoved = wasVisible && w->parent && moved && !sized && !reordered && !(flags & SWP_FRAMECHANGED);
    if (onlyMoved) {
        InvalidateMoved(w, oldWindow, flags);
    } else if (!wasVisible || (w->parent && moved) || reordered) {
        InvalidateTree(w, true);
    } else if (sized || outerChanged || (flags & SWP_FRAMECHANGED)) {
        w->ncDirty = true;
        InvalidateNewArea(w, oldClient);
    }
}

}  // namespace

bool ApplyWindowPos(Window* w, WINDOWPOS pos) {
    HWND h = w->handle;
    if (pos.flags & SWP_NOMOVE) {
        pos.x = w->windowRect.left;
        pos.y = w->windowRect.top;
    }
    if (pos.flags & SWP_NOSIZE) {
        pos.cx = Width(w->windowRect);
        pos.cy = Height(w->windowRect);
    }
    pos.hwnd = h;
    SendMessageW(h, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    if (!(w = FromHandle(h))) return false;
    pos.cx = std::max(0, pos.cx);
    pos.cy = std::max(0, pos.cy);

    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    RECT oldWindow = w->windowRect, oldClient = w->clientRect;
    w->windowRect = RECT{pos.x, pos.y, pos.x + pos.cx, pos.y + pos.cy};
    bool sized = Width(oldWindow) != pos.cx || Height(oldWindow) != pos.cy;
    if (sized || (pos.flags & SWP_FRAMECHANGED)) {
        RECT client = w->windowRect;
        SendMessageW(h, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&client));
        if (!(w = FromHandle(h))) return false;
        w->clientRect = client;
    } else {
        int dx = w->windowRect.left - oldWindow.left, dy = w->windowRect.top - oldWindow.top;
        w->clientRect = RECT{oldClient.left + dx, oldClient.top + dy, oldClient.right + dx, oldClient.bottom + dy};
    }
    if (pos.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
    if (pos.flags & SWP_HIDEWINDOW) w->style &= ~WS_VISIBLE;
    if (!(pos.flags & SWP_NOZORDER)) Reorder(w, pos.hwndInsertAfter);
    if (Width(oldClient) == Width(w->clientRect) && Height(oldClient) == Height(w->clientRect))
        pos.flags |= kSwpNoClientSize;
    if (oldClient.left == w->clientRect.left && oldClient.top == w->clientRect.top) pos.flags |= kSwpNoClientMove;

    if (!w->parent) {
        if (w->showState == ShowState::kNormal) w->normalRect = w->windowRect;
        EnsureSurface(w);
    }
    Repaint(w, oldWindow, oldClient, wasVisible, pos.flags);
    if (!w->parent) {
        unsigned sync = 0;
        if (!EqualRect(&oldWindow, &w->windowRect) && w->showState != ShowState::kMinimized) sync |= kSyncGeometry;
        if (wasVisible != ((w->style & WS_VISIBLE) != 0)) sync |= kSyncVisibility;
        if (sync) SyncTop(w, sync);
    }
    SendMessageW(h, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
    return FromHandle(h) != nullptr;
}

void RecalcFrame(Window* w) {
    WINDOWPOS pos{w->handle, nullptr, 0, 0, 0, 0,
                  SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED};
    ApplyWindowPos(w, pos);
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    bool wasVisible = (w->style & WS_VISIBLE) != 0;
    WINDOWPOS pos{hwnd, insertAfter, x, y, cx, cy, flags & 0x07FF};
    if (!ApplyWindowPos(w, pos)) return TRUE;
    w = FromHandle(hwnd);
    if (w && !w->parent && !(flags & SWP_NOACTIVATE)) {
        bool nowVisible = (w->style & WS_VISIBLE) != 0;
        if (nowVisible && (flags & SWP_SHOWWINDOW || !(flags & SWP_NOZORDER))) Activate(w, WA_ACTIVE);
        if (wasVisible && !nowVisible && ActiveWindow() == w) ActivateOther(w);
    } else if (w && !w->parent && wasVisible && !(w->style & WS_VISIBLE) && ActiveWindow() == w) {
        ActivateOther(w);
    }
    return TRUE;
}
