// Screenshots of the headless screen: a window's client image, or the window
// with a Windows 10 style frame, or the whole screen, all from the screen's own
// record of its windows.
//
// The frame is drawn here, not by the window manager (which keeps only client
// pixels): a white caption band with the icon and the title in black at the
// left, the minimise, maximise and close glyphs at the right, and a one-pixel
// grey border. Windows 10 does not draw the rest of the frame (it is an
// invisible resize border), so neither is it drawn here.
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdlib>

#include "platform/backend/headless/headless_backend.h"
#include "platform/gdi/png.h"
#include "platform/gdi/surface_dc.h"
#include "platform/kernel/utf.h"
#include "platform/resources/resources.h"

namespace headless {
namespace {

constexpr int kCaptionButtonWidth = 46;
constexpr double kBorderGrey = 128 / 255.0;
constexpr double kDesktop[] = {0 / 255.0, 84 / 255.0, 153 / 255.0};

// The 16-pixel image of the class icon (or the nearest size), or nullptr.
cairo_surface_t* SmallIcon(const ScreenWindow& w) {
    const auto* images = platform::resources::IconImagesOf(w.icon);
    if (!images || images->empty()) return nullptr;
    const platform::resources::IconImage* best = &images->front();
    for (const auto& image : *images)
        if (std::abs(image.size - 16) < std::abs(best->size - 16)) best = &image;
    return platform::gdi::DecodePng(best->png, best->length);
}

void DrawTitle(cairo_t* cr, const ScreenWindow& w, double x, double top, double height) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* font = pango_font_description_from_string("Segoe UI, Open Sans, sans 9");
    pango_font_description_set_absolute_size(font, 12 * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    std::string title = platform::kernel::ToUtf8(w.title);
    pango_layout_set_text(layout, title.c_str(), int(title.size()));
    int tw, th;
    pango_layout_get_pixel_size(layout, &tw, &th);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, top + (height - th) / 2);
    pango_cairo_show_layout(cr, layout);
    pango_font_description_free(font);
    g_object_unref(layout);
}

// One caption button's glyph, centred in its 46-pixel cell.
void DrawGlyph(cairo_t* cr, int kind, double cellLeft, double top, double height) {
    double cx = cellLeft + kCaptionButtonWidth / 2.0, cy = top + height / 2.0;
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1);
    cairo_set_antialias(cr, kind == 2 ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
    if (kind == 0) {  // minimise
        cairo_move_to(cr, cx - 5, cy + 0.5);
        cairo_line_to(cr, cx + 5, cy + 0.5);
    } else if (kind == 1) {  // maximise
        cairo_rectangle(cr, cx - 4.5, cy - 4.5, 9, 9);
    } else {  // close
        cairo_move_to(cr, cx - 5, cy - 5);
        cairo_line_to(cr, cx + 5, cy + 5);
        cairo_move_to(cr, cx + 5, cy - 5);
        cairo_line_to(cr, cx - 5, cy + 5);
    }
    cairo_stroke(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
}

void DrawCaption(cairo_t* cr, const ScreenWindow& w, double left, double top, double right, double bottom) {
    double height = bottom - top;
    if (height <= 0) return;
    double x = left + 8;
    if (cairo_surface_t* icon = SmallIcon(w)) {
        double size = cairo_image_surface_get_width(icon);
        cairo_save(cr);
        cairo_translate(cr, x, top + (height - 16) / 2);
        cairo_scale(cr, 16 / size, 16 / size);
        cairo_set_source_surface(cr, icon, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(icon);
        x += 16 + 8;
    }
    DrawTitle(cr, w, x, top, height);
    double cell = right - kCaptionButtonWidth;
    if (w.style & WS_SYSMENU) DrawGlyph(cr, 2, cell, top, height), cell -= kCaptionButtonWidth;
    if (w.style & WS_MAXIMIZEBOX) DrawGlyph(cr, 1, cell, top, height), cell -= kCaptionButtonWidth;
    if (w.style & WS_MINIMIZEBOX) DrawGlyph(cr, 0, cell, top, height);
}

bool SaveSurface(cairo_surface_t* surface, const std::string& path) {
    return cairo_surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

// The frame around the client area, as AdjustWindowRectEx reports it.
RECT FrameInsets(const ScreenWindow& w) {
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, w.style, FALSE, w.exStyle);
    return RECT{-r.left, -r.top, r.right, r.bottom};
}

}  // namespace

RECT VisibleFrameRect(const ScreenWindow& w) {
    RECT f = FrameInsets(w);
    RECT r = w.windowRect;
    r.left += std::max<LONG>(0, f.left - 1);
    r.right -= std::max<LONG>(0, f.right - 1);
    r.bottom -= std::max<LONG>(0, f.bottom - 1);
    return r;
}

void DrawFramedWindow(cairo_t* cr, const ScreenWindow& w, int x, int y) {
    if (!w.pixels) return;
    RECT visible = VisibleFrameRect(w);
    double width = visible.right - visible.left, height = visible.bottom - visible.top;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_fill(cr);
    double clientX = w.clientRect.left - visible.left, clientY = w.clientRect.top - visible.top;
    bool framed = clientX > 0 || clientY > 0;
    if (framed) DrawCaption(cr, w, 1, 1, width - 1, clientY);
    cairo_surface_flush(w.pixels);
    cairo_rectangle(cr, clientX, clientY, w.clientRect.right - w.clientRect.left, w.clientRect.bottom - w.clientRect.top);
    cairo_clip(cr);
    cairo_set_source_surface(cr, w.pixels, clientX, clientY);
    cairo_paint(cr);
    cairo_reset_clip(cr);
    if (framed) {
        cairo_set_source_rgb(cr, kBorderGrey, kBorderGrey, kBorderGrey);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, width - 1, height - 1);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

bool HeadlessBackend::SaveClientArea(HWND window, const RECT& area, const std::string& path) const {
    const ScreenWindow* w = Find(window);
    if (!w || !w->pixels) return false;
    return platform::gdi::WritePng(w->pixels, area, path.c_str());
}

bool HeadlessBackend::SaveFramed(HWND window, const std::string& path) const {
    const ScreenWindow* w = Find(window);
    if (!w || !w->pixels) return false;
    RECT visible = VisibleFrameRect(*w);
    cairo_surface_t* image =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, visible.right - visible.left, visible.bottom - visible.top);
    cairo_t* cr = cairo_create(image);
    DrawFramedWindow(cr, *w, 0, 0);
    cairo_destroy(cr);
    bool ok = SaveSurface(image, path);
    cairo_surface_destroy(image);
    return ok;
}

bool HeadlessBackend::SaveScreen(const std::string& path) const {
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, size_.cx, size_.cy);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, kDesktop[0], kDesktop[1], kDesktop[2]);
    cairo_paint(cr);
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) {
        const ScreenWindow& w = **it;
        if (!w.visible || w.showState == 1) continue;
        RECT visible = VisibleFrameRect(w);
        DrawFramedWindow(cr, w, visible.left, visible.top);
    }
    cairo_destroy(cr);
    bool ok = SaveSurface(image, path);
    cairo_surface_destroy(image);
    return ok;
}

}  // namespace headless
