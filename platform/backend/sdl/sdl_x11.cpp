// The window type and Motif hints, the client area's place inside the window
// manager's frame, the window manager's _NET_WM_STATE, the X errors of SDL's
// wake-up events and waiting on the X connection, on the X11 video driver;
// see sdl_x11.h.
//
// SDL sets a normal window type itself when it makes the window, and the
// Motif decorations only for borderless windows, so what is written here is
// written after SDL and stays. The X connection is SDL's own, reached through
// SDL_GetWindowWMInfo; nothing is written when the window is on another driver.
#include "platform/backend/sdl/sdl_x11.h"

#ifdef ZUMBALO_SDL_X11
#include <poll.h>

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "platform/backend/sdl/sdl_x11_window.h"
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

bool HasAtom(const Atom* atoms, unsigned long count, Atom wanted) {
    for (unsigned long i = 0; i < count; ++i)
        if (atoms[i] == wanted) return true;
    return false;
}

// Whether the window has the ATOM-list property `property` holding `wanted`.
bool ListsAtom(Display* display, Window window, Atom property, Atom wanted) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 4096, False, XA_ATOM, &type, &format, &count, &after,
                           &value) != Success ||
        value == nullptr)
        return false;
    // Xlib hands format-32 items over as longs, which is what an Atom is.
    bool listed = format == 32 && HasAtom(reinterpret_cast<const Atom*>(value), count, wanted);
    XFree(value);
    return listed;
}

// The core protocol's SendEvent request (X_SendEvent of <X11/Xproto.h>, whose
// types clash with the Win32 ones).
constexpr unsigned char kSendEventRequest = 25;

XErrorHandler g_previousErrorHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == kSendEventRequest) return 0;
    return g_previousErrorHandler != nullptr ? g_previousErrorHandler(display, error) : 0;
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), once set.
bool FrameExtents(Display* display, Window window, Atom property, long extents[4]) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after,
                           &value) != Success ||
        value == nullptr)
        return false;
    bool complete = format == 32 && count == 4;
    for (unsigned long i = 0; complete && i < 4; ++i) extents[i] = reinterpret_cast<const long*>(value)[i];
    XFree(value);
    return complete;
}

}  // namespace

bool X11WindowOf(SDL_Window* window, Display*& display, Window& x11Window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    x11Window = info.info.x11.window;
    return true;
}

void TellWindowManager(SDL_Window* window, const FrameHints& hints) {
    Display* display = nullptr;
    Window x11Window = 0;
    if (!X11WindowOf(window, display, x11Window)) return;
    SetWindowType(display, x11Window, hints.dialog);
    SetMotifHints(display, x11Window, hints);
    XFlush(display);
}

void IgnoreEventsSentToGoneWindows() {
    if (g_previousErrorHandler != nullptr) return;
    g_previousErrorHandler = XSetErrorHandler(OnXError);
}

void PlaceClientArea(SDL_Window* window, int x, int y) {
    Display* display = nullptr;
    Window x11Window = 0;
    if (!X11WindowOf(window, display, x11Window)) return;
    Window root = DefaultRootWindow(display);
    // All three in one round trip.
    char* names[] = {const_cast<char*>("_NET_SUPPORTED"), const_cast<char*>("_NET_REQUEST_FRAME_EXTENTS"),
                     const_cast<char*>("_NET_FRAME_EXTENTS")};
    Atom atoms[3] = {None, None, None};
    if (!XInternAtoms(display, names, 3, False, atoms)) return;
    const Atom supported = atoms[0], request = atoms[1], frameExtents = atoms[2];
    if (!ListsAtom(display, root, supported, request)) return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x11Window;
    event.xclient.message_type = request;
    event.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // The answer is a property on the window, usually within one round trip;
    // a window manager that never answers costs a fifth of a second once.
    long extents[4] = {0, 0, 0, 0};
    Uint32 deadline = SDL_GetTicks() + 200;
    for (;;) {
        XSync(display, False);
        if (FrameExtents(display, x11Window, frameExtents, extents)) break;
        if (SDL_TICKS_PASSED(SDL_GetTicks(), deadline)) return;
        SDL_Delay(1);
    }
    XMoveWindow(display, x11Window, x - static_cast<int>(extents[0]), y - static_cast<int>(extents[2]));
    XFlush(display);
}

bool MaximisedOnDesktop(SDL_Window* window) {
    Display* display = nullptr;
    Window x11Window = 0;
    if (!X11WindowOf(window, display, x11Window)) return false;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(display, x11Window, XInternAtom(display, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM,
                           &type, &format, &count, &after, &value) != Success)
        return false;
    if (value == nullptr) return false;
    // Xlib hands format-32 items over as longs, which is what an Atom is.
    const Atom* atoms = format == 32 ? reinterpret_cast<const Atom*>(value) : nullptr;
    bool maximised = atoms != nullptr &&
                     HasAtom(atoms, count, XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False)) &&
                     HasAtom(atoms, count, XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    XFree(value);
    return maximised;
}

bool MappedOnDesktop(SDL_Window* window) {
    Display* display = nullptr;
    Window x11Window = 0;
    XWindowAttributes attributes;
    if (!X11WindowOf(window, display, x11Window) || !XGetWindowAttributes(display, x11Window, &attributes))
        return false;
    return attributes.map_state == IsViewable;
}

bool WaitForX11Input(SDL_Window* window, int timeoutMs) {
    Display* display = nullptr;
    Window x11Window = 0;
    if (!X11WindowOf(window, display, x11Window)) return false;
    // Sends what is still to go, and takes in what has come: events that
    // came with a reply already lie in Xlib's queue, where the connection
    // would show nothing more to read.
    if (XPending(display) > 0) return true;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    poll(&connection, 1, timeoutMs);
    return true;
}

#else

void TellWindowManager(SDL_Window*, const FrameHints&) {}

void PlaceClientArea(SDL_Window*, int, int) {}

void IgnoreEventsSentToGoneWindows() {}

bool MaximisedOnDesktop(SDL_Window*) { return false; }

bool MappedOnDesktop(SDL_Window*) { return false; }

bool WaitForX11Input(SDL_Window*, int) { return false; }

#endif

}  // namespace platform::sdl
