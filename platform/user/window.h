// The window manager's own record of a window, and the handle table.
//
// Where the window manager keeps what (each internal header names its source):
//   window.h, window_table.cpp     this record, handles, the window tree
//   classes.{h,cpp}                RegisterClassW, UnregisterClassW, GetClassNameW
//   create_window.cpp              CreateWindowExW
//   destroy_window.cpp             DestroyWindow
//   def_window_proc.cpp            DefWindowProcW
//   window_pos.{h,cpp}             SetWindowPos and the repainting a move causes
//   show_window.{h,cpp}            ShowWindow, minimise, maximise, restore
//   geometry.{h,cpp}               GetClientRect, GetWindowRect, MapWindowPoints,
//                                  WindowFromPoint, size limits
//   window_info.cpp                IsWindow..., GetWindowLongW, SetWindowTextW...
//   focus.{h,cpp}                  activation, SetFocus, SetCapture, EnableWindow
//   frame_metrics.{h,cpp}          AdjustWindowRectEx, GetSystemMetrics
//   message_queue.{h,cpp}          SendMessageW, PostMessageW, GetMessageW, ...
//   timers.{h,cpp}                 SetTimer, KillTimer
//   input_routing.{h,cpp}          which window queued input goes to
//   input_mouse.{h,cpp}            mouse and wheel input
//   input_keys.{h,cpp}             keyboard and text input
//   input_frame.cpp                sizing, moving, closing by the user
//   input_state.{h,cpp}            GetKeyState, GetAsyncKeyState, GetCursorPos
//   update_region.{h,cpp}          update and visible regions, window DCs
//   paint_api.cpp                  InvalidateRect, BeginPaint, GetDC, ...
//   window_surface.{h,cpp}         the top-level images, presenting them
//   window_image.{h,cpp}           drawing straight into the backend's framebuffer
//   scrolled_image.{h,cpp}         scrolling that framebuffer without moving pixels
//   backend_link.{h,cpp}           telling the backend about top-level windows
//   nonclient.{h,cpp}              client edge and scroll bar drawing, hit-testing
//   scrollbar.{h,cpp}              scroll-bar geometry
//   scrollbar_track.{h,cpp}        the scroll bar's mouse tracking
//   scroll_api.cpp                 SetScrollInfo, GetScrollInfo, ...
//   wm_reset.{h,cpp}               a fresh window manager between tests
//   controls/                      BUTTON, EDIT, STATIC and MessageBoxW
//
// Every HWND the layer hands out names one Window. Rectangles are kept in the
// coordinates of the parent's client area (screen coordinates for top-level
// windows), as Windows reports them to a parent; the client rectangle is kept
// beside the window rectangle so that moving a window moves both. Handles are
// never reused during a run, so a stale handle simply fails lookup.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi/region.h"
#include "platform/user/scrollbar.h"
#include "platform/win32.h"

namespace platform::user {

struct WindowClass {
    std::u16string name;
    ATOM atom = 0;
    WNDCLASSW wc{};
};

struct PendingRestore;

enum class ShowState { kNormal = 0, kMinimized = 1, kMaximized = 2 };

struct Window {
    HWND handle = nullptr;
    WindowClass* cls = nullptr;
    WNDPROC proc = nullptr;
    DWORD style = 0;
    DWORD exStyle = 0;
    std::u16string text;
    UINT_PTR id = 0;
    LONG_PTR userData = 0;
    HINSTANCE instance = nullptr;
    std::vector<unsigned char> extra;  // cbWndExtra bytes

    Window* parent = nullptr;  // only for WS_CHILD windows
    Window* owner = nullptr;   // only for top-level windows
    std::vector<Window*> children;  // z-order, topmost first

    RECT windowRect{};  // parent client coordinates (screen for top-level)
    RECT clientRect{};  // same coordinates
    RECT normalRect{};  // top-level: the restored window rectangle
    ShowState showState = ShowState::kNormal;
    bool restoreToMaximized = false;  // minimised from maximised
    bool onBackend = false;          // the backend has been told about it

    // Painting. The update region is in the window's client coordinates.
    Region* update = nullptr;
    bool erase = false;
    bool ncDirty = false;  // client edge or scroll bar need drawing

    ScrollState vscroll;

    // Top-level only: the client pixels, and the area not yet presented.
    cairo_surface_t* surface = nullptr;
    Region* unpresented = nullptr;
    PendingRestore* restore = nullptr;  // what a scroll has still to put back (scrolled_image.h)
    MINMAXINFO limits{};

    bool destroying = false;  // DestroyWindow has begun
    bool dead = false;        // WM_NCDESTROY was sent; no message reaches it
};

// Handle table.
Window* FromHandle(HWND hwnd);  // nullptr for invalid or destroyed handles
HWND NewHandle();
void Register(Window* window);
void Unregister(Window* window);  // moves it to the graveyard
// Frees destroyed windows once no window procedure is running.
void CollectGraveyard();
// Every live window, for resets and lookups.
std::vector<Window*> AllWindows();

// The top-level windows, topmost first.
std::vector<Window*>& TopLevels();

// Depth of window procedure calls in progress (SendMessage nests).
extern int g_procDepth;

Window* RootOf(Window* w);
bool IsVisibleChain(const Window* w);  // itself and every ancestor visible
bool IsEnabledChain(const Window* w);  // itself and every ancestor enabled
bool IsDescendantOrSelf(const Window* ancestor, const Window* w);

// Where a window's client origin lies in its top-level's client area (the
// surface), and the same for its window rectangle.
POINT ClientOriginInRoot(const Window* w);
POINT WindowOriginInRoot(const Window* w);
int Width(const RECT& r);
int Height(const RECT& r);

}  // namespace platform::user
