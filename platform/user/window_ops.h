// Operations the window manager's parts share: positioning, showing,
// activation, focus and capture.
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
// WM_GETMINMAXINFO with the defaults filled in; the result is kept in limits.
MINMAXINFO QueryMinMax(Window* top);
// The deepest visible, enabled window under a screen point inside w.
Window* ChildFromScreenPoint(Window* w, POINT screen);

void Activate(Window* top, WORD how);
// Activates the owner or the next top-level window when `leaving` stops being
// active (hidden, minimised, destroyed); none when there is no candidate.
void ActivateOther(Window* leaving);
// The user switched to another application: nothing is active, but the focus
// is remembered and comes back when the window is activated again.
void DeactivateApplication();
void ReactivateApplication(Window* top);
Window* ActiveWindow();
Window* FocusWindow();
Window* CaptureWindow();
// True while SetFocus activates a window for a window inside it, so that the
// default activation does not move the focus first.
bool FocusPendingWithin(const Window* top);

// Forgets the window in focus, capture and activation state during destruction.
void ForgetInFocusState(Window* w);

// The next SW_SHOWDEFAULT uses the start-up information again.
void ResetShowDefault();

}  // namespace platform::user
