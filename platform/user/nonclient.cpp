// Drawing and hit-testing a child window's non-client parts: the 2-pixel
// sunken client edge and the classic vertical scroll bar.
//
// The scroll bar is drawn in the classic look: BTNFACE arrow buttons with a
// raised edge and a black triangle (a flat shadow frame while pressed), a
// raised thumb, and the track as a 50% checkerboard, darker where pressed.
#include "platform/user/nonclient.h"

#include <algorithm>
#include <cstdlib>

#include "platform/gdi/surface_dc.h"
#include "platform/user/scrollbar_track.h"
#include "platform/user/update_region.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

RECT ToWindowCoords(const Window* w, const RECT& r) {
    return RECT{r.left - w->windowRect.left, r.top - w->windowRect.top, r.right - w->windowRect.left,
                r.bottom - w->windowRect.top};
}

void Fill(HDC hdc, const RECT& r, int colour) { FillRect(hdc, &r, GetSysColorBrush(colour)); }

// A triangle of 4 rows, 7 pixels wide at its base, centred in the button.
void DrawArrowGlyph(HDC hdc, const RECT& button, bool up, int colour, int shift) {
    int cx = (button.left + button.right) / 2 + shift;
    int cy = (button.top + button.bottom) / 2 + shift;
    int rows = std::min(4, std::max(1, (Height(button) - 4) / 3));
    for (int i = 0; i < rows; ++i) {
        int half = up ? i : rows - 1 - i;
        int y = cy - rows / 2 + i;
        RECT row{cx - half, y, cx + half + 1, y + 1};
        Fill(hdc, row, colour);
    }
}

void DrawArrowButton(HDC hdc, const RECT& r, bool up, bool pressed, bool disabled) {
    if (Height(r) <= 0) return;
    Fill(hdc, r, COLOR_BTNFACE);
    if (pressed) {
        FrameRect(hdc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
    } else {
        RECT edge = r;
        DrawEdge(hdc, &edge, EDGE_RAISED, BF_RECT);
    }
    int shift = pressed ? 1 : 0;
    if (disabled) {
        // Embossed grey: a highlight shadow under the shadow-coloured glyph.
        DrawArrowGlyph(hdc, r, up, COLOR_BTNHIGHLIGHT, 1);
        DrawArrowGlyph(hdc, r, up, COLOR_BTNSHADOW, 0);
    } else {
        DrawArrowGlyph(hdc, r, up, COLOR_BTNTEXT, shift);
    }
}

void DrawTrack(HDC hdc, const RECT& r, bool pressed) {
    if (Height(r) <= 0) return;
    if (pressed) {
        platform::gdi::FillDither(hdc, &r, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_BTNSHADOW));
    } else {
        platform::gdi::FillDither(hdc, &r, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNFACE));
    }
}

bool Meets(const RECT& part, const Region* rows) {
    if (!rows) return true;
    cairo_rectangle_int_t r = ToCairo(part);
    return RegionOverlapsRectangle(rows, &r);
}

// The whole bar, or (with `rows`, window coordinates, to which the DC's clip
// already keeps) only the parts that reach into them.
void DrawScrollBarInto(HDC hdc, const Window* w, const Region* rows = nullptr) {
    RECT bar = ScrollBarRect(w);
    if (Height(bar) <= 0) return;
    ScrollPress press = CurrentScrollPress(w);
    ScrollGeometry g = ScrollBarGeometry(bar, w->vscroll, press.thumbOffset);
    bool disabled = !ScrollBarNeeded(w->vscroll);
    auto pressed = [&](ScrollPart part) { return press.part == part && press.over; };
    if (Meets(g.upArrow, rows)) DrawArrowButton(hdc, g.upArrow, true, pressed(ScrollPart::kUpArrow), disabled);
    if (Meets(g.downArrow, rows)) DrawArrowButton(hdc, g.downArrow, false, pressed(ScrollPart::kDownArrow), disabled);
    if (!g.hasThumb) {
        DrawTrack(hdc, g.shaft, false);
        return;
    }
    DrawTrack(hdc, RECT{g.shaft.left, g.shaft.top, g.shaft.right, g.thumb.top}, pressed(ScrollPart::kPageUp));
    DrawTrack(hdc, RECT{g.shaft.left, g.thumb.bottom, g.shaft.right, g.shaft.bottom}, pressed(ScrollPart::kPageDown));
    Fill(hdc, g.thumb, COLOR_BTNFACE);
    RECT thumbEdge = g.thumb;
    DrawEdge(hdc, &thumbEdge, EDGE_RAISED, BF_RECT);
}

// Non-client drawing changes only what lies outside the client area: a
// scroll bar redrawn during a scroll does not make the moved client pixels
// go to the screen again. `only` (window coordinates) narrows it further.
void MarkNonClientChanged(Window* w, const Region* only = nullptr) {
    Region* visible = VisibleRegion(w, false);
    POINT origin = ClientOriginInRoot(w);
    cairo_rectangle_int_t client{origin.x, origin.y, Width(w->clientRect), Height(w->clientRect)};
    RegionSubtractRectangle(visible, &client);
    if (only) {
        POINT corner = WindowOriginInRoot(w);
        Region* moved = RegionCopy(only);
        RegionTranslate(moved, corner.x, corner.y);
        RegionIntersect(visible, moved);
        RegionDestroy(moved);
    }
    MarkChanged(RootOf(w), visible);
    RegionDestroy(visible);
}

// The rows of a bar that look different once its thumb moved from `was` to
// `is`: around the two top edges and around the two bottom edges. Between
// its edges every row of a thumb is the same, and the track's checkerboard
// follows the surface, so what is drawn again there matches the rest.
Region* ThumbMoveRows(const RECT& bar, const RECT& was, const RECT& is) {
    constexpr int kEdge = 2;  // a raised edge is two pixels wide
    cairo_rectangle_int_t tops{bar.left, std::min(was.top, is.top), Width(bar),
                               std::abs(int(was.top - is.top)) + kEdge};
    int lower = std::min(was.bottom, is.bottom) - kEdge, upper = std::max(was.bottom, is.bottom);
    cairo_rectangle_int_t bottoms{bar.left, lower, Width(bar), upper - lower};
    Region* rows = RegionCreateRectangle(&tops);
    RegionUnionRectangle(rows, &bottoms);
    return rows;
}

}  // namespace

RECT ScrollBarRect(const Window* w) {
    if (!w->vscroll.shown || !w->parent) return RECT{0, 0, 0, 0};
    RECT bar{w->clientRect.right, w->clientRect.top, w->clientRect.right + kScrollBarWidth, w->clientRect.bottom};
    // A window too narrow for its bar keeps what fits.
    RECT inner = w->windowRect;
    if (w->exStyle & WS_EX_CLIENTEDGE) InflateRect(&inner, -2, -2);
    bar.right = std::min(bar.right, inner.right);
    if (bar.right < bar.left) bar.right = bar.left;
    return ToWindowCoords(w, bar);
}

WPARAM HitTest(const Window* w, POINT screen) {
    POINT origin{0, 0};
    ClientToScreen(w->handle, &origin);
    POINT inClient{screen.x - origin.x, screen.y - origin.y};
    if (inClient.x >= 0 && inClient.y >= 0 && inClient.x < Width(w->clientRect) && inClient.y < Height(w->clientRect))
        return kHitClient;
    if (!w->parent) return kHitBorder;
    POINT inWindow{inClient.x + (w->clientRect.left - w->windowRect.left),
                   inClient.y + (w->clientRect.top - w->windowRect.top)};
    RECT bar = ScrollBarRect(w);
    if (PtInRect(&bar, inWindow)) return kHitVScroll;
    RECT whole{0, 0, Width(w->windowRect), Height(w->windowRect)};
    return PtInRect(&whole, inWindow) ? kHitBorder : kHitNowhere;
}

void DrawNonClient(Window* w) {
    if (!w->parent) return;
    HDC hdc = MakeWindowDC(w, false, nullptr);
    if (!hdc) return;
    if (w->exStyle & WS_EX_CLIENTEDGE) {
        RECT edge{0, 0, Width(w->windowRect), Height(w->windowRect)};
        DrawEdge(hdc, &edge, EDGE_SUNKEN, BF_RECT);
    }
    DrawScrollBarInto(hdc, w);
    platform::gdi::DeleteSurfaceDC(hdc);
    MarkNonClientChanged(w);
}

void RedrawScrollBar(Window* w) {
    if (!w->parent || !w->vscroll.shown || !IsVisibleChain(w)) return;
    HDC hdc = MakeWindowDC(w, false, nullptr);
    if (!hdc) return;
    DrawScrollBarInto(hdc, w);
    platform::gdi::DeleteSurfaceDC(hdc);
    MarkNonClientChanged(w);
}

void RedrawScrollBarAfter(Window* w, const ScrollState& before) {
    const ScrollState& now = w->vscroll;
    bool onlyMoved = now.min == before.min && now.max == before.max && now.page == before.page &&
                     now.shown == before.shown && now.tracking == before.tracking;
    RECT bar = ScrollBarRect(w);
    int offset = CurrentScrollPress(w).thumbOffset;
    ScrollGeometry was = ScrollBarGeometry(bar, before, offset), is = ScrollBarGeometry(bar, now, offset);
    // A frame waiting for its WM_NCPAINT may not show the old thumb at all.
    if (!onlyMoved || w->ncDirty || !was.hasThumb || !is.hasThumb || !w->parent || !IsVisibleChain(w)) {
        RedrawScrollBar(w);
        return;
    }
    Region* rows = ThumbMoveRows(bar, was.thumb, is.thumb);
    HDC hdc = MakeWindowDC(w, false, rows);
    if (hdc) {
        DrawScrollBarInto(hdc, w, rows);
        platform::gdi::DeleteSurfaceDC(hdc);
        MarkNonClientChanged(w, rows);
    }
    RegionDestroy(rows);
}

}  // namespace platform::user
