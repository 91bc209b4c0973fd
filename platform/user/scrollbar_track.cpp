// The scroll bar's mouse tracking: a press on an arrow, the track or the thumb
// runs a small message loop until the button is released, as Windows does.
//
// Arrows send SB_LINEUP/SB_LINEDOWN and the track SB_PAGEUP/SB_PAGEDOWN, again
// after 400 ms and then every 50 ms while held (the track only until the thumb
// reaches the pointer); dragging the thumb sends SB_THUMBTRACK with the
// position under it, SB_THUMBPOSITION on release; every press ends with
// SB_ENDSCROLL. The bar never moves its thumb by itself except while dragged:
// the window answers with SetScrollInfo.
#include "platform/user/scrollbar_track.h"

#include <algorithm>

#include "platform/user/nonclient.h"

namespace platform::user {
namespace {

constexpr UINT kFirstRepeatMs = 400;
constexpr UINT kRepeatMs = 50;

struct Tracking {
    HWND hwnd = nullptr;
    ScrollPart part = ScrollPart::kNone;
    bool over = true;
    POINT pointer{};       // window coordinates
    int grab = 0;          // pointer offset into the thumb when the drag began
    int thumbOffset = -1;  // the dragged thumb's offset into the shaft
    UINT_PTR timer = 0;
    bool firstRepeat = true;
};

Tracking* g_tracking = nullptr;

WPARAM CodeFor(ScrollPart part) {
    switch (part) {
    case ScrollPart::kUpArrow: return SB_LINEUP;
    case ScrollPart::kDownArrow: return SB_LINEDOWN;
    case ScrollPart::kPageUp: return SB_PAGEUP;
    case ScrollPart::kPageDown: return SB_PAGEDOWN;
    default: return SB_ENDSCROLL;
    }
}

POINT ScreenToWindow(const Window* w, POINT screen) {
    POINT origin{0, 0};
    ClientToScreen(w->handle, &origin);
    return POINT{screen.x - origin.x + (w->clientRect.left - w->windowRect.left),
                 screen.y - origin.y + (w->clientRect.top - w->windowRect.top)};
}

POINT ClientToWindow(const Window* w, LPARAM lParam) {
    return POINT{GET_X_LPARAM(lParam) + (w->clientRect.left - w->windowRect.left),
                 GET_Y_LPARAM(lParam) + (w->clientRect.top - w->windowRect.top)};
}

ScrollGeometry GeometryNow(const Window* w) { return ScrollBarGeometry(ScrollBarRect(w), w->vscroll); }

void Send(HWND h, WPARAM code) { SendMessageW(h, WM_VSCROLL, code, 0); }

void DragThumb(Window* w, Tracking& t) {
    ScrollGeometry g = GeometryNow(w);
    int shaft = Height(g.shaft);
    int thumb = ThumbLength(w->vscroll, shaft);
    int offset = std::clamp(int(t.pointer.y - t.grab - g.shaft.top), 0, std::max(0, shaft - thumb));
    int pos = PosForThumbOffset(w->vscroll, shaft, thumb, offset);
    bool moved = offset != t.thumbOffset;
    t.thumbOffset = offset;
    if (pos != w->vscroll.trackPos) {
        w->vscroll.trackPos = pos;
        Send(w->handle, MAKEWPARAM(SB_THUMBTRACK, pos & 0xFFFF));
        if (!(w = FromHandle(t.hwnd))) return;
    }
    if (moved) RedrawScrollBar(w);
}

void PointerMoved(Window* w, Tracking& t, POINT p) {
    t.pointer = p;
    if (t.part == ScrollPart::kThumb) {
        DragThumb(w, t);
        return;
    }
    bool over = ScrollPartAt(GeometryNow(w), p) == t.part;
    if (over == t.over) return;
    t.over = over;
    RedrawScrollBar(w);
}

void Repeat(Window* w, Tracking& t) {
    if (t.firstRepeat) {
        t.firstRepeat = false;
        SetTimer(nullptr, t.timer, kRepeatMs, nullptr);
    }
    // The track repeats only until the thumb has come under the pointer.
    bool over = ScrollPartAt(GeometryNow(w), t.pointer) == t.part;
    if (over != t.over) {
        t.over = over;
        RedrawScrollBar(w);
    }
    if (over) Send(t.hwnd, CodeFor(t.part));
}

bool Begin(Window* w, Tracking& t, POINT p) {
    ScrollGeometry g = GeometryNow(w);
    t.part = ScrollPartAt(g, p);
    if (t.part == ScrollPart::kNone || !ScrollBarNeeded(w->vscroll)) return false;
    t.hwnd = w->handle;
    t.pointer = p;
    if (t.part == ScrollPart::kThumb) {
        t.grab = p.y - g.thumb.top;
        t.thumbOffset = g.thumb.top - g.shaft.top;
        w->vscroll.tracking = true;
        w->vscroll.trackPos = w->vscroll.pos;
    }
    return true;
}

void Finish(Tracking& t) {
    if (t.timer) KillTimer(nullptr, t.timer);
    Window* w = FromHandle(t.hwnd);
    g_tracking = nullptr;
    if (!w) return;
    if (GetCapture() == t.hwnd) ReleaseCapture();
    if (!(w = FromHandle(t.hwnd))) return;
    bool thumb = t.part == ScrollPart::kThumb;
    int trackPos = w->vscroll.trackPos;
    w->vscroll.tracking = false;
    RedrawScrollBar(w);
    if (thumb) Send(t.hwnd, MAKEWPARAM(SB_THUMBPOSITION, trackPos & 0xFFFF));
    if (FromHandle(t.hwnd)) Send(t.hwnd, SB_ENDSCROLL);
}

// Takes the loop's messages: true when the message belonged to the tracking.
bool Consume(Tracking& t, const MSG& msg, bool* released) {
    if (msg.message == WM_TIMER && !msg.hwnd && msg.wParam == t.timer) {
        if (Window* w = FromHandle(t.hwnd)) Repeat(w, t);
        return true;
    }
    if (msg.hwnd != t.hwnd || msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST) return false;
    Window* w = FromHandle(t.hwnd);
    if (!w) return true;
    if (msg.message == WM_MOUSEMOVE) PointerMoved(w, t, ClientToWindow(w, msg.lParam));
    if (msg.message == WM_LBUTTONUP) *released = true;
    return true;
}

}  // namespace

ScrollPress CurrentScrollPress(const Window* w) {
    if (!g_tracking || g_tracking->hwnd != w->handle) return ScrollPress{};
    return ScrollPress{g_tracking->part, g_tracking->over,
                       g_tracking->part == ScrollPart::kThumb ? g_tracking->thumbOffset : -1};
}

void TrackScrollBar(Window* w, POINT screen) {
    if (g_tracking) return;
    Tracking t;
    if (!Begin(w, t, ScreenToWindow(w, screen))) return;
    g_tracking = &t;
    HWND h = t.hwnd;
    SetCapture(h);
    if ((w = FromHandle(h))) RedrawScrollBar(w);
    if (t.part != ScrollPart::kThumb) {
        Send(h, CodeFor(t.part));
        t.timer = SetTimer(nullptr, 0, kFirstRepeatMs, nullptr);
    }
    bool released = false;
    MSG msg;
    while (!released && FromHandle(h) && GetCapture() == h) {
        BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got <= 0) {
            // The loop that called us must see the quit too.
            if (got == 0) PostQuitMessage(int(msg.wParam));
            break;
        }
        if (Consume(t, msg, &released)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    Finish(t);
}

}  // namespace platform::user
