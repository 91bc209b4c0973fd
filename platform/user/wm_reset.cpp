// Returning the window manager to its starting state, for the headless screen
// between tests: every window destroyed (with its messages, so that procedures
// can clean up), the queue, timers and input state emptied.
#include "platform/user/wm_reset.h"

#include "platform/user/input_mouse.h"
#include "platform/user/input_state.h"
#include "platform/user/message_queue.h"
#include "platform/user/show_window.h"
#include "platform/user/timers.h"

namespace platform::user {

void ResetWindowManager() {
    std::vector<HWND> tops;
    for (Window* t : TopLevels()) tops.push_back(t->handle);
    for (HWND h : tops) DestroyWindow(h);
    ResetQueue();
    ResetTimers();
    ResetInputState();
    ResetMouseState();
    ResetShowDefault();
    ReleaseCapture();
    SetFocus(nullptr);
    CollectGraveyard();
}

}  // namespace platform::user
