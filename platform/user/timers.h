// Timers on the backend's clock (the headless clock is virtual).
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// A due timer for the filter as a WM_TIMER message; with remove, the timer is
// rearmed a full period from now, so a late loop gets one message, not a burst.
bool TakeDueTimer(MSG* out, HWND filter, bool remove);
// Milliseconds until the next timer for the filter falls due; -1 for none.
int MillisecondsToNextTimer(HWND filter);
void KillTimersOf(HWND hwnd);
void ResetTimers();

}  // namespace platform::user
