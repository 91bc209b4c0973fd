// The X11 framebuffer of one window: an MIT-SHM image with room to spare,
// presented with XShmPutImage; see sdl_x11_framebuffer.h.
#include "platform/backend/sdl/sdl_x11_framebuffer.h"

#include <cairo.h>

#ifdef ZUMBALO_SDL_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>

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

// Rows of the ring beyond the tallest image it holds: how far one scroll
// can go without moving pixels. A wheel notch scrolls a few lines.
constexpr int kScrollRoom = 64;

// One shared-memory image. Its rows are capacityWidth pixels apart whatever
// size the window has. The server sees the ring's rows once (`image`); this
// process sees them twice over from `mapping` on, so that an image may start
// at any row of the first pass and run on into the second. The image points
// at `info`, so a segment stays where it was made.
struct Segment {
    XShmSegmentInfo info{};
    XImage* image = nullptr;
    char* mapping = nullptr;
    size_t ringBytes = 0;
    int ringRows = 0;
    bool twice = false;  // the second pass is mapped: images may scroll
    int capacityWidth = 0;
    int capacityHeight = 0;
};

size_t PageSize() {
    long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? static_cast<size_t>(page) : 4096;
}

// The ring's memory mapped twice, one pass right after the other; false
// (nothing mapped) when the system will not place it so.
bool MapTwice(Segment& segment) {
    void* reserved = mmap(nullptr, 2 * segment.ringBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (reserved == MAP_FAILED) return false;
    char* first = static_cast<char*>(reserved);
    char* second = first + segment.ringBytes;
    // Each attachment takes the place of its half of the reservation.
    if (shmat(segment.info.shmid, first, SHM_REMAP) != first) {
        munmap(reserved, 2 * segment.ringBytes);
        return false;
    }
    if (shmat(segment.info.shmid, second, SHM_REMAP) != second) {
        shmdt(first);
        munmap(second, segment.ringBytes);
        return false;
    }
    segment.mapping = first;
    segment.twice = true;
    return true;
}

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
                CopyRows(*segment_, view_, *fresh, std::min(width, width_), std::min(height, height_));
                Release(*segment_);
            }
            segment_ = std::move(fresh);
            view_ = 0;
        }
        // The rows stay where they are; an image that would run past the
        // second pass starts at the same rows in the first.
        if (view_ + height > 2 * segment_->ringRows) view_ -= segment_->ringRows;
        width_ = width;
        height_ = height;
        return MakeImage();
    }

    cairo_surface_t* CurrentImage() const override { return image_; }

    cairo_surface_t* Scrolled(int rows) override {
        if (!segment_ || !segment_->twice || image_ == nullptr || std::abs(rows) > segment_->ringRows - height_)
            return nullptr;
        Finish();
        int ring = segment_->ringRows;
        // The old image, `rows` before the new one, must be in the mapping
        // too: the new one starts in whichever pass keeps both inside it.
        int view = view_ + rows;
        if (view < 0) view += ring;
        else if (view + height_ > 2 * ring) view -= ring;
        view_ = view;
        return MakeImage();
    }

    void Present(const RECT& dirty) override {
        int left = std::max<int>(0, dirty.left), top = std::max<int>(0, dirty.top);
        int right = std::min<int>(dirty.right, width_), bottom = std::min<int>(dirty.bottom, height_);
        if (!segment_ || right <= left || bottom <= top) return;
        cairo_surface_flush(image_);
        // The server sees the ring once: rows past its end are at its start.
        int ring = segment_->ringRows;
        int wrap = ring - view_ % ring;  // the first row of the image that lies past the end
        if (top < wrap && wrap < bottom) {
            Put(left, top, right, wrap);
            Put(left, wrap, right, bottom);
        } else {
            Put(left, top, right, bottom);
        }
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
    cairo_surface_t* MakeImage() {
        if (image_ != nullptr) cairo_surface_destroy(image_);
        image_ = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Row(*segment_, view_, 0)),
                                                     CAIRO_FORMAT_ARGB32, width_, height_,
                                                     segment_->image->bytes_per_line);
        return image_;
    }

    static char* Row(const Segment& segment, int view, int y) {
        return segment.mapping + static_cast<ptrdiff_t>(view + y) * segment.image->bytes_per_line;
    }

    // Rows [top, bottom) of the image, which lie in one pass of the ring.
    void Put(int left, int top, int right, int bottom) {
        int ringTop = (view_ + top) % segment_->ringRows;
        XShmPutImage(display_, window_, gc_, segment_->image, left, ringTop, left, top,
                     static_cast<unsigned>(right - left), static_cast<unsigned>(bottom - top), False);
    }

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
        // Rows a multiple of 64 bytes long make a whole number of pages of
        // at most 64 rows, which the ring must be to be mapped twice.
        width = (width + 15) / 16 * 16;
        size_t page = PageSize();
        size_t rowBytes = static_cast<size_t>(width) * 4;
        int rowsPerPages = static_cast<int>(page / std::gcd(rowBytes, page));
        int ring = (height + kScrollRoom + rowsPerPages - 1) / rowsPerPages * rowsPerPages;
        segment.image = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr,
                                        &segment.info, static_cast<unsigned>(width), static_cast<unsigned>(ring));
        if (segment.image == nullptr) return false;
        if (segment.image->bits_per_pixel != 32 || segment.image->byte_order != LSBFirst) {
            XDestroyImage(segment.image);
            return false;
        }
        segment.ringRows = ring;
        segment.ringBytes = static_cast<size_t>(segment.image->bytes_per_line) * static_cast<size_t>(ring);
        segment.info.shmid = shmget(IPC_PRIVATE, segment.ringBytes, IPC_CREAT | 0600);
        if (segment.info.shmid < 0) {
            XDestroyImage(segment.image);
            return false;
        }
        // Mapped once if not twice: the window then scrolls by moving pixels.
        if (segment.ringBytes % page != 0 || !MapTwice(segment)) {
            void* address = shmat(segment.info.shmid, nullptr, 0);
            if (address == reinterpret_cast<void*>(-1)) {
                shmctl(segment.info.shmid, IPC_RMID, nullptr);
                XDestroyImage(segment.image);
                return false;
            }
            segment.mapping = static_cast<char*>(address);
        }
        segment.info.shmaddr = segment.image->data = segment.mapping;
        segment.info.readOnly = False;
        g_attachRefused = false;
        XErrorHandler previous = XSetErrorHandler(NoteAttachRefused);
        Status attached = XShmAttach(display_, &segment.info);
        XSync(display_, False);
        XSetErrorHandler(previous);
        // Removed once both sides let go, however this process ends.
        shmctl(segment.info.shmid, IPC_RMID, nullptr);
        if (!attached || g_attachRefused) {
            Unmap(segment);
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
        Unmap(segment);
        segment.image->data = nullptr;
        XDestroyImage(segment.image);
        segment.image = nullptr;
    }

    static void Unmap(Segment& segment) {
        shmdt(segment.mapping);
        if (segment.twice) shmdt(segment.mapping + segment.ringBytes);
        segment.mapping = nullptr;
    }

    // The old image's rows, from where they lie in its ring, to the top of a
    // new ring.
    static void CopyRows(const Segment& from, int fromView, const Segment& to, int width, int height) {
        for (int y = 0; y < height; ++y)
            std::memcpy(Row(to, 0, y), Row(from, fromView, y), static_cast<size_t>(width) * 4);
    }

    Display* display_;
    ::Window window_;
    Visual* visual_;
    int depth_;
    GC gc_;
    std::unique_ptr<Segment> segment_;
    cairo_surface_t* image_ = nullptr;
    int view_ = 0;  // the ring's row where the image starts, in its first or second pass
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
