// Which window answers a click on a disabled top-level window.
//
// A window is disabled while a modal popup it owns (a dialog, a message box)
// waits for an answer. Windows then draws the user's eye to that popup; on a
// desktop the equivalent is to bring it to the front, since the desktop's
// window manager may have just raised and focused the disabled owner.
#pragma once

#include <map>
#include <memory>

#include "platform/backend/sdl/sdl_window.h"

namespace platform::sdl {

using SdlWindows = std::map<HWND, std::unique_ptr<SdlWindow>>;

// The enabled, visible popup that `clicked` owns, directly or through owned
// popups that are disabled in turn (a message box over a dialog over the main
// window); nullptr when `clicked` is enabled or owns none.
SdlWindow* PopupToBringForward(const SdlWindows& windows, HWND clicked);

}  // namespace platform::sdl
