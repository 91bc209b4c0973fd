// The thread's one message queue, shared by every message loop.
//
// Posted messages and input wait here in arrival order. WM_QUIT, WM_PAINT and
// WM_TIMER are not queued: they are made when a loop asks and nothing else is
// waiting, in that order of priority, as Windows makes them.
#pragma once

#include "platform/user/window.h"

namespace platform::user {

// A key or mouse-button change that the synchronous key state (GetKeyState)
// takes on when the message carrying it is retrieved.
struct KeyUpdate {
    int vk = 0;  // 0: none
    bool down = false;
};

// Input waiting in the queue before its window is known. As on Windows, the
// window is chosen when the input is taken from the queue: the focus window
// for keys, the capture or the window under the pointer for the mouse, so a
// click that moves the focus reaches the keys typed after it.
struct RawInput {
    enum Kind { kMouse, kWheel, kKeyboard } kind = kMouse;
    HWND top = nullptr;  // the top-level window a mouse event came through
    POINT screen{};      // the pointer, for mouse events
    UINT msg = 0;        // the client message it becomes
    WPARAM wParam = 0;   // MK_ flags for the mouse; final for keys and the wheel
    LPARAM lParam = 0;   // final for keys
};

void PostToQueue(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, KeyUpdate key = {});
void PostInput(const RawInput& input, KeyUpdate key = {});
// Drops every queued message addressed to the window.
void DropMessagesFor(HWND hwnd);
void ResetQueue();
bool QuitPending();

}  // namespace platform::user
