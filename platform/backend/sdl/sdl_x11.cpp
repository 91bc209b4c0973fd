// The window type and Motif hints on the X11 video driver; see sdl_x11.h.
//
// SDL sets a normal window type itself when it makes the window, and the
// Motif decorations only for borderless windows, so what is written here is
// written after SDL and stays. The X connection is SDL's own, reached through
// SDL_GetWindowWMInfo; nothing is written when the window is on another driver.
#include "platform/backend/sdl/sdl_x11.h"

#ifdef ZUMBALO_SDL_X11
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace platform::sdl {

#ifdef ZUMBALO_SDL_X11

namespace {

// The layout of _MOTIF_WM_HINTS: five 32-bit items, held in longs as Xlib
// wants format-32 data.
enum MotifHintsFlag : long { kMotifHasFunctions = 1l << 0, kMotifHasDecorations = 1l << 1 };
struct MotifHints {
    long flags;
    long functions;
    long decorations;
    long inputMode;
    long status;
};

void SetWindowType(Display* display, Window window, bool dialog) {
    Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    Atom kind = XInternAtom(display, dialog ? "_NET_WM_WINDOW_TYPE_DIALOG" : "_NET_WM_WINDOW_TYPE_NORMAL", False);
    XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&kind), 1);
}

void SetMotifHints(Display* display, Window window, const FrameHints& hints) {
    Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    MotifHints value{kMotifHasFunctions | kMotifHasDecorations, static_cast<long>(hints.functions),
                     static_cast<long>(hints.decorations), 0, 0};
    XChangeProperty(display, window, motif, motif, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&value),
                    5);
}

}  // namespace

void TellWindowManager(SDL_Window* window, const FrameHints& hints) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    SetWindowType(display, info.info.x11.window, hints.dialog);
    SetMotifHints(display, info.info.x11.window, hints);
    XFlush(display);
}

#else

void TellWindowManager(SDL_Window*, const FrameHints&) {}

#endif

}  // namespace platform::sdl
