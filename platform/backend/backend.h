// The seam between the window manager and the screen it runs on.
//
// The window manager (platform/user) keeps the window tree, the message queue
// and each top-level window's client pixels. A backend shows top-level windows
// somewhere (an SDL window, or the headless virtual screen), feeds the user's
// input back through platform::input, and provides the clock. Exactly one
// backend is active; platform/entry chooses SDL, tests choose headless. The
// clipboard has its own interface below, and links go through the shell's
// opener (platform/shell/link_opener.h): a backend does displays.
//
// This header is the only place where a backend and the window manager meet:
// the window manager calls a Backend, a backend calls platform::input.
#pragma once

#include <memory>
#include <string>

#include "platform/win32.h"

// The client image is a Cairo image surface; a backend that shows it includes
// Cairo itself.
typedef struct _cairo_surface cairo_surface_t;

namespace platform {

struct Region;

// What a backend needs to know about one top-level window. All rectangles are
// in screen coordinates; the outer rectangle includes the Windows 10 frame.
struct TopLevelState {
    HWND hwnd = nullptr;
    std::u16string title;
    RECT windowRect{};  // outer, as GetWindowRect reports it
    RECT clientRect{};  // the client area on the screen
    DWORD style = 0;
    DWORD exStyle = 0;
    bool visible = false;
    int showState = 0;  // 0 normal, 1 minimised, 2 maximised
    bool enabled = true;
    HWND owner = nullptr;
    SIZE minTrackSize{};  // outer size limits from WM_GETMINMAXINFO
    SIZE maxTrackSize{};
    HICON icon = nullptr;
    cairo_surface_t* surface = nullptr;  // ARGB32 image of the client area, client-sized
};

// Which parts of a TopLevelState changed, for Backend::Sync.
enum SyncFlags : unsigned {
    kSyncTitle = 1u << 0,
    kSyncGeometry = 1u << 1,
    kSyncVisibility = 1u << 2,  // visible and showState
    kSyncEnabled = 1u << 3,
    kSyncLimits = 1u << 4,  // min and max track size
    kSyncIcon = 1u << 5,
    kSyncOwner = 1u << 6,
    kSyncActivate = 1u << 7,  // bring to the front and give it the keyboard
    kSyncAll = 0xffu,
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual void Create(const TopLevelState& window) = 0;
    virtual void Destroy(HWND window) = 0;
    virtual void Sync(const TopLevelState& window, unsigned flags) = 0;
    // The client pixels in `dirty` (client coordinates) changed and may be shown.
    virtual void Present(const TopLevelState& window, const RECT& dirty) = 0;
    // Every rectangle of one present has been given: the window manager draws
    // into the image again after this, so a backend that shows it while it
    // reads it finishes reading here.
    virtual void PresentDone(const TopLevelState& /*window*/) {}
    // The pixels of `to` (client coordinates) in the window's image were just
    // moved there from `shift` away (shift = destination - source), and every
    // one of them had been presented where it came from. A backend that keeps
    // the window's pixels on its side may move them there itself and return
    // true: they need not be presented. The move must take effect on the
    // backend's side in order with what Present shows: after everything
    // presented before it, before everything presented after it.
    virtual bool MovePresented(const TopLevelState& /*window*/, const Region* /*to*/, POINT /*shift*/) {
        return false;
    }
    // Whether MovePresented may move the window's pixels at all: the window
    // manager then moves more in the image, for the screen to move too.
    virtual bool MovesPresented(const TopLevelState& /*window*/) { return false; }
    // An image of exactly width x height that the backend shows without
    // copying it (its own framebuffer for the window), or nullptr when it has
    // none of that size. Asking may replace, and free, the image it gave
    // before for the window: whoever holds that one lets go of it first.
    virtual cairo_surface_t* WindowImage(HWND, int /*width*/, int /*height*/) { return nullptr; }
    // Whether an image WindowImage gave is still the window's and may be drawn
    // into and presented.
    virtual bool ImageIsCurrent(HWND, cairo_surface_t*) { return false; }
    // Whether WindowImage, asked for another size, keeps the pixels of the
    // image it gave before at the top left of the new one (its rows stay in
    // place, or it copies them over): then nothing need be saved before
    // asking. A nullptr answer leaves the image given before valid then.
    virtual bool WindowImageKeepsPixels(HWND) { return false; }
    // The window's image scrolled by `rows` without a pixel moving: the image
    // returned starts `rows` rows further on in the same memory, so its row y
    // is row y + rows of the image given before (rows the old one did not
    // have hold anything). The old image's rows stay where they were: its
    // row y is the memory of the new one's row y - rows, which may lie
    // outside the new image, for every row it had. Asked only while
    // ImageIsCurrent holds for the image given before, which is let go of as
    // by WindowImage. nullptr when the backend cannot scroll by that much; the
    // image given before is then still the window's.
    virtual cairo_surface_t* ScrolledWindowImage(HWND, int /*rows*/) { return nullptr; }

    // Blocks until input arrives or timeoutMs milliseconds pass (-1: no limit),
    // delivering what arrived through platform::input. The headless backend runs
    // its next scripted step here instead.
    virtual void WaitForInput(int timeoutMs) = 0;
    // Milliseconds on the backend's clock (the headless clock is virtual).
    virtual DWORD Now() = 0;

    virtual SIZE ScreenSize() = 0;
    // A click the window refused (a disabled window's); a real screen may
    // sound it, the headless one counts it.
    virtual void Beep() {}
};

// The active backend (platform/backend/backend_registry.cpp). The entry point
// or the test installs one before the first window; installing another
// replaces it, and windows already made are not carried over.
Backend& CurrentBackend();  // stops the process when none is installed
bool BackendInstalled();
void InstallBackend(std::unique_ptr<Backend> backend);

// The clipboard the edit control copies to and pastes from: a small interface
// of its own beside the display (clipboard.cpp). The SDL backend installs the
// desktop's, the headless driver one in memory.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::u16string Text() = 0;
    virtual void SetText(const std::u16string& text) = 0;
};

Clipboard& CurrentClipboard();  // stops the process when none is installed
void InstallClipboard(std::unique_ptr<Clipboard> clipboard);
// A clipboard that only this process sees.
std::unique_ptr<Clipboard> MakeMemoryClipboard();

}  // namespace platform

// Input from the backend into the window manager. Coordinates are client
// coordinates of the named top-level window; the window manager finds the child
// under the point, applies capture and enabled state, and queues the messages.
namespace platform::input {

enum MouseButton { kLeft = 0, kRight = 1, kMiddle = 2 };

void MouseMove(HWND top, int x, int y);
void MouseButtonEvent(HWND top, int x, int y, MouseButton button, bool down);
void MouseWheel(HWND top, int x, int y, int delta);  // multiples or fractions of WHEEL_DELTA
void MouseLeft(HWND top);                            // the pointer left the window
// A key went down or up; vk is a Windows virtual-key code (VK_SHIFT and
// VK_CONTROL for the modifiers, 'A'..'Z', '0'..'9', VK_LEFT ...).
void Key(int vk, bool down, bool repeat);
// Text typed (after dead keys and input methods), as UTF-16; becomes WM_CHAR.
void Text(const std::u16string& text);
// The real window's client area took a new size (the user dragged a border).
void ClientResized(HWND top, int width, int height);
// The real window moved; x, y are the client area's screen position.
void Moved(HWND top, int x, int y);
void Minimized(HWND top);
void Maximized(HWND top);
void Restored(HWND top);
void CloseRequested(HWND top);  // the close box, Alt+F4
void Activated(HWND top, bool active);
// The backend lost its pixels (exposed); the window manager presents them again.
void Exposed(HWND top);

}  // namespace platform::input
