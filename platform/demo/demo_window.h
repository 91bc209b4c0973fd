// The demo's own Win32 program: a window that shows off the layer.
#pragma once

#include "platform/win32.h"

// Known spots of the demo window, for tests that look at its pixels.
#define DEMO_TITLE TEXT("Zumbalo demo")
#define DEMO_CLIENT_WIDTH 640
#define DEMO_CLIENT_HEIGHT 420
#define DEMO_SWATCH_COLOUR RGB(32, 128, 224)  // filled at client (16, 16) - (96, 56)

// Registers the class, opens the window and runs the message loop until the
// window is closed; returns the quit code. With `trace`, every input message
// is also printed on standard output, one line each ("WM_KEYDOWN 65").
int DemoMain(HINSTANCE instance, int showCommand, bool trace);
