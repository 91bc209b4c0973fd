// A window's client pixels as a plain image, and what the differential check
// does with two of them: compare a rectangle exactly or loosely, and write
// the two side by side with their differences marked for a person to look at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "x_session.h"

namespace winetest {

struct Box {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct Image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xRRGGBB, row by row
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool Empty() const { return pixels.empty(); }
};

Image Capture(const xsession::VirtualDisplay& display, Window window);

// Captures until two captures a little apart agree outside `ignore` (a
// blinking caret), so the picture is the settled one; the last capture when
// it never settles within timeoutMs.
Image CaptureSettled(const xsession::VirtualDisplay& display, Window window, const Box& ignore, int timeoutMs);

// How many pixels of the box differ between the images, outside the holes.
// Pixels outside either image count as different; two pixels that both have
// one of the interchangeable colours (the two of a pattern) count as alike.
int DifferentPixels(const Image& a, const Image& b, const Box& box, const std::vector<Box>& holes,
                    const std::vector<uint32_t>& interchangeable = {});

// Text compared loosely: the same background (the box's commonest colour),
// and about as much ink (pixels of another colour) on both sides. The same
// text drawn by two rasterisers passes; a missing text, a different
// background or another length of text does not.
struct TextComparison {
    uint32_t backgroundA, backgroundB;
    int inkA, inkB;
    bool Alike() const;
};
TextComparison CompareText(const Image& a, const Image& b, const Box& box);

// Writes a, b and their difference (red where they differ) side by side.
bool WriteComparison(const Image& a, const Image& b, const std::string& path);

}  // namespace winetest
