// A fresh window manager for the next test: the one call the headless driver
// makes that Windows has no counterpart for.
#pragma once

namespace platform::user {

// Destroys every window (with its messages, so that procedures can clean up)
// and empties the queue, the timers and the input state.
void ResetWindowManager();

}  // namespace platform::user
