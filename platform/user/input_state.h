// The keyboard and mouse-button state: the asynchronous state (as the devices
// are now) and the synchronous one (as of the last input message retrieved),
// which is what GetKeyState reports, so that a handler sees Ctrl held for the
// key press it is handling even when the script released it long ago.
#pragma once

#include "platform/win32.h"

namespace platform::user {

void ApplySyncKey(int vk, bool down);
void ApplyAsyncKey(int vk, bool down);
bool AsyncKeyDown(int vk);
// MK_ flags for a mouse message from the asynchronous state.
WPARAM MouseKeyFlags();
POINT CursorPos();  // screen coordinates
void SetCursorPosInternal(POINT screen);
void ResetInputState();

}  // namespace platform::user
