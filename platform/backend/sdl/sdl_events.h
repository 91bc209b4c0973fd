// From SDL's events to the window manager's input.
#pragma once

#include <SDL.h>

#include "platform/backend/sdl/sdl_window.h"

namespace platform::sdl {

// What outlives a single event.
struct InputState {
    // Wheel movement below a notch (touchpads send fractions), carried over
    // until it adds up to a whole unit of WHEEL_DELTA / 120.
    float wheelRemainder = 0;
};

// The SDL window an event is about, or 0 for keyboard, text and other events
// that are not tied to a window.
Uint32 WindowIdOf(const SDL_Event& event);

// Delivers one event through platform::input. `target` is the window the
// event is about (nullptr when it has none, or the window is already gone).
void TranslateEvent(const SDL_Event& event, SdlWindow* target, InputState& state);

// The wheel delta in Windows units (120 a notch) for an SDL wheel movement in
// notches, keeping what does not make a whole unit in `remainder`.
int WheelDelta(float notches, float& remainder);

}  // namespace platform::sdl
