// The SDL2 backend: real windows, input, the clock and the clipboard.
//
// What it does for the window manager:
//   - one SDL window per top-level window, the size of its client area, with
//     its title, place, show state, size limits, icon and owner;
//   - presents the window manager's pixels on X11 from a shared-memory
//     framebuffer of its own (sdl_x11_framebuffer.h; SDL's software window
//     surface where the server cannot share memory), never a GL context: an
//     accelerated framebuffer costs more start-up time and memory than the
//     whole program should; on Wayland SDL has only the accelerated one;
//   - turns SDL's mouse, wheel, key, text and window events into
//     platform::input calls;
//   - waits for input without spinning (on X11 on the connection itself, see
//     NextEvent) and reads the clock;
//   - installs the desktop's clipboard beside itself (links go through the
//     shell's own opener).
#include "platform/backend/sdl/sdl_backend.h"

#include <SDL.h>

#include <map>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_cursors.h"
#include "platform/backend/sdl/sdl_events.h"
#include "platform/backend/sdl/sdl_icon.h"
#include "platform/backend/sdl/sdl_popups.h"
#include "platform/backend/sdl/sdl_window.h"
#include "platform/backend/sdl/sdl_x11.h"
#include "platform/kernel/utf.h"
#include "platform/resources/resources.h"

namespace platform::sdl {

namespace {

// The desktop's clipboard, as SDL reaches it.
class SdlClipboard final : public Clipboard {
public:
    std::u16string Text() override {
        char* text = SDL_GetClipboardText();
        std::u16string result = kernel::ToUtf16(text != nullptr ? text : "");
        SDL_free(text);
        return result;
    }

    void SetText(const std::u16string& text) override { SDL_SetClipboardText(kernel::ToUtf8(text).c_str()); }
};

class SdlBackend final : public Backend {
public:
    explicit SdlBackend(bool wayland) : wayland_(wayland) {}

    ~SdlBackend() override {
        resources::SetCursorListener(nullptr);
        for (auto& [hwnd, window] : windows_) DestroySdlWindow(*window);
        windows_.clear();
        for (auto& [icon, surface] : icons_) SDL_FreeSurface(surface);
        FreeCursorShapes();
        SDL_StopTextInput();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Create(const TopLevelState& state) override {
        std::unique_ptr<SdlWindow> window = CreateSdlWindow(state);
        if (!window) return;
        windows_[state.hwnd] = std::move(window);
        Sync(state, kSyncAll & ~kSyncActivate);
    }

    void Destroy(HWND hwnd) override {
        auto found = windows_.find(hwnd);
        if (found == windows_.end()) return;
        DestroySdlWindow(*found->second);
        windows_.erase(found);
    }

    void Sync(const TopLevelState& state, unsigned flags) override {
        SdlWindow* window = Find(state.hwnd);
        if (window == nullptr) return;
        if (flags & kSyncTitle) ApplyTitle(*window, state);
        if (flags & kSyncEnabled) window->enabled = state.enabled;
        if (flags & kSyncLimits) ApplyLimits(*window, state);
        if (flags & kSyncGeometry) ApplyGeometry(*window, state);
        if ((flags & kSyncIcon) && state.icon != window->icon) {
            window->icon = state.icon;
            ApplyIcon(*window, IconSurface(state.icon));
        }
        if (flags & kSyncOwner) ApplyOwner(*window, state, Find(state.owner));
        if (flags & kSyncVisibility) {
            bool shownNow = state.visible && !window->visible;
            ApplyVisibility(*window, state);
            if (shownNow && wayland_) TellOwnerOnShow(*window, Find(window->owner));
        }
        if ((flags & kSyncActivate) && state.visible) Activate(*window);
    }

    void Present(const TopLevelState& state, const RECT& dirty) override {
        if (SdlWindow* window = Find(state.hwnd)) PresentPixels(*window, state.surface, dirty);
    }

    void PresentDone(const TopLevelState& state) override {
        if (SdlWindow* window = Find(state.hwnd)) FinishPresenting(*window);
    }

    cairo_surface_t* WindowImage(HWND hwnd, int width, int height) override {
        SdlWindow* window = Find(hwnd);
        return window != nullptr ? WindowSurfaceImage(*window, width, height) : nullptr;
    }

    bool ImageIsCurrent(HWND hwnd, cairo_surface_t* image) override {
        SdlWindow* window = Find(hwnd);
        return window != nullptr && WindowSurfaceImageIsCurrent(*window, image);
    }

    bool WindowImageKeepsPixels(HWND hwnd) override {
        SdlWindow* window = Find(hwnd);
        return window != nullptr && WindowSurfaceKeepsPixels(*window);
    }

    cairo_surface_t* ScrolledWindowImage(HWND hwnd, int rows) override {
        SdlWindow* window = Find(hwnd);
        return window != nullptr ? ScrolledWindowSurfaceImage(*window, rows) : nullptr;
    }

    void WaitForInput(int timeoutMs) override {
        SDL_Event event;
        if (!NextEvent(event, timeoutMs)) return;
        Deliver(event);
        while (SDL_PollEvent(&event)) Deliver(event);
    }

    DWORD Now() override { return SDL_GetTicks(); }

    SIZE ScreenSize() override {
        SDL_Rect bounds{0, 0, 0, 0};
        if (SDL_GetDisplayBounds(0, &bounds) != 0) return SIZE{1024, 768};
        return SIZE{bounds.w, bounds.h};
    }

private:
    SdlWindow* Find(HWND hwnd) {
        auto found = windows_.find(hwnd);
        return found == windows_.end() ? nullptr : found->second.get();
    }

    SdlWindow* FindById(Uint32 id) {
        for (auto& [hwnd, window] : windows_)
            if (window->id == id) return window.get();
        return nullptr;
    }

    // The next event, waiting for at most timeoutMs (no limit when negative);
    // false when none came in that time.
    //
    // On X11 the waiting is done here, on the connection. Every event SDL
    // reads while it waits itself, it follows with a wake-up event it sends
    // itself through the X server, as if another thread had queued it: a
    // write that wakes the server just as the program starts to answer the
    // input, and another event to read afterwards. Waiting first for the
    // connection to have something to read lets SDL find the event without
    // waiting. The first look is SDL's wait with no time to wait (what
    // SDL_PollEvent is), so what watches the program's waits in SDL, a
    // latency tool say, still sees each one begin.
    bool NextEvent(SDL_Event& event, int timeoutMs) {
        if (SDL_Window* any = wayland_ || windows_.empty() ? nullptr : windows_.begin()->second->window) {
            if (SDL_WaitEventTimeout(&event, 0)) return true;
            if (WaitForX11Input(any, timeoutMs)) return SDL_PollEvent(&event) != 0;
        }
        return (timeoutMs < 0 ? SDL_WaitEvent(&event) : SDL_WaitEventTimeout(&event, timeoutMs)) != 0;
    }

    // Each event is looked up afresh: handling the one before may have
    // destroyed its window (a close request does).
    void Deliver(const SDL_Event& event) {
        Uint32 id = WindowIdOf(event);
        SdlWindow* target = id != 0 ? FindById(id) : nullptr;
        if (id != 0 && target == nullptr) return;
        if (event.type == SDL_MOUSEBUTTONDOWN && target != nullptr) BringWaitingPopupForward(*target);
        HWND hwnd = target != nullptr ? target->hwnd : nullptr;
        TranslateEvent(event, target, input_);
        if (hwnd != nullptr && wayland_ && IsActivationChange(event)) input::Exposed(hwnd);
    }

    static bool IsActivationChange(const SDL_Event& event) {
        return event.type == SDL_WINDOWEVENT &&
               (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED || event.window.event == SDL_WINDOWEVENT_FOCUS_LOST);
    }

    // A press on a window that waits for its modal popup goes to the popup:
    // the desktop may just have raised the owner over it. The press itself
    // still reaches the window manager, which refuses it as Windows does.
    void BringWaitingPopupForward(const SdlWindow& clicked) {
        if (SdlWindow* popup = PopupToBringForward(windows_, clicked.hwnd)) SDL_RaiseWindow(popup->window);
    }

    // Icons are shared handles, so each is decoded once for every window.
    SDL_Surface* IconSurface(HICON icon) {
        auto found = icons_.find(icon);
        if (found != icons_.end()) return found->second;
        SDL_Surface* surface = nullptr;
        if (const auto* images = resources::IconImagesOf(icon))
            if (const resources::IconImage* image = PickIconImage(*images, kWindowIconSize))
                surface = DecodeIconImage(*image);
        icons_[icon] = surface;
        return surface;
    }

    SdlWindows windows_;
    // SDL's Wayland driver needs two things more:
    //   - it makes the desktop's window only when the window is shown, and
    //     drops an owner given before, so a popup's owner is told again then;
    //   - a title bar the program draws itself (SDL through libdecor) is
    //     redrawn as the compositor activates or deactivates the window, but
    //     the new one shows only once the window's own surface is committed
    //     again, which SDL leaves to the next frame. This program makes a
    //     frame only when something changed, so the window is presented again
    //     on those changes; without that, on weston a new window stays without
    //     a title bar.
    bool wayland_;
    std::map<HICON, SDL_Surface*> icons_;
    InputState input_;
};

void SetHints() {
    // Ctrl+C in a terminal ends the program as it would any other; SDL would
    // otherwise turn it into a quit event nobody asked for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A click that activates a window is also a click, as on Windows.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // Leave the screen saver alone; this is not a game.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

// With no display reachable SDL falls back to drivers that draw nowhere; a
// program the user cannot see has not started. Only someone who asks for such
// a driver by name gets it.
bool DriverShowsWindows() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr) return false;
    bool invisible = SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0 ||
                     SDL_strcmp(driver, "evdev") == 0;
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    return !invisible || (requested != nullptr && SDL_strcasecmp(requested, driver) == 0);
}

// The software path where the driver has one: on X11 the window surface is
// plain memory the X server gets a copy of, and no GL context is ever made.
// SDL's Wayland driver has no such surface: every Wayland window is a GL
// window there, and the window surface is a texture of a renderer. Turning
// acceleration off on Wayland leaves no window surface at all, so nothing is
// ever attached to the window, and a compositor shows no window until
// something is. The hint is read when the first window surface is made, so
// it is set once the driver is known.
void ChoosePresentingPath() {
    const char* driver = SDL_GetCurrentVideoDriver();
    bool ownSurface = driver != nullptr && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "offscreen") == 0 ||
                                            SDL_strcmp(driver, "dummy") == 0);
    if (ownSurface) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

const char* SdlStartError() { return SDL_GetError(); }

bool InstallSdlBackend() {
    SetHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    if (!DriverShowsWindows()) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetError("neither an X server nor a Wayland compositor could be reached");
        return false;
    }
    IgnoreEventsSentToGoneWindows();
    ChoosePresentingPath();
    SDL_StartTextInput();
    InstallBackend(std::make_unique<SdlBackend>(SDL_strcmp(SDL_GetCurrentVideoDriver(), "wayland") == 0));
    InstallClipboard(std::make_unique<SdlClipboard>());
    resources::SetCursorListener(ShowCursorShape);
    return true;
}

}  // namespace platform::sdl
