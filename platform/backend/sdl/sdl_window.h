// One SDL window standing for one top-level window of the window manager.
//
// The window manager owns the window's state and pixels; an SdlWindow applies
// that state to the real window and remembers what it last applied, so that
// the backend can tell the user's own changes (dragging a border, the
// minimise box) from the real window merely confirming ours.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_x11_framebuffer.h"

namespace platform::sdl {

struct SdlWindow {
    HWND hwnd = nullptr;
    SDL_Window* window = nullptr;
    Uint32 id = 0;  // SDL's window identifier, which events carry
    // The client rectangle (screen coordinates) and show state the window
    // manager last gave us.
    RECT client{};
    int showState = 0;
    bool visible = false;
    bool enabled = true;
    HICON icon = nullptr;
    HWND owner = nullptr;
    // The window surface as an image the window manager draws into (SDL
    // makes a new surface after a resize).
    cairo_surface_t* image = nullptr;
    // On X11, a framebuffer of our own instead of SDL's window surface, made
    // when the window manager first asks for an image.
    std::unique_ptr<X11Framebuffer> framebuffer;
    bool framebufferTried = false;
};

// The outer size limit `outer` (a track size from WM_GETMINMAXINFO) as a client
// size, with the frame the window manager gives this style.
SIZE ClientSizeForOuter(SIZE outer, DWORD style, DWORD exStyle);

// A hidden real window for the state, not yet showing anything; nullptr when
// SDL cannot make one.
std::unique_ptr<SdlWindow> CreateSdlWindow(const TopLevelState& state);
void DestroySdlWindow(SdlWindow& window);

// What the real window is asked to do so that it shows a state.
struct VisibilityPlan {
    bool hide = false;
    bool show = false;
    int showState = -1;  // the show state to ask for; -1 leaves the real window's as it is
};

// The plan from what `known` says the real window was last asked for or last
// reported. A show state it has already reported is not asked for again: the
// window manager's echo of a report can arrive after the user has changed the
// window once more, and asking again would undo that change.
VisibilityPlan PlanVisibility(const SdlWindow& known, const TopLevelState& state);

void ApplyTitle(SdlWindow& window, const TopLevelState& state);
void ApplyLimits(SdlWindow& window, const TopLevelState& state);
void ApplyGeometry(SdlWindow& window, const TopLevelState& state);
void ApplyVisibility(SdlWindow& window, const TopLevelState& state);
// Also tells the desktop what kind of window it is (a dialog or not), which
// depends on the owner.
void ApplyOwner(SdlWindow& window, const TopLevelState& state, SdlWindow* owner);
// Tells the desktop again, once the real window has just been shown, which
// window owns it: SDL's Wayland driver makes the desktop's window only when it
// is shown and drops an owner given before, which leaves a modal popup free to
// fall behind the window that waits for it.
void TellOwnerOnShow(SdlWindow& window, SdlWindow* owner);
void ApplyIcon(SdlWindow& window, SDL_Surface* icon);
void Activate(SdlWindow& window);

// Copies the client pixels in `dirty` (client coordinates) from the window
// manager's image to the real window and shows them; when the image is the
// window surface itself, only shows them.
void PresentPixels(SdlWindow& window, cairo_surface_t* pixels, const RECT& dirty);
// Waits until the real window has read what was presented, where it reads
// the image itself (our X11 framebuffer), so it may be drawn into again.
void FinishPresenting(SdlWindow& window);

// The window surface as an image of width x height (see Backend::WindowImage).
cairo_surface_t* WindowSurfaceImage(SdlWindow& window, int width, int height);
bool WindowSurfaceImageIsCurrent(const SdlWindow& window, cairo_surface_t* image);
// Whether a new size of the image keeps its pixels in place.
bool WindowSurfaceKeepsPixels(const SdlWindow& window);
// The window's framebuffer image scrolled by `rows` without moving its
// pixels (Backend::ScrolledWindowImage); nullptr without a framebuffer that can.
cairo_surface_t* ScrolledWindowSurfaceImage(SdlWindow& window, int rows);

}  // namespace platform::sdl
