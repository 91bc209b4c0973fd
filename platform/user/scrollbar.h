// The standard vertical scroll bar of a WS_VSCROLL window: its state, and the
// geometry of its parts.
//
// Geometry lives in small pure functions shared by painting, hit-testing and
// thumb dragging, so that what is drawn is what a click hits. The bar itself
// never moves its thumb except while the user drags it; the application sets
// the position with SetScrollInfo, as on Windows.
#pragma once

#include "platform/win32.h"

namespace platform::user {

constexpr int kScrollBarWidth = 17;  // SM_CXVSCROLL
constexpr int kArrowHeight = 17;     // SM_CYVSCROLL
constexpr int kMinThumb = 8;
constexpr int kDefaultThumb = 17;  // thumb length with no page set

struct ScrollState {
    int min = 0;
    int max = 100;
    UINT page = 0;
    int pos = 0;
    int trackPos = 0;
    bool shown = false;     // the bar occupies its 17 pixels; with nothing to scroll it is disabled
    bool tracking = false;  // the thumb is being dragged (trackPos valid)
};

enum class ScrollPart { kNone, kUpArrow, kDownArrow, kPageUp, kPageDown, kThumb };

struct ScrollGeometry {
    RECT bar{};
    RECT upArrow{};
    RECT downArrow{};
    RECT shaft{};  // between the arrows
    RECT thumb{};  // empty when there is no thumb
    bool hasThumb = false;
};

// The largest position SetScrollInfo accepts: nMax - nPage + 1 once a page is set.
int MaxScrollPos(const ScrollState& s);
// Applies Windows' clamping: page within 0..range, position within min..max pos.
void ClampScrollState(ScrollState& s);
// True when there is something to scroll: the page does not cover the range.
bool ScrollBarNeeded(const ScrollState& s);

int ThumbLength(const ScrollState& s, int shaftLength);
// The thumb's offset from the top of the shaft for a position.
int ThumbOffsetForPos(const ScrollState& s, int shaftLength, int thumbLength, int pos);
// The position for a thumb offset, rounded as Windows computes it during a drag.
int PosForThumbOffset(const ScrollState& s, int shaftLength, int thumbLength, int offset);

// Parts of a bar occupying `bar`; thumbOffset < 0 places the thumb from s.pos,
// otherwise at that offset into the shaft (during a drag).
ScrollGeometry ScrollBarGeometry(const RECT& bar, const ScrollState& s, int thumbOffset = -1);
ScrollPart ScrollPartAt(const ScrollGeometry& g, POINT p);

}  // namespace platform::user
