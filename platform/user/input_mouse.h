// Mouse input (input_mouse.cpp): the backend's moves, presses and wheel turns
// become queued input, and queued input becomes a message for the window
// under the pointer or the capture when it is taken from the queue.
#pragma once

#include "platform/user/message_queue.h"

namespace platform::user {

// The window and message for queued mouse input; false drops it.
bool ResolveMouse(const RawInput& input, DWORD time, MSG* out);
bool ResolveWheel(const RawInput& input, MSG* out);
// Forgets the last press, so the next one is never a double click.
void ResetMouseState();

}  // namespace platform::user
