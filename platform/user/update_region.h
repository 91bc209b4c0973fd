// Update regions, visible regions and device contexts for windows.
//
// Every top-level window owns one image of its client area; its children paint
// into the same image at their place. A window's update region is kept in its
// own client coordinates; visible regions and DC clips are in the top-level's
// client coordinates, which are the image's.
#pragma once

#include <cairo.h>

#include "platform/user/window.h"

namespace platform::user {

// Which children an invalidation reaches: those the region covers when the
// window lacks WS_CLIPCHILDREN (Windows' rule), all covered ones, or none.
enum class Children { kByStyle, kAll, kNone };

// The bounding box of a region; empty for none or an empty one.
RECT Extents(const Region* region);
// The same rectangle as Cairo's (an inverted one empty).
cairo_rectangle_int_t ToCairo(const RECT& r);
RECT Offset(RECT r, POINT by);

// Adds a region (client coordinates of w) to the window's update region, cut
// to what is visible, and passes it on to the children it covers.
void InvalidateRegion(Window* w, const Region* region, bool erase, Children children);
void InvalidateRectIn(Window* w, const RECT* rect, bool erase, Children children);
// The whole window and every descendant, client and non-client.
void InvalidateTree(Window* w, bool erase);

// The visible part of a window in its top-level's client coordinates: its
// client area or its whole window rectangle, cut by every ancestor's client
// area, by covering siblings where WS_CLIPSIBLINGS asks, and (client only) by
// its own children where WS_CLIPCHILDREN asks. The caller destroys it.
// `within` (top-level client coordinates) limits it to what the caller asks
// about, so that only the children there are cut out.
Region* VisibleRegion(const Window* w, bool client, const RECT* within = nullptr);

// The next window with something to paint, parents before children; windows
// whose only need is their non-client part are painted on the way.
HWND NextWindowToPaint(HWND filter);
// Paints a window (and with children its descendants) now, as UpdateWindow.
void UpdateNow(Window* w, bool children);
// Sends WM_NCPAINT when the window's client edge or scroll bar need drawing.
void PaintNonClientIfDirty(Window* w);

// A DC on the window's client area (client) or whole rectangle, clipped to its
// visible part and, if given, to `limit` (client or window coordinates).
HDC MakeWindowDC(const Window* w, bool client, const Region* limit);

}  // namespace platform::user
