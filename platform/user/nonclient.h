// The non-client parts the layer draws inside a child window's rectangle (the
// client edge and the vertical scroll bar) and hit-testing them
// (nonclient.cpp); the scroll bar's mouse tracking is in scrollbar_track.h.
#pragma once

#include "platform/user/scrollbar.h"
#include "platform/user/window.h"

namespace platform::user {

// Hit-test codes (WM_NCHITTEST's values) and the non-client mouse messages.
constexpr WPARAM kHitNowhere = 0;
constexpr WPARAM kHitClient = 1;
constexpr WPARAM kHitVScroll = 7;
constexpr WPARAM kHitBorder = 18;
constexpr UINT kNcMouseMove = 0x00A0;
constexpr UINT kNcLButtonDown = 0x00A1;
constexpr UINT kNcLButtonUp = 0x00A2;
constexpr UINT kNcLButtonDblClk = 0x00A3;

// The scroll bar's rectangle in window coordinates (origin at the window's
// top-left corner); empty when the bar is not shown.
RECT ScrollBarRect(const Window* w);
// What lies under a point given in screen coordinates.
WPARAM HitTest(const Window* w, POINT screen);

void DrawNonClient(Window* w);
// Redraws only the scroll bar, now (after SetScrollInfo, during tracking).
void RedrawScrollBar(Window* w);
// The same after SetScrollInfo changed the bar from `before`: when only the
// position changed, only the rows the thumb left and entered are drawn.
void RedrawScrollBarAfter(Window* w, const ScrollState& before);

}  // namespace platform::user
