// DrawEdge: the classic 3-D borders of buttons, edits and scroll bars.
//
// An edge is up to two one-pixel rings, the outer one first. Each ring paints
// its top and left sides in the colour facing the light and then its bottom and
// right sides in the colour facing away, so the far corners (top-right,
// bottom-left) take the shadow colour, as on Windows.
#include "platform/gdi/raster.h"

namespace platform::gdi {
namespace {

struct RingColours {
    COLORREF topLeft;
    COLORREF bottomRight;
};

COLORREF Sys(int index) { return GetSysColor(index); }

RingColours OuterColours(UINT edge, UINT flags) {
    if (flags & BF_MONO) return {Sys(COLOR_WINDOWFRAME), Sys(COLOR_WINDOWFRAME)};
    if (flags & BF_FLAT) return {Sys(COLOR_BTNSHADOW), Sys(COLOR_BTNSHADOW)};
    bool soft = flags & BF_SOFT;
    if (edge & BDR_RAISEDOUTER) return {Sys(soft ? COLOR_BTNHIGHLIGHT : COLOR_3DLIGHT), Sys(COLOR_3DDKSHADOW)};
    return {Sys(soft ? COLOR_3DDKSHADOW : COLOR_BTNSHADOW), Sys(COLOR_BTNHIGHLIGHT)};
}

RingColours InnerColours(UINT edge, UINT flags) {
    if (flags & BF_FLAT) return {Sys(COLOR_BTNFACE), Sys(COLOR_BTNFACE)};
    if (flags & BF_MONO) return {Sys(COLOR_WINDOW), Sys(COLOR_WINDOW)};
    bool soft = flags & BF_SOFT;
    if (edge & BDR_RAISEDINNER) return {Sys(soft ? COLOR_3DLIGHT : COLOR_BTNHIGHLIGHT), Sys(COLOR_BTNSHADOW)};
    return {Sys(soft ? COLOR_BTNSHADOW : COLOR_3DDKSHADOW), Sys(COLOR_3DLIGHT)};
}

// Paints one ring on the sides named in flags and moves those sides inwards.
void Ring(PixelWriter& writer, RECT& r, RingColours colours, UINT flags) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (flags & BF_TOP) writer.Rect(r.left, r.top, r.right, r.top + 1, colours.topLeft);
    if (flags & BF_LEFT) writer.Rect(r.left, r.top, r.left + 1, r.bottom, colours.topLeft);
    if (flags & BF_BOTTOM) writer.Rect(r.left, r.bottom - 1, r.right, r.bottom, colours.bottomRight);
    if (flags & BF_RIGHT) writer.Rect(r.right - 1, r.top, r.right, r.bottom, colours.bottomRight);
    if (flags & BF_TOP) ++r.top;
    if (flags & BF_LEFT) ++r.left;
    if (flags & BF_BOTTOM) --r.bottom;
    if (flags & BF_RIGHT) --r.right;
}

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

BOOL WINAPI DrawEdge(HDC hdc, LPRECT rect, UINT edge, UINT flags) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !rect) return FALSE;
    RECT inner = *rect;
    {
        PixelWriter writer(*dc);
        if (edge & BDR_OUTER) Ring(writer, inner, OuterColours(edge, flags), flags);
        if (edge & BDR_INNER) Ring(writer, inner, InnerColours(edge, flags), flags);
        if (flags & BF_MIDDLE) {
            bool window = (flags & BF_MONO) && !(flags & BF_FLAT);
            writer.Rect(inner.left, inner.top, inner.right, inner.bottom,
                        GetSysColor(window ? COLOR_WINDOW : COLOR_BTNFACE));
        }
    }
    if (flags & BF_ADJUST) *rect = inner;
    return TRUE;
}
