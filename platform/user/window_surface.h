// The top-level windows' client images and handing their changes to the
// backend.
//
// Every top-level window owns one image of its client area (its children paint
// into it at their place). Painting marks what it changed; the changes are
// presented to the backend once the queue has nothing more to do, so a screen
// never shows a half-painted window.
#pragma once

#include <cairo.h>

#include "platform/user/window.h"

namespace platform::user {

// The top-level's image: made at creation, resized keeping its pixels.
void EnsureSurface(Window* top);
// Records a changed area (top-level client coordinates) to present.
void MarkChanged(Window* top, const Region* area);
void MarkChangedRect(Window* top, const RECT& area);
// Hands every changed area to the backend.
void PresentAll();
void PresentWindow(Window* top);

}  // namespace platform::user
