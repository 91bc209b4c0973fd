// The window icon: which image of the group is used, and that its pixels reach
// SDL with straight alpha.
#include <gtest/gtest.h>

#include <cairo.h>

#include <vector>

#include "platform/backend/sdl/sdl_icon.h"

namespace {

using platform::resources::IconImage;
using platform::sdl::DecodeIconImage;
using platform::sdl::PickIconImage;

// Two steps are tested apart: choosing an image from a group by its size, and decoding the chosen
// PNG bytes into an SDL surface. For the choice, this helper builds images with a size but null
// data, so PickIconImage has to decide without reading any bytes. For the decoding, cairo draws a
// tiny picture and writes it as a PNG into memory through Append, so the test needs no file on
// disk.
std::vector<IconImage> Group(std::initializer_list<int> sizes) {
    std::vector<IconImage> images;
    for (int size : sizes) images.push_back(IconImage{size, nullptr, 0});
    return images;
}

TEST(PickIconImageTest, TakesTheSmallestThatIsBigEnoughElseTheLargest) {
    struct Case {
        const char* name;
        std::vector<IconImage> images;
        int wanted;
        int picked;  // 0: none
    };
    const Case cases[] = {
        {"exact size", Group({16, 24, 32, 48, 64, 128, 256}), 64, 64},
        {"next size up", Group({16, 32, 128, 256}), 64, 128},
        {"order does not matter", Group({256, 128, 16, 32}), 64, 128},
        {"all too small: the largest", Group({16, 24, 48}), 64, 48},
        {"one image", Group({256}), 64, 256},
        {"empty group", Group({}), 64, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null result is the answer for an empty group; it is mapped to 0 below so that it fits
        // the table.
        const IconImage* picked = PickIconImage(c.images, c.wanted);
        EXPECT_EQ(picked == nullptr ? 0 : picked->size, c.picked);
    }
}

// Cairo hands over the PNG in several pieces, so each call must add to the end of the vector; a
// status other than success would stop the writing.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// A 2 x 1 PNG: an opaque red pixel and a half-transparent white one.
std::vector<unsigned char> TwoPixelPng() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 2, 1);
    cairo_t* cr = cairo_create(surface);
    // SOURCE stores colour and alpha as given instead of blending them with what the surface
    // holds.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 1, 0, 0, 1);
    cairo_rectangle(cr, 0, 0, 1, 1);
    cairo_fill(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.5);
    cairo_rectangle(cr, 1, 0, 1, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    std::vector<unsigned char> bytes;
    // Cairo keeps pixels premultiplied but PNG holds straight alpha, so the half-transparent
    // white, about 128 in all four channels in memory, is written as 255, 255, 255 with alpha 128.
    cairo_surface_write_to_png_stream(surface, Append, &bytes);
    cairo_surface_destroy(surface);
    return bytes;
}

TEST(DecodeIconImageTest, GivesStraightAlphaPixels) {
    std::vector<unsigned char> png = TwoPixelPng();
    SDL_Surface* icon = DecodeIconImage(IconImage{2, png.data(), png.size()});
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->w, 2);
    ASSERT_EQ(icon->h, 1);
    // Both pixels lie in the first row, so they can be indexed without the surface's pitch.
    auto* pixels = static_cast<const uint32_t*>(icon->pixels);
    Uint8 r, g, b, a;
    SDL_GetRGBA(pixels[0], icon->format, &r, &g, &b, &a);
    EXPECT_EQ((std::vector<int>{r, g, b, a}), (std::vector<int>{255, 0, 0, 255}));
    SDL_GetRGBA(pixels[1], icon->format, &r, &g, &b, &a);
    // Premultiplied, white at half alpha would read as grey (128, 128, 128).
    EXPECT_GE(r, 254);
    EXPECT_GE(g, 254);
    EXPECT_GE(b, 254);
    // One step of tolerance, because half of 255 is 127.5 and may round either way.
    EXPECT_NEAR(a, 128, 1);
    SDL_FreeSurface(icon);
}

TEST(DecodeIconImageTest, RefusesBytesThatAreNotAPng) {
    // The first four bytes match the PNG signature and the rest do not, so a check of the opening
    // bytes alone would not refuse this.
    const unsigned char junk[] = {0x89, 'P', 'N', 'G', 0, 1, 2, 3};
    EXPECT_EQ(DecodeIconImage(IconImage{16, junk, sizeof junk}), nullptr);
    std::vector<unsigned char> png = TwoPixelPng();
    EXPECT_EQ(DecodeIconImage(IconImage{2, png.data(), png.size() / 2}), nullptr) << "a cut-off PNG";
}

}  // namespace
