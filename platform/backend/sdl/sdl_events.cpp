// The SDL backend's input: mouse, wheel, keys, typed text and what the user
// does to the real window.
//
// Keys and text are separate streams, as on Windows: a key press becomes
// WM_KEYDOWN with a virtual-key code, and the characters it types arrive
// through SDL's text input, already composed by dead keys and input methods,
// so "forró" can be typed on any keyboard. Window events are compared with
// the state the window manager last set, and only real changes are passed on.
#include "platform/backend/sdl/sdl_events.h"

#include <cmath>

#include "platform/backend/sdl/sdl_keys.h"
#include "platform/backend/sdl/sdl_x11.h"
#include "platform/kernel/utf.h"

namespace platform::sdl {

namespace {

bool ToButton(Uint8 sdlButton, input::MouseButton& button) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: button = input::kLeft; return true;
        case SDL_BUTTON_RIGHT: button = input::kRight; return true;
        case SDL_BUTTON_MIDDLE: button = input::kMiddle; return true;
        default: return false;
    }
}

void TranslateWheel(const SDL_MouseWheelEvent& wheel, SdlWindow& target, InputState& state) {
    float notches = wheel.preciseY;
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
    int delta = WheelDelta(notches, state.wheelRemainder);
    if (delta != 0) input::MouseWheel(target.hwnd, wheel.mouseX, wheel.mouseY, delta);
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    int vk = VirtualKeyFor(key.keysym.sym, key.keysym.scancode);
    if (vk != 0) input::Key(vk, key.type == SDL_KEYDOWN, key.repeat != 0);
}

void Resized(SdlWindow& target, int width, int height) {
    bool same = target.client.right - target.client.left == width && target.client.bottom - target.client.top == height;
    if (same) {
        // Our own resize coming back: the window's surface was made anew, blank.
        input::Exposed(target.hwnd);
        return;
    }
    target.client.right = target.client.left + width;
    target.client.bottom = target.client.top + height;
    input::ClientResized(target.hwnd, width, height);
}

void Moved(SdlWindow& target, int x, int y) {
    if (target.client.left == x && target.client.top == y) return;
    target.client = RECT{x, y, x + (target.client.right - target.client.left),
                         y + (target.client.bottom - target.client.top)};
    input::Moved(target.hwnd, x, y);
}

void ShowStateChanged(SdlWindow& target, int showState) {
    if (target.showState == showState) return;
    target.showState = showState;
    if (showState == 1) input::Minimized(target.hwnd);
    else if (showState == 2) input::Maximized(target.hwnd);
    else input::Restored(target.hwnd);
}

// SDL's X11 driver reports every mapping of a window as a restore, also when
// the desktop brings a minimised window back maximised (as Windows does). So a
// restore is believed only when the desktop no longer holds the window
// maximised. Otherwise SDL's own flag is put back too, or SDL would miss the
// user's next restore; only on a mapped window, because on one that is not
// SDL writes its whole idea of the window state over the desktop's.
void Restored(SdlWindow& target) {
    if (!MaximisedOnDesktop(target.window)) {
        ShowStateChanged(target, 0);
        return;
    }
    if (MappedOnDesktop(target.window)) SDL_MaximizeWindow(target.window);
    ShowStateChanged(target, 2);
}

void TranslateWindowEvent(const SDL_WindowEvent& event, SdlWindow& target) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: Resized(target, event.data1, event.data2); break;
        case SDL_WINDOWEVENT_MOVED: Moved(target, event.data1, event.data2); break;
        case SDL_WINDOWEVENT_MINIMIZED: ShowStateChanged(target, 1); break;
        case SDL_WINDOWEVENT_MAXIMIZED: ShowStateChanged(target, 2); break;
        case SDL_WINDOWEVENT_RESTORED: Restored(target); break;
        case SDL_WINDOWEVENT_CLOSE: input::CloseRequested(target.hwnd); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: input::Activated(target.hwnd, true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input::Activated(target.hwnd, false); break;
        case SDL_WINDOWEVENT_EXPOSED: input::Exposed(target.hwnd); break;
        case SDL_WINDOWEVENT_LEAVE: input::MouseLeft(target.hwnd); break;
        default: break;
    }
}

}  // namespace

int WheelDelta(float notches, float& remainder) {
    float units = notches * WHEEL_DELTA + remainder;
    float whole = std::trunc(units);
    remainder = units - whole;
    return static_cast<int>(whole);
}

Uint32 WindowIdOf(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return event.window.windowID;
        case SDL_MOUSEMOTION: return event.motion.windowID;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return event.button.windowID;
        case SDL_MOUSEWHEEL: return event.wheel.windowID;
        default: return 0;
    }
}

void TranslateEvent(const SDL_Event& event, SdlWindow* target, InputState& state) {
    input::MouseButton button;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            if (target != nullptr) TranslateWindowEvent(event.window, *target);
            break;
        case SDL_MOUSEMOTION:
            if (target != nullptr) input::MouseMove(target->hwnd, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (target != nullptr && ToButton(event.button.button, button))
                input::MouseButtonEvent(target->hwnd, event.button.x, event.button.y, button,
                                        event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL:
            if (target != nullptr && event.wheel.which != SDL_TOUCH_MOUSEID) TranslateWheel(event.wheel, *target, state);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            TranslateKey(event.key);
            break;
        case SDL_TEXTINPUT:
            input::Text(kernel::ToUtf16(event.text.text));
            break;
        default:
            break;
    }
}

}  // namespace platform::sdl
