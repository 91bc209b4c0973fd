// What the driver's two files share.
#pragma once

#include "platform/backend/headless/headless.h"
#include "platform/backend/headless/headless_backend.h"

namespace headless {

// The installed headless screen, installed first when there is none.
HeadlessBackend& ActiveScreen();
// The top-level window a window belongs to (itself for a top-level), or
// nullptr for an invalid handle.
HWND RootOf(HWND window);

}  // namespace headless
