// Window images for the differential check; see window_image.h.
#include "window_image.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

namespace winetest {

namespace {

// Right and bottom are exclusive, so adjoining boxes share no pixel, and passing Box{} as `ignore`
// ignores nothing.
bool Inside(const Box& box, int x, int y) { return x >= box.left && x < box.right && y >= box.top && y < box.bottom; }

// The size test comes first because At checks no bounds. Two empty images count as the same, so
// CaptureSettled tests for emptiness itself.
bool SameOutside(const Image& a, const Image& b, const Box& ignore) {
    if (a.width != b.width || a.height != b.height) return false;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x)
            if (!Inside(ignore, x, y) && a.At(x, y) != b.At(x, y)) return false;
    return true;
}

}  // namespace

Image Capture(const xsession::VirtualDisplay& display, Window window) {
    Image image;
    int width = 0, height = 0;
    // Failure here or in XGetImage gives an empty 0 x 0 image, which callers tell by Empty().
    if (!display.Size(window, width, height) || width <= 0 || height <= 0) return image;
    XImage* x = XGetImage(display.X(), window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (x == nullptr) return image;
    image.width = width;
    image.height = height;
    image.pixels.resize(static_cast<size_t>(width) * height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            image.pixels[static_cast<size_t>(row) * width + column] =
                static_cast<uint32_t>(XGetPixel(x, column, row) & 0xffffff);
    XDestroyImage(x);
    return image;
}

// Each capture is compared with the one just before it, so a window still repainting keeps the
// loop going. Even a timeout of 0 gives two captures, 150 ms apart.
Image CaptureSettled(const xsession::VirtualDisplay& display, Window window, const Box& ignore, int timeoutMs) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    Image last = Capture(display, window);
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        Image next = Capture(display, window);
        if (!next.Empty() && SameOutside(last, next, ignore)) return next;
        last = next;
        if (std::chrono::steady_clock::now() > deadline) return last;
    }
}

int DifferentPixels(const Image& a, const Image& b, const Box& box, const std::vector<Box>& holes,
                    const std::vector<uint32_t>& interchangeable) {
    auto either = [&](uint32_t colour) {
        return std::find(interchangeable.begin(), interchangeable.end(), colour) != interchangeable.end();
    };
    int different = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            // Holes are tested first, so a pixel in a hole is not counted even where it lies
            // outside an image.
            if (std::any_of(holes.begin(), holes.end(), [&](const Box& hole) { return Inside(hole, x, y); }))
                continue;
            bool inA = x >= 0 && y >= 0 && x < a.width && y < a.height;
            bool inB = x >= 0 && y >= 0 && x < b.width && y < b.height;
            // This also keeps At in range. A 10 x 10 box reaching 2 columns past the narrower
            // image counts at least 20 pixels.
            if (!inA || !inB) {
                ++different;
            } else if (a.At(x, y) != b.At(x, y) && !(either(a.At(x, y)) && either(b.At(x, y)))) {
                ++different;
            }
        }
    return different;
}

namespace {

// The box's commonest colour and how many pixels have another one.
void BackgroundAndInk(const Image& image, const Box& box, uint32_t& background, int& ink) {
    std::map<uint32_t, int> counts;
    int total = 0;
    // The box is clipped to the image, so the part outside adds nothing, unlike in
    // DifferentPixels; a box wholly outside gives background 0 and no ink.
    for (int y = std::max(0, box.top); y < std::min(image.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(image.width, box.right); ++x, ++total) ++counts[image.At(x, y)];
    background = 0;
    int most = 0;
    // The map runs in ascending colour and the test is strict, so a tie goes to the lower value:
    // 50 pixels each of 0x000000 and 0xffffff give background 0 and ink 50.
    for (const auto& [colour, count] : counts)
        if (count > most) {
            most = count;
            background = colour;
        }
    ink = total - most;
}

}  // namespace

bool TextComparison::Alike() const {
    if (backgroundA != backgroundB) return false;
    // Ink of 100 against 60 passes (120 >= 100), 100 against 40 does not (80 < 100); 15 against 0
    // passes as stray pixels, 20 against 0 does not.
    int least = std::min(inkA, inkB), most = std::max(inkA, inkB);
    // A few stray pixels are no text; otherwise within a factor of two.
    return most < 20 || 2 * least >= most;
}

// Each image is measured on its own, so text that sits elsewhere within the box still passes.
TextComparison CompareText(const Image& a, const Image& b, const Box& box) {
    TextComparison result{};
    BackgroundAndInk(a, box, result.backgroundA, result.inkA);
    BackgroundAndInk(b, box, result.backgroundB, result.inkB);
    return result;
}

bool WriteComparison(const Image& a, const Image& b, const std::string& path) {
    int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    if (width == 0 || height == 0) return false;
    // RGB24 keeps each pixel in a native 32-bit word with the top byte unused, so 0xRRGGBB values
    // can be stored as they are.
    cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 3 * width, height);
    unsigned char* data = cairo_image_surface_get_data(png);
    int stride = cairo_image_surface_get_stride(png);
    auto pixel = [](const Image& image, int x, int y) -> uint32_t {
        return x < image.width && y < image.height ? image.At(x, y) : 0x808080u;
    };
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            // Shifting by 2 quarters each channel, and the mask drops the bits that slid in from
            // the channel above: 0xffffff becomes 0x3fffff, then 0x3f3f3f.
            uint32_t p = pixel(a, x, y), q = pixel(b, x, y);
            row[x] = p;
            row[width + x] = q;
            // The difference over a faded copy of the first image.
            row[2 * width + x] = p == q ? ((p >> 2) & 0x3f3f3f) : 0xff0000u;
        }
    }
    cairo_surface_mark_dirty(png);
    bool ok = cairo_surface_write_to_png(png, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(png);
    return ok;
}

}  // namespace winetest
