// SetScrollInfo, GetScrollInfo, SetScrollPos and GetScrollPos for the
// standard vertical bar of a window.
//
// The bar is shown while there is something to scroll (the page does not
// cover the range) and removed otherwise, or shown disabled with
// SIF_DISABLENOSCROLL; either change gives the client area 17 pixels more or
// less, with WM_SIZE. Only SB_VERT has a bar here: the program scrolls
// vertically only.
#include "platform/user/nonclient.h"
#include "platform/user/window_pos.h"

namespace platform::user {
namespace {

// Shows or removes the bar, with the frame change and WM_SIZE it causes.
void SetShown(Window* w, bool shown) {
    if (w->vscroll.shown == shown) return;
    w->vscroll.shown = shown;
    if (shown) {
        w->style |= WS_VSCROLL;
    } else {
        w->style &= ~WS_VSCROLL;
    }
    RecalcFrame(w);
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

int WINAPI SetScrollInfo(HWND hwnd, int bar, LPCSCROLLINFO info, BOOL redraw) {
    Window* w = FromHandle(hwnd);
    if (!w || !info || bar != SB_VERT) return 0;
    ScrollState& s = w->vscroll;
    const ScrollState before = s;
    if (info->fMask & SIF_RANGE) {
        s.min = info->nMin;
        s.max = info->nMax;
    }
    if (info->fMask & SIF_PAGE) s.page = info->nPage;
    if (info->fMask & SIF_POS) s.pos = info->nPos;
    ClampScrollState(s);
    int pos = s.pos;
    if (info->fMask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL)) {
        // A bar already shown stays, disabled, when the flag asks for it.
        bool keep = (info->fMask & SIF_DISABLENOSCROLL) && s.shown;
        SetShown(w, ScrollBarNeeded(s) || keep);
        if (!(w = FromHandle(hwnd))) return pos;
    }
    // The bar as it is already shows these values: a layout that sets them
    // again on every pass redraws nothing.
    const ScrollState& now = w->vscroll;
    bool changed = now.min != before.min || now.max != before.max || now.page != before.page ||
                   now.pos != before.pos || now.shown != before.shown;
    if (redraw && changed) RedrawScrollBarAfter(w, before);
    return pos;
}

BOOL WINAPI GetScrollInfo(HWND hwnd, int bar, LPSCROLLINFO info) {
    Window* w = FromHandle(hwnd);
    if (!w || !info || bar != SB_VERT) return FALSE;
    const ScrollState& s = w->vscroll;
    if (info->fMask & SIF_RANGE) {
        info->nMin = s.min;
        info->nMax = s.max;
    }
    if (info->fMask & SIF_PAGE) info->nPage = s.page;
    if (info->fMask & SIF_POS) info->nPos = s.pos;
    if (info->fMask & SIF_TRACKPOS) info->nTrackPos = s.tracking ? s.trackPos : s.pos;
    return TRUE;
}

int WINAPI SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw) {
    Window* w = FromHandle(hwnd);
    if (!w || bar != SB_VERT) return 0;
    int previous = w->vscroll.pos;
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, pos, 0};
    SetScrollInfo(hwnd, bar, &info, redraw);
    return previous;
}

int WINAPI GetScrollPos(HWND hwnd, int bar) {
    Window* w = FromHandle(hwnd);
    return w && bar == SB_VERT ? w->vscroll.pos : 0;
}
