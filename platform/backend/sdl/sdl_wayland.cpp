// Closing a window safely on SDL's Wayland driver; see sdl_wayland.h.
//
// The desktop's window is SDL's xdg_surface with its xdg_toplevel role; the
// decoration library keeps both and listens on them. Moving the two to a
// queue of their own, which nobody dispatches, keeps their events from
// reaching the library, while every object stays valid for whoever still holds
// it. What the leftover window costs is a few bytes per closed popup.
#include "platform/backend/sdl/sdl_wayland.h"

#ifdef ZUMBALO_SDL_WAYLAND
#include <SDL_syswm.h>
#include <wayland-client.h>
#endif

namespace platform::sdl {

#ifdef ZUMBALO_SDL_WAYLAND

namespace {

wl_event_queue* UnreadQueue(wl_display* display) {
    static wl_display* madeFor = nullptr;
    static wl_event_queue* queue = nullptr;
    if (madeFor != display) {
        madeFor = display;
        queue = wl_display_create_queue(display);
    }
    return queue;
}

}  // namespace

void SilenceBeforeDestroy(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_WAYLAND) return;
    auto* surface = reinterpret_cast<wl_proxy*>(info.info.wl.xdg_surface);
    auto* toplevel = reinterpret_cast<wl_proxy*>(info.info.wl.xdg_toplevel);
    if (surface == nullptr && toplevel == nullptr) return;  // never shown: the compositor knows nothing of it
    wl_display* display = info.info.wl.display;
    wl_display_dispatch_pending(display);
    wl_event_queue* queue = UnreadQueue(display);
    if (queue == nullptr) return;
    if (toplevel != nullptr) wl_proxy_set_queue(toplevel, queue);
    if (surface != nullptr) wl_proxy_set_queue(surface, queue);
}

#else

void SilenceBeforeDestroy(SDL_Window*) {}

#endif

}  // namespace platform::sdl
