// The X11 framebuffer of one window: an MIT-SHM image with room to spare,
// presented with XShmPutImage; see sdl_x11_framebuffer.h.
#include "platform/backend/sdl/sdl_x11_framebuffer.h"

#include <cairo.h>

#ifdef ZUMBALO_SDL_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstring>

#include "platform/backend/sdl/sdl_prefault.h"
#include "platform/backend/sdl/sdl_x11_window.h"
#endif

namespace platform::sdl {

#ifdef ZUMBALO_SDL_X11

namespace {

// A framebuffer that must grow takes this much more than asked for, up to
// the screen's size: a border dragged outwards then takes new memory once,
// not at every step.
constexpr double kRoomToSpare = 1.25;

// One shared-memory image. Its rows are capacityWidth pixels apart whatever
// size the window has. The image points at `info`, so a segment stays where
// it was made.
struct Segment {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    int capacityWidth = 0;
    int capacityHeight = 0;
};

bool g_attachRefused = false;

int NoteAttachRefused(Display*, XErrorEvent*) {
    g_attachRefused = true;
    return 0;
}

// The pixel layout Cairo draws (ARGB32, little-endian) is a 24-bit TrueColor
// window's at 32 bits per pixel; anything else keeps SDL's converting path.
bool DrawsAsCairo(const XWindowAttributes& attributes) {
    const Visual* visual = attributes.visual;
    return visual != nullptr && (attributes.depth == 24 || attributes.depth == 32) && visual->red_mask == 0xff0000 &&
           visual->green_mask == 0xff00 && visual->blue_mask == 0xff;
}

class SharedFramebuffer final : public X11Framebuffer {
public:
    SharedFramebuffer(Display* display, ::Window window, const XWindowAttributes& attributes)
        : display_(display), window_(window), visual_(attributes.visual), depth_(attributes.depth) {
        XGCValues values{};
        // A put never needs the server to say what it could not draw.
        values.graphics_exposures = False;
        gc_ = XCreateGC(display_, window_, GCGraphicsExposures, &values);
    }

    ~SharedFramebuffer() override {
        Finish();
        if (image_ != nullptr) cairo_surface_destroy(image_);
        if (segment_) Release(*segment_);
        XFreeGC(display_, gc_);
    }

    cairo_surface_t* Image(int width, int height) override {
        width = std::max(1, width);
        height = std::max(1, height);
        Finish();
        if (!segment_ || !Fits(width, height)) {
            auto fresh = std::make_unique<Segment>();
            if (!Allocate(*fresh, width, height)) return nullptr;
            // Only the rows about to be drawn.
            PrefaultForWriting(fresh->info.shmaddr,
                               static_cast<size_t>(fresh->image->bytes_per_line) * static_cast<size_t>(height));
            if (segment_) {
                CopyRows(*segment_, *fresh, std::min(width, width_), std::min(height, height_));
                Release(*segment_);
            }
            segment_ = std::move(fresh);
        }
        if (image_ != nullptr) cairo_surface_destroy(image_);
        image_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(segment_->image->data),
                                                     CAIRO_FORMAT_ARGB32, width, height,
                                                     segment_->image->bytes_per_line);
        width_ = width;
        height_ = height;
        return image_;
    }

    cairo_surface_t* CurrentImage() const override { return image_; }

    void Present(const RECT& dirty) override {
        int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
        int right = std::min<int>(dirty.right, width_), bottom = std::min<int>(dirty.bottom, height_);
        if (!segment_ || right <= left || bottom <= top) return;
        cairo_surface_flush(image_);
        XShmPutImage(display_, window_, gc_, segment_->image, left, top, left, top, static_cast<unsigned>(right - left),
                     static_cast<unsigned>(bottom - top), False);
        unread_ = true;
    }

    // One round trip for all the rectangles of a present, not one each.
    void Finish() override {
        if (!unread_) return;
        XSync(display_, False);
        unread_ = false;
    }

    // Whether the memory can be made and the server can read it: not when it
    // is on another machine, or refuses for another reason.
    bool Start(int width, int height) { return Image(width, height) != nullptr; }

private:
    bool Fits(int width, int height) const {
        if (width > segment_->capacityWidth || height > segment_->capacityHeight) return false;
        // Much smaller than the memory: give most of it back.
        return 4ll * width * height >= static_cast<long long>(segment_->capacityWidth) * segment_->capacityHeight;
    }

    bool Allocate(Segment& segment, int width, int height) {
        // The first framebuffer is the window's size; one that must grow gets
        // room, up to the screen (and never less than asked for).
        if (segment_ && (width > segment_->capacityWidth || height > segment_->capacityHeight)) {
            int screen = DefaultScreen(display_);
            width = std::max(width, std::min(DisplayWidth(display_, screen), static_cast<int>(width * kRoomToSpare)));
            height =
                std::max(height, std::min(DisplayHeight(display_, screen), static_cast<int>(height * kRoomToSpare)));
        }
        segment.image = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr,
                                        &segment.info, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (segment.image == nullptr) return false;
        if (segment.image->bits_per_pixel != 32 || segment.image->byte_order != LSBFirst) {
            XDestroyImage(segment.image);
            return false;
        }
        size_t bytes = static_cast<size_t>(segment.image->bytes_per_line) * static_cast<size_t>(height);
        segment.info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment.info.shmid < 0) {
            XDestroyImage(segment.image);
            return false;
        }
        void* address = shmat(segment.info.shmid, nullptr, 0);
        if (address == reinterpret_cast<void*>(-1)) {
            shmctl(segment.info.shmid, IPC_RMID, nullptr);
            XDestroyImage(segment.image);
            return false;
        }
        segment.info.shmaddr = segment.image->data = static_cast<char*>(address);
        segment.info.readOnly = False;
        g_attachRefused = false;
        XErrorHandler previous = XSetErrorHandler(NoteAttachRefused);
        Status attached = XShmAttach(display_, &segment.info);
        XSync(display_, False);
        XSetErrorHandler(previous);
        // Removed once both sides let go, however this process ends.
        shmctl(segment.info.shmid, IPC_RMID, nullptr);
        if (!attached || g_attachRefused) {
            shmdt(segment.info.shmaddr);
            segment.image->data = nullptr;
            XDestroyImage(segment.image);
            return false;
        }
        segment.capacityWidth = width;
        segment.capacityHeight = height;
        return true;
    }

    void Release(Segment& segment) {
        XShmDetach(display_, &segment.info);
        shmdt(segment.info.shmaddr);
        segment.image->data = nullptr;
        XDestroyImage(segment.image);
        segment.image = nullptr;
    }

    static void CopyRows(const Segment& from, const Segment& to, int width, int height) {
        for (int y = 0; y < height; ++y)
            std::memcpy(to.image->data + static_cast<ptrdiff_t>(y) * to.image->bytes_per_line,
                        from.image->data + static_cast<ptrdiff_t>(y) * from.image->bytes_per_line,
                        static_cast<size_t>(width) * 4);
    }

    Display* display_;
    ::Window window_;
    Visual* visual_;
    int depth_;
    GC gc_;
    std::unique_ptr<Segment> segment_;
    cairo_surface_t* image_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool unread_ = false;  // presented pixels the server may not have read yet
};

}  // namespace

std::unique_ptr<X11Framebuffer> X11Framebuffer::Make(SDL_Window* window, int width, int height) {
    Display* display = nullptr;
    ::Window x11Window = 0;
    if (!X11WindowOf(window, display, x11Window)) return nullptr;
    // Only the first version's requests are used, so the version is not asked.
    if (!XShmQueryExtension(display)) return nullptr;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, x11Window, &attributes) || !DrawsAsCairo(attributes)) return nullptr;
    auto framebuffer = std::make_unique<SharedFramebuffer>(display, x11Window, attributes);
    if (!framebuffer->Start(width, height)) return nullptr;
    return framebuffer;
}

#else

std::unique_ptr<X11Framebuffer> X11Framebuffer::Make(SDL_Window*, int, int) { return nullptr; }

#endif

}  // namespace platform::sdl
