// The Windows 10 (96 DPI) frame metrics: how much of a window's rectangle its
// frame, caption and client edge take, from one table.
#pragma once

#include "platform/win32.h"

namespace platform::user {

// Insets of the client area inside the window rectangle, before any scroll
// bar: left, top, right, bottom. A WS_OVERLAPPEDWINDOW is 8/31/8/8, a captioned
// frame that cannot be sized 7/30/7/7, a client edge adds 2 on each side.
RECT FrameInsets(DWORD style, DWORD exStyle);

// The client rectangle for a window rectangle, scroll bar included.
RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle, bool vscrollShown);

}  // namespace platform::user
