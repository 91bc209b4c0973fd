// Turns the executable's icon resource into the image SDL puts on the window.
//
// Cairo decodes the PNG (the layer draws with Cairo anyway), but gives
// premultiplied pixels; window managers expect straight alpha, so each pixel
// is divided back, or the icon's soft edges would come out dark.
#include "platform/backend/sdl/sdl_icon.h"

#include "platform/gdi/png.h"

namespace platform::sdl {

namespace {

uint32_t Unpremultiply(uint32_t pixel) {
    uint32_t alpha = pixel >> 24;
    if (alpha == 0 || alpha == 255) return pixel;
    auto channel = [&](int shift) { return ((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha) << shift; };
    return (alpha << 24) | channel(16) | channel(8) | channel(0);
}

}  // namespace

const resources::IconImage* PickIconImage(const std::vector<resources::IconImage>& images, int wanted) {
    const resources::IconImage* best = nullptr;
    for (const auto& image : images) {
        bool bigEnough = image.size >= wanted;
        if (best == nullptr) {
            best = &image;
        } else if (bigEnough) {
            if (best->size < wanted || image.size < best->size) best = &image;
        } else if (best->size < wanted && image.size > best->size) {
            best = &image;
        }
    }
    return best;
}

SDL_Surface* DecodeIconImage(const resources::IconImage& image) {
    cairo_surface_t* png = gdi::DecodePng(image.png, image.length);
    if (png == nullptr) return nullptr;
    int width = cairo_image_surface_get_width(png);
    int height = cairo_image_surface_get_height(png);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // An opaque PNG decodes without alpha, and the unused byte may hold anything.
    uint32_t opaque = cairo_image_surface_get_format(png) == CAIRO_FORMAT_RGB24 ? 0xff000000u : 0;
    if (icon != nullptr) {
        const unsigned char* source = cairo_image_surface_get_data(png);
        int sourceStride = cairo_image_surface_get_stride(png);
        for (int y = 0; y < height; ++y) {
            auto* in = reinterpret_cast<const uint32_t*>(source + y * sourceStride);
            auto* out = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(icon->pixels) + y * icon->pitch);
            for (int x = 0; x < width; ++x) out[x] = Unpremultiply(in[x] | opaque);
        }
    }
    cairo_surface_destroy(png);
    return icon;
}

}  // namespace platform::sdl
