// Finding the popup a disabled window is waiting for; see sdl_popups.h.
#include "platform/backend/sdl/sdl_popups.h"

namespace platform::sdl {

namespace {

// The search goes down one level of ownership per step; `depth` stops it on a
// cycle, which the window manager never makes but a stale record could.
SdlWindow* EnabledPopupOf(const SdlWindows& windows, HWND owner, size_t depth) {
    if (depth > windows.size()) return nullptr;
    SdlWindow* waiting = nullptr;
    for (const auto& [hwnd, window] : windows) {
        if (window->owner != owner || !window->visible || hwnd == owner) continue;
        if (window->enabled) return window.get();
        if (waiting == nullptr) waiting = EnabledPopupOf(windows, hwnd, depth + 1);
    }
    return waiting;
}

}  // namespace

SdlWindow* PopupToBringForward(const SdlWindows& windows, HWND clicked) {
    auto found = windows.find(clicked);
    if (found == windows.end() || found->second->enabled) return nullptr;
    return EnabledPopupOf(windows, clicked, 0);
}

}  // namespace platform::sdl
