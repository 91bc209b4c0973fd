// Applying a top-level window's state to its SDL window, and presenting its
// pixels through SDL's software path.
//
// The real window's own frame is drawn by the desktop's window manager, so the
// SDL window is exactly the client area: its size is the client size and its
// position is the client area's screen position. Size limits from
// WM_GETMINMAXINFO are outer sizes and are turned into client sizes with the
// frame the window manager computes for the style, so a limit means the same
// client size here as on Windows.
#include "platform/backend/sdl/sdl_window.h"

#include <cairo.h>

#include <algorithm>

#include "platform/backend/sdl/sdl_prefault.h"
#include "platform/backend/sdl/sdl_wayland.h"
#include "platform/backend/sdl/sdl_x11.h"
#include "platform/kernel/utf.h"

namespace platform::sdl {

namespace {

// SDL cannot lift a maximum size once set; this stands for "no limit".
constexpr int kNoLimit = 16384;

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }
bool IsResizable(DWORD style) { return (style & WS_THICKFRAME) != 0; }

Uint32 CreationFlags(const TopLevelState& state) {
    Uint32 flags = SDL_WINDOW_HIDDEN;
    if (IsResizable(state.style)) flags |= SDL_WINDOW_RESIZABLE;
    // A popup without a caption (a menu, a splash) has no frame on Windows either.
    if ((state.style & WS_POPUP) != 0 && !HasCaption(state.style)) flags |= SDL_WINDOW_BORDERLESS;
    // Owned windows (dialogs, message boxes) have no task-bar button on Windows.
    if (state.owner != nullptr) flags |= SDL_WINDOW_SKIP_TASKBAR;
    return flags;
}

// The frame the desktop draws offers what the Windows frame would: no
// minimise or maximise box on a dialog, no sizing of a fixed frame.
void ApplyFrameHints(SdlWindow& window, const TopLevelState& state) {
    TellWindowManager(window.window, FrameHintsFor(state.style, state.exStyle, state.owner != nullptr));
}

// The window manager has let go of the image: SDL is about to replace or
// free the surface under it.
void ForgetImage(SdlWindow& window) {
    if (window.image != nullptr) cairo_surface_destroy(window.image);
    window.image = nullptr;
}

// SDL may make the new surface at the old one's address, so the image is
// checked against what the surface holds, not against its address.
bool ImageWraps(cairo_surface_t* image, const SDL_Surface* surface) {
    return image != nullptr && surface != nullptr && cairo_image_surface_get_data(image) == surface->pixels &&
           cairo_image_surface_get_width(image) == surface->w && cairo_image_surface_get_height(image) == surface->h &&
           cairo_image_surface_get_stride(image) == surface->pitch;
}

bool SizeIs(const SdlWindow& window, int width, int height) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window.window, &w, &h);
    return w == width && h == height;
}

bool ImageSizeIs(cairo_surface_t* image, int width, int height) {
    return cairo_image_surface_get_width(image) == width && cairo_image_surface_get_height(image) == height;
}

// The framebuffer's image at width x height, made anew only at another size.
cairo_surface_t* FramebufferImage(X11Framebuffer& framebuffer, int width, int height) {
    cairo_surface_t* current = framebuffer.CurrentImage();
    if (current != nullptr && ImageSizeIs(current, width, height)) return current;
    return framebuffer.Image(width, height);
}

// On X11 the window gets a framebuffer of its own the first time one is
// asked for, and SDL's window surface is never made.
X11Framebuffer* FramebufferOf(SdlWindow& window, int width, int height) {
    if (!window.framebufferTried) {
        window.framebufferTried = true;
        window.framebuffer = X11Framebuffer::Make(window.window, width, height);
    }
    return window.framebuffer.get();
}

// The window manager presents its own image only between a resize and
// adopting the framebuffer of the new size: the part both have goes into
// the framebuffer first.
void PresentThroughFramebuffer(SdlWindow& window, cairo_surface_t* pixels, const RECT& dirty) {
    X11Framebuffer& framebuffer = *window.framebuffer;
    if (pixels != framebuffer.CurrentImage()) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.window, &width, &height);
        cairo_surface_t* target = FramebufferImage(framebuffer, width, height);
        if (target == nullptr) return;
        framebuffer.Finish();
        cairo_surface_flush(pixels);
        cairo_t* cr = cairo_create(target);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, pixels, 0, 0);
        cairo_rectangle(cr, dirty.left, dirty.top, Width(dirty), Height(dirty));
        cairo_fill(cr);
        cairo_destroy(cr);
        cairo_surface_flush(target);
    } else if (!WindowSurfaceImageIsCurrent(window, pixels)) {
        return;
    }
    framebuffer.Present(dirty);
}

bool DrawableAsImage(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SIZE ClientSizeForOuter(SIZE outer, DWORD style, DWORD exStyle) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return SIZE{std::max<LONG>(0, outer.cx - Width(frame)), std::max<LONG>(0, outer.cy - Height(frame))};
}

std::unique_ptr<SdlWindow> CreateSdlWindow(const TopLevelState& state) {
    auto created = std::make_unique<SdlWindow>();
    created->hwnd = state.hwnd;
    created->client = state.clientRect;
    created->window = SDL_CreateWindow(kernel::ToUtf8(state.title).c_str(), state.clientRect.left,
                                       state.clientRect.top, std::max(1, Width(state.clientRect)),
                                       std::max(1, Height(state.clientRect)), CreationFlags(state));
    if (created->window == nullptr) return nullptr;
    created->id = SDL_GetWindowID(created->window);
    // Still hidden: the desktop reads the kind of window when it is mapped.
    ApplyFrameHints(*created, state);
    return created;
}

void DestroySdlWindow(SdlWindow& window) {
    ForgetImage(window);
    window.framebuffer.reset();
    if (window.window != nullptr) {
        SilenceBeforeDestroy(window.window);
        SDL_DestroyWindow(window.window);
    }
    window.window = nullptr;
}

void ApplyTitle(SdlWindow& window, const TopLevelState& state) {
    SDL_SetWindowTitle(window.window, kernel::ToUtf8(state.title).c_str());
}

void ApplyLimits(SdlWindow& window, const TopLevelState& state) {
    SIZE least = ClientSizeForOuter(state.minTrackSize, state.style, state.exStyle);
    SDL_SetWindowMinimumSize(window.window, std::max<int>(1, least.cx), std::max<int>(1, least.cy));
    // The default maximum is the screen plus the frame: only a smaller one is a
    // real limit, and a screen larger than display 0 must stay reachable.
    SIZE most = ClientSizeForOuter(state.maxTrackSize, state.style, state.exStyle);
    SDL_Rect screen{0, 0, kNoLimit, kNoLimit};
    SDL_GetDisplayBounds(0, &screen);
    int maxWidth = most.cx > 0 && most.cx < screen.w ? static_cast<int>(most.cx) : kNoLimit;
    int maxHeight = most.cy > 0 && most.cy < screen.h ? static_cast<int>(most.cy) : kNoLimit;
    // A window that never had a maximum needs none: setting one out of reach
    // would cost the X server a round trip and a resize for nothing.
    int currentWidth = 0, currentHeight = 0;
    SDL_GetWindowMaximumSize(window.window, &currentWidth, &currentHeight);
    bool neverLimited = currentWidth == 0 && currentHeight == 0;
    if (!neverLimited || maxWidth != kNoLimit || maxHeight != kNoLimit)
        SDL_SetWindowMaximumSize(window.window, maxWidth, maxHeight);
    SDL_SetWindowResizable(window.window, IsResizable(state.style) ? SDL_TRUE : SDL_FALSE);
}

void ApplyGeometry(SdlWindow& window, const TopLevelState& state) {
    window.client = state.clientRect;
    // A minimised or maximised window's place belongs to the desktop; the
    // restored rectangle is applied when the window is restored.
    if (state.showState != 0) return;
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window.window, &x, &y);
    SDL_GetWindowSize(window.window, &width, &height);
    int wantedWidth = std::max(1, Width(state.clientRect)), wantedHeight = std::max(1, Height(state.clientRect));
    if (width != wantedWidth || height != wantedHeight) SDL_SetWindowSize(window.window, wantedWidth, wantedHeight);
    if (x != state.clientRect.left || y != state.clientRect.top)
        SDL_SetWindowPosition(window.window, state.clientRect.left, state.clientRect.top);
}

VisibilityPlan PlanVisibility(const SdlWindow& known, const TopLevelState& state) {
    VisibilityPlan plan;
    if (!state.visible) {
        plan.hide = known.visible;
        return plan;
    }
    // A window being shown is given its show state afresh, whatever became of
    // it while it was hidden.
    plan.show = !known.visible;
    if (plan.show || state.showState != known.showState) plan.showState = state.showState;
    return plan;
}

void ApplyVisibility(SdlWindow& window, const TopLevelState& state) {
    VisibilityPlan plan = PlanVisibility(window, state);
    window.visible = state.visible;
    window.showState = state.showState;
    if (plan.hide) SDL_HideWindow(window.window);
    if (plan.show) {
        // The client area goes where Windows would put it, whatever frame the
        // desktop draws round it, so a dialog centred on its owner is centred
        // on the screen too. Placed last, as SDL moves a hidden window back to
        // its own idea of the corner whenever its size limits change.
        PlaceClientArea(window.window, state.clientRect.left, state.clientRect.top);
        SDL_ShowWindow(window.window);
    }
    Uint32 flags = SDL_GetWindowFlags(window.window);
    switch (plan.showState) {
        case 1:
            SDL_MinimizeWindow(window.window);
            break;
        case 2:
            SDL_MaximizeWindow(window.window);
            break;
        case 0:
            if ((flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) != 0) {
                SDL_RestoreWindow(window.window);
                ApplyGeometry(window, state);
            }
            break;
        default:
            break;
    }
}

void ApplyOwner(SdlWindow& window, const TopLevelState& state, SdlWindow* owner) {
    if (window.owner != state.owner) ApplyFrameHints(window, state);
    window.owner = state.owner;
    if (owner == nullptr || owner->window == nullptr) return;
    // Tells the desktop the window belongs to its owner: it stays above it and
    // goes with it when the owner is minimised.
    SDL_SetWindowModalFor(window.window, owner->window);
    if (state.visible) SDL_RaiseWindow(window.window);
}

void TellOwnerOnShow(SdlWindow& window, SdlWindow* owner) {
    if (owner != nullptr && owner->window != nullptr) SDL_SetWindowModalFor(window.window, owner->window);
}

void ApplyIcon(SdlWindow& window, SDL_Surface* icon) {
    if (icon != nullptr) SDL_SetWindowIcon(window.window, icon);
}

void Activate(SdlWindow& window) {
    if (SDL_GetKeyboardFocus() == window.window) return;
    SDL_RaiseWindow(window.window);
}

// The X server's pixel layout of a 24-bit window (and SDL's 32-bit formats)
// is Cairo's ARGB32 layout; the unused byte is never read.
cairo_surface_t* WindowSurfaceImage(SdlWindow& window, int width, int height) {
    if (!SizeIs(window, width, height)) return nullptr;
    if (X11Framebuffer* framebuffer = FramebufferOf(window, width, height))
        return FramebufferImage(*framebuffer, width, height);
    SDL_Surface* surface = SDL_GetWindowSurface(window.window);
    if (!ImageWraps(window.image, surface)) ForgetImage(window);
    if (surface == nullptr || surface->w != width || surface->h != height || !DrawableAsImage(surface)) return nullptr;
    if (window.image == nullptr) {
        PrefaultForWriting(surface->pixels, static_cast<size_t>(surface->pitch) * static_cast<size_t>(surface->h));
        cairo_surface_t* image = cairo_image_surface_create_for_data(
            static_cast<unsigned char*>(surface->pixels), CAIRO_FORMAT_ARGB32, width, height, surface->pitch);
        if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(image);
            return nullptr;
        }
        window.image = image;
    }
    return window.image;
}

// SDL marks the surface stale when the window's size changes (a resize by
// the user, or ours); it is replaced at the next SDL_GetWindowSurface. Our
// own framebuffer goes by the same size.
bool WindowSurfaceImageIsCurrent(const SdlWindow& window, cairo_surface_t* image) {
    cairo_surface_t* current = window.framebuffer ? window.framebuffer->CurrentImage() : window.image;
    if (image == nullptr || image != current) return false;
    return SizeIs(window, cairo_image_surface_get_width(image), cairo_image_surface_get_height(image));
}

bool WindowSurfaceKeepsPixels(const SdlWindow& window) { return window.framebuffer != nullptr; }

cairo_surface_t* ScrolledWindowSurfaceImage(SdlWindow& window, int rows) {
    return window.framebuffer ? window.framebuffer->Scrolled(rows) : nullptr;
}

void FinishPresenting(SdlWindow& window) {
    if (window.framebuffer) window.framebuffer->Finish();
}

void PresentPixels(SdlWindow& window, cairo_surface_t* pixels, const RECT& dirty) {
    if (pixels == nullptr || cairo_surface_get_type(pixels) != CAIRO_SURFACE_TYPE_IMAGE) return;
    if (window.framebuffer) {
        PresentThroughFramebuffer(window, pixels, dirty);
        return;
    }
    if (pixels == window.image) {
        // Drawn in place. A stale surface (a resize not yet taken in) shows
        // nothing: the window manager moves to the new one and presents it all.
        int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
        int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
        int right = std::min<int>(dirty.right, width), bottom = std::min<int>(dirty.bottom, height);
        if (right <= left || bottom <= top || !WindowSurfaceImageIsCurrent(window, pixels)) return;
        cairo_surface_flush(pixels);
        SDL_Rect area{left, top, right - left, bottom - top};
        SDL_UpdateWindowSurfaceRects(window.window, &area, 1);
        return;
    }
    // The window surface is recreated after every resize, so it is fetched
    // each time rather than kept. The window manager does not draw into an
    // earlier one any more (it is drawing into `pixels`).
    SDL_Surface* target = SDL_GetWindowSurface(window.window);
    if (!ImageWraps(window.image, target)) ForgetImage(window);
    if (target == nullptr) return;
    cairo_surface_flush(pixels);
    int width = cairo_image_surface_get_width(pixels), height = cairo_image_surface_get_height(pixels);
    // During a resize the two sizes differ until the window manager has made
    // its new image; only the part both have is copied.
    int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
    int right = std::min({static_cast<int>(dirty.right), width, target->w});
    int bottom = std::min({static_cast<int>(dirty.bottom), height, target->h});
    if (right <= left || bottom <= top) return;

    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(cairo_image_surface_get_data(pixels), width, height,
                                                             32, cairo_image_surface_get_stride(pixels),
                                                             SDL_PIXELFORMAT_ARGB8888);
    if (source == nullptr) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect area{left, top, right - left, bottom - top};
    SDL_Rect place = area;
    SDL_BlitSurface(source, &area, target, &place);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(window.window, &area, 1);
}

}  // namespace platform::sdl
