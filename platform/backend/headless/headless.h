// The headless screen: a virtual screen in memory for tests, screenshots and
// benchmarks.
//
// A test installs it, hands it a script of steps and runs the program (or its
// own message loop). Whenever the program waits for input (in any message loop,
// nested ones included) the next step runs; a step injects input, resizes or
// closes windows, reads pixels, takes screenshots or checks state. When the
// script is used up and the program waits again, the screen records that and
// posts WM_QUIT, so a test can never hang.
//
// Behind this face are two parts: the screen itself (headless_backend.h), a
// backend that knows the windows only from what the window manager tells it,
// and this driver above the window manager, which reaches windows through
// public Win32 calls and the screen's record. Pixels and screenshots show what
// the windows presented, as a real screen would.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win32.h"

namespace headless {

using Step = std::function<void()>;

// Makes the headless screen the active backend, with a fresh script, clock,
// shell log and clipboard. Windows that still exist are destroyed first.
void Install(int screenWidth = 1920, int screenHeight = 1080);

void SetScript(std::vector<Step> steps);
// True once the program waited with no step left.
bool ScriptExhausted();
// Steps not run yet.
size_t StepsLeft();

// Dispatches queued messages and pending paints until nothing is left, without
// running script steps (for tests that drive windows themselves).
void PumpUntilIdle();

// Top-level windows.
HWND FindWindowByTitle(const std::u16string& title);  // visible or not; nullptr if none
std::vector<HWND> TopLevelWindows();                  // in z-order, topmost first

// Input. Client coordinates of the given window (any window, child or top-level).
void MoveMouse(HWND window, int x, int y);
void MouseDown(HWND window, int x, int y, int button = 0);
void MouseUp(HWND window, int x, int y, int button = 0);
// Press and release at one point. The clock first moves on past the
// double-click time, so two Click calls are never a double click.
void Click(HWND window, int x, int y);
void DoubleClick(HWND window, int x, int y);
void Wheel(HWND window, int x, int y, int delta);
void KeyDown(int vk);
void KeyUp(int vk);
// Down and up of one key, with optional modifiers held around it.
void PressKey(int vk, bool ctrl = false, bool shift = false);
void TypeText(const std::string& utf8);  // as an input method would deliver it

// Window operations a user does with the frame.
void ResizeClient(HWND top, int width, int height);  // honours the min and max track sizes
void ResizeOuter(HWND top, int width, int height);
void MoveTo(HWND top, int x, int y);  // outer top-left in screen coordinates
void Minimize(HWND top);
void Maximize(HWND top);
void Restore(HWND top);
void Close(HWND top);  // the caption's close box

// The virtual clock, in milliseconds. Timers fall due as it advances.
void AdvanceTime(int milliseconds);
DWORD Now();

// Pixels, as COLORREF, at client coordinates of any window.
COLORREF Pixel(HWND window, int x, int y);
// PNG of one top-level window (with a Windows 10 style frame and caption when
// withFrame) or of the whole screen with every visible window.
bool SaveWindowPng(HWND top, const std::string& path, bool withFrame = true);
bool SaveScreenPng(const std::string& path);

// The screen keeps every window's pixels, so it moves a scrolled window's
// pixels itself when the window manager asks. Refusing makes the window
// manager present them instead, as to a screen that keeps none (for tests
// that compare the two).
void RefuseScreenMoves(bool refuse);
// Pixels presented to the screen since it was installed, and pixels it moved
// itself instead.
long long PresentedPixels();
long long MovedPixels();

// The shell: every ShellExecuteW link in order, and the result it gets
// (default 42, success).
std::vector<std::u16string> ShellRequests();
void ClearShellRequests();
void SetShellResult(std::function<int(const std::u16string& link)> result);

std::u16string ClipboardText();
void SetClipboardText(const std::u16string& text);

}  // namespace headless
