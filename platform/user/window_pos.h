// SetWindowPos proper, shared by every call that moves, sizes, shows or
// reorders a window (window_pos.cpp).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// Flags SetWindowPos adds to WM_WINDOWPOSCHANGED when the client area kept its
// size or place, so that DefWindowProcW sends WM_SIZE and WM_MOVE only for a
// real change (the values Windows uses).
constexpr UINT kSwpNoClientSize = 0x0800;
constexpr UINT kSwpNoClientMove = 0x1000;

// SetWindowPos proper: WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, the change, the
// repainting it causes, WM_WINDOWPOSCHANGED. False when the window died.
bool ApplyWindowPos(Window* w, WINDOWPOS pos);
// Recomputes the client area after a frame change (the scroll bar came or went).
void RecalcFrame(Window* w);

}  // namespace platform::user
