// The scroll bar's mouse tracking (scrollbar_track.cpp): the loop a press on
// the bar runs, and what it is pressing, for drawing.
#pragma once

#include "platform/user/scrollbar.h"
#include "platform/user/window.h"

namespace platform::user {

// Runs the scroll bar's tracking loop for a press at a screen point; returns
// when the button is released (or the window goes away).
void TrackScrollBar(Window* w, POINT screen);

// The part being pressed and whether the pointer is over it, for drawing.
struct ScrollPress {
    ScrollPart part = ScrollPart::kNone;
    bool over = false;
    int thumbOffset = -1;  // during a drag, the thumb's offset into the shaft
};
ScrollPress CurrentScrollPress(const Window* w);

}  // namespace platform::user
