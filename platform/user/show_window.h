// Showing windows: what the window manager's reset needs of it
// (show_window.cpp).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// The next SW_SHOWDEFAULT uses the start-up information again.
void ResetShowDefault();

}  // namespace platform::user
