// How the window manager keeps the backend informed about top-level windows.
#pragma once

#include "platform/backend/backend.h"
#include "platform/user/window.h"

namespace platform::user {

TopLevelState StateOf(const Window* top);
// Tells the backend what changed, unless the change came from the backend
// itself (the user resized the real window), which already shows it.
void SyncTop(Window* top, unsigned flags);
void CreateOnBackend(Window* top);
void DestroyOnBackend(Window* top);

// While alive, changes are not echoed back to the backend.
struct FromBackendScope {
    FromBackendScope();
    ~FromBackendScope();
    FromBackendScope(const FromBackendScope&) = delete;
    FromBackendScope& operator=(const FromBackendScope&) = delete;
};

}  // namespace platform::user
