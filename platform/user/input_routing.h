// Which message queued input becomes (input_routing.cpp). As on Windows, the
// window is chosen when the input is taken from the queue, by the input's kind.
#pragma once

#include "platform/user/message_queue.h"

namespace platform::user {

// Chooses the window for queued input; false drops it.
bool ResolveInput(const RawInput& input, DWORD time, MSG* out);

}  // namespace platform::user
