// Activation, focus and capture (focus.cpp).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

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

}  // namespace platform::user
