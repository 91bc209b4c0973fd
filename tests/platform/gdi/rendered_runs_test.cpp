// Text drawn again is painted from an image of its run, drawn once; the
// pixels must be those of the run drawn glyph by glyph through Pango at the
// same place, over any background, in any colour, under any clip.
#include <pango/pangocairo.h>

#include <string>

#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/text_run.h"
#include "surface_fixture.h"

namespace {

class RenderedRunsTest : public SurfaceTest {};

// Stripes of colour, so that blending the glyphs' edges shows a wrong sum.
void PaintStripes(cairo_surface_t* surface) {
    cairo_t* cr = cairo_create(surface);
    for (int x = 0; x < cairo_image_surface_get_width(surface); x += 3) {
        cairo_set_source_rgb(cr, (x * 7 % 256) / 255.0, (x * 13 % 256) / 255.0, 0.5);
        cairo_rectangle(cr, x, 0, 3, cairo_image_surface_get_height(surface));
        cairo_fill(cr);
    }
    cairo_destroy(cr);
}

// The run drawn straight through Pango, with the layer's own shaping
// settings, at (x, y) as TextOutW places it (y the top of the cell).
void DrawThroughPango(cairo_surface_t* surface, HFONT font, const std::u16string& text, int x, int y,
                      COLORREF colour, const RECT* clip) {
    const auto* object = static_cast<const platform::gdi::Font*>(platform::gdi::ObjectFromHandle(font));
    const platform::gdi::FontFace* face = platform::gdi::FaceOf(*object);
    PangoLayout* layout = platform::gdi::NewPlainLayout();
    pango_layout_set_font_description(layout, face->description);
    std::string utf8 = platform::gdi::Utf16ToUtf8(text);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    cairo_t* cr = cairo_create(surface);
    if (clip) {
        cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
        cairo_clip(cr);
    }
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0, GetBValue(colour) / 255.0);
    cairo_move_to(cr, x, y + face->ascent);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    cairo_destroy(cr);
    g_object_unref(layout);
}

TEST_F(RenderedRunsTest, TextLooksAsIfDrawnGlyphByGlyph) {
    HFONT bold = CreateFontW(-16, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, u"Segoe UI");
    HFONT small = CreateFontW(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0, u"Segoe UI");
    const RECT cut{20, 14, 90, 24};  // through the middle of the text
    const RECT box{7, 5, 60, 17};    // the text's own rectangle, too small for it
    // How the text is put down: TextOutW at 7, 5 under the DC's clip, or
    // DrawTextW cut by its rectangle, or TextOutW with the viewport moved
    // by 5, 3 (the text then lands at 12, 8).
    enum class Way { kTextOut, kDrawTextInBox, kMovedViewport };
    const struct {
        const char* name;
        HFONT font;
        std::u16string text;
        COLORREF colour;
        const RECT* clip;
        Way way;
    } cases[] = {
        {"a tile's name", bold, u"Piseiro & Pisadinha", RGB(255, 255, 255), nullptr, Way::kTextOut},
        {"a label with accents and a bullet", small, u"BÔNUS • Spotify", RGB(255, 255, 255), nullptr, Way::kTextOut},
        {"the same label in another colour", small, u"BÔNUS • Spotify", RGB(20, 30, 40), nullptr, Way::kTextOut},
        {"an emoji among letters", bold, u"🎵 Forró — Xote", RGB(200, 40, 40), nullptr, Way::kTextOut},
        {"cut by the clip", bold, u"Piseiro & Pisadinha", RGB(255, 255, 255), &cut, Way::kTextOut},
        {"cut by its own rectangle", bold, u"Piseiro & Pisadinha", RGB(255, 255, 255), &box, Way::kDrawTextInBox},
        {"moved by the viewport", small, u"BÔNUS • Spotify", RGB(250, 250, 90), nullptr, Way::kMovedViewport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The first drawing goes through Pango, the second makes the run's
        // image and paints it, the third paints the kept one.
        for (int time = 0; time < 3; ++time) {
            Open(240, 40);
            PaintStripes(surface_);
            SelectObject(dc_, c.font);
            SetBkMode(dc_, TRANSPARENT);
            SetTextColor(dc_, c.colour);
            int x = 7, y = 5;
            if (c.way == Way::kDrawTextInBox) {
                RECT r = *c.clip;
                DrawTextW(dc_, c.text.c_str(), static_cast<int>(c.text.size()), &r, DT_SINGLELINE | DT_NOPREFIX);
            } else {
                if (c.clip) IntersectClipRect(dc_, c.clip->left, c.clip->top, c.clip->right, c.clip->bottom);
                if (c.way == Way::kMovedViewport) {
                    SetViewportOrgEx(dc_, 5, 3, nullptr);
                    x += 5;
                    y += 3;
                }
                TextOutW(dc_, 7, 5, c.text.c_str(), static_cast<int>(c.text.size()));
            }
            cairo_surface_flush(surface_);

            cairo_surface_t* expected = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 240, 40);
            PaintStripes(expected);
            DrawThroughPango(expected, c.font, c.text, x, y, c.colour, c.clip);
            cairo_surface_flush(expected);
            int differ = 0;
            for (int y = 0; y < 40; ++y) {
                const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                                  y * cairo_image_surface_get_stride(surface_));
                const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(expected) +
                                                                  y * cairo_image_surface_get_stride(expected));
                for (int x = 0; x < 240; ++x) differ += a[x] != b[x];
            }
            EXPECT_EQ(differ, 0) << "drawing " << time + 1;
            cairo_surface_destroy(expected);
        }
    }
    DeleteObject(bold);
    DeleteObject(small);
}

}  // namespace
