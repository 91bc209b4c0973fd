// Keyboard and text input (input_keys.cpp): keys and characters go to the
// window in focus when they are taken from the queue.
#pragma once

#include "platform/user/message_queue.h"

namespace platform::user {

// The window for queued keyboard input; false drops it.
bool ResolveKeyboard(const RawInput& input, MSG* out);

}  // namespace platform::user
