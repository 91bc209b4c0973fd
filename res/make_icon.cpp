// Draws Zumbalo's icon, a pair of headphones around a play symbol on a dark
// violet tile, as the PNG images of the icon group (16 to 256 pixels square),
// and packs the same images into zumbalo.ico for the Windows resource script.
//
// The images are committed beside this file; run the `zumbalo_icons` target
// after changing the drawing. The design is laid out on a 256-unit square and
// scaled, but strokes and corners keep a minimum width in pixels so that the
// headphones still read at 16 pixels instead of fading into the tile.
//
// Usage: zumbalo_make_icon OUTPUT_DIRECTORY
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

void SetColour(cairo_t* cr, unsigned rgb, double alpha = 1.0) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0,
                          alpha);
}

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// The dark violet tile with a soft light from the top.
void DrawTile(cairo_t* cr, double unit) {
    double inset = std::max(8.0, 0.5 / unit);
    RoundedRect(cr, inset, inset, 256 - 2 * inset, 256 - 2 * inset, 52);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 256);
    cairo_pattern_add_color_stop_rgb(shade, 0.0, 0x5a / 255.0, 0x2d / 255.0, 0x91 / 255.0);
    cairo_pattern_add_color_stop_rgb(shade, 1.0, 0x26 / 255.0, 0x10 / 255.0, 0x45 / 255.0);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// The headband over the top and the two ear cups at the sides.
void DrawHeadphones(cairo_t* cr, double unit) {
    const unsigned kBand = 0xf3ecff;
    double band = std::max(20.0, 1.7 / unit);
    cairo_set_line_width(cr, band);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColour(cr, kBand);
    cairo_arc(cr, 128, 146, 82, M_PI, 2 * M_PI);
    cairo_stroke(cr);
    // The band comes down into the cups.
    cairo_move_to(cr, 46, 146);
    cairo_line_to(cr, 46, 160);
    cairo_move_to(cr, 210, 146);
    cairo_line_to(cr, 210, 160);
    cairo_stroke(cr);

    double cupWidth = std::max(40.0, 3.0 / unit);
    for (double centre : {52.0, 204.0}) {
        RoundedRect(cr, centre - cupWidth / 2, 132, cupWidth, 80, std::min(16.0, cupWidth / 2));
        SetColour(cr, kBand);
        cairo_fill(cr);
    }
    // The cushions, a darker lilac on the inner side of each cup, only where
    // there are pixels enough to show them.
    if (unit * 256 >= 32) {
        for (double centre : {52.0 + cupWidth / 2 - 8, 204.0 - cupWidth / 2 + 8}) {
            RoundedRect(cr, centre - 8, 140, 16, 64, 8);
            SetColour(cr, 0xb89ae8);
            cairo_fill(cr);
        }
    }
}

// The play symbol between the cups, with rounded corners as a drawn button has.
void DrawPlay(cairo_t* cr, double unit) {
    cairo_move_to(cr, 108, 124);
    cairo_line_to(cr, 108, 196);
    cairo_line_to(cr, 168, 160);
    cairo_close_path(cr);
    SetColour(cr, 0xff5fa2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, std::max(10.0, 0.6 / unit));
    cairo_fill_preserve(cr);
    cairo_stroke(cr);
}

bool WriteIcon(int size, const std::string& directory) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    double unit = size / 256.0;
    cairo_scale(cr, unit, unit);
    DrawTile(cr, unit);
    DrawHeadphones(cr, unit);
    DrawPlay(cr, unit);
    cairo_destroy(cr);
    std::string path = directory + "/zumbalo-" + std::to_string(size) + ".png";
    bool ok = cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) std::fprintf(stderr, "zumbalo_make_icon: cannot write %s\n", path.c_str());
    return ok;
}

std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void PutLittle(std::vector<unsigned char>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

// An .ico file may hold PNG images as they are: a directory of entries, each
// naming its size (0 for 256) and where its bytes lie, then the PNG bytes.
bool WriteIco(const std::string& directory) {
    std::vector<std::vector<unsigned char>> images;
    for (int size : kSizes) images.push_back(ReadFile(directory + "/zumbalo-" + std::to_string(size) + ".png"));
    std::vector<unsigned char> ico;
    PutLittle(ico, 0, 2);  // reserved
    PutLittle(ico, 1, 2);  // type: icon
    PutLittle(ico, static_cast<uint32_t>(images.size()), 2);
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        int size = kSizes[i];
        PutLittle(ico, size == 256 ? 0 : size, 1);
        PutLittle(ico, size == 256 ? 0 : size, 1);
        PutLittle(ico, 0, 1);   // no palette
        PutLittle(ico, 0, 1);   // reserved
        PutLittle(ico, 1, 2);   // colour planes
        PutLittle(ico, 32, 2);  // bits per pixel
        PutLittle(ico, static_cast<uint32_t>(images[i].size()), 4);
        PutLittle(ico, offset, 4);
        offset += static_cast<uint32_t>(images[i].size());
    }
    for (const auto& image : images) ico.insert(ico.end(), image.begin(), image.end());
    std::ofstream out(directory + "/zumbalo.ico", std::ios::binary);
    out.write(reinterpret_cast<const char*>(ico.data()), static_cast<std::streamsize>(ico.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: zumbalo_make_icon OUTPUT_DIRECTORY\n");
        return 2;
    }
    for (int size : kSizes)
        if (!WriteIcon(size, argv[1])) return 1;
    if (!WriteIco(argv[1])) {
        std::fprintf(stderr, "zumbalo_make_icon: cannot write %s/zumbalo.ico\n", argv[1]);
        return 1;
    }
    return 0;
}
