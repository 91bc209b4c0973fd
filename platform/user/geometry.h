// The size limits of a top-level window and the window under a point
// (geometry.cpp).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// WM_GETMINMAXINFO with the defaults filled in; the result is kept in limits.
MINMAXINFO QueryMinMax(Window* top);
// The deepest visible, enabled window under a screen point inside w.
Window* ChildFromScreenPoint(Window* w, POINT screen);

}  // namespace platform::user
