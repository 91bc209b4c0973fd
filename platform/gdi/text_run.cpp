// Shaping, measuring and drawing one line of text with the shared Pango context.
//
// One PangoLayout is kept and refilled for every run; layouts are cheap but the
// program draws many short texts per frame and there is no reason to churn.
#include "platform/gdi/text_run.h"

#include <pango/pangocairo.h>

#include <algorithm>

#include "platform/kernel/utf.h"

namespace platform::gdi {
namespace {

// The shaping settings are the layout's own, set once: its attributes span
// every text it is later given, so a run costs no attribute list of its own.
PangoLayout* SharedLayout() {
    static PangoLayout* layout = [] {
        PangoLayout* made = pango_layout_new(SharedPangoContext());
        pango_layout_set_single_paragraph_mode(made, TRUE);
        PangoAttrList* attributes = pango_attr_list_new();
        pango_attr_list_insert(attributes, pango_attr_font_features_new("kern 0, liga 0, clig 0, calt 0"));
        pango_layout_set_attributes(made, attributes);
        pango_attr_list_unref(attributes);
        return made;
    }();
    return layout;
}

// Fills the shared layout with the run in the face, and returns it. Text is
// usually measured and then drawn at once; the layout still holds it shaped,
// and giving Pango the same text again would make it shape it anew. (A new
// font description Pango compares by itself.)
PangoLayout* Shape(const FontFace* face, const TextRun& run) {
    PangoLayout* layout = SharedLayout();
    pango_layout_set_font_description(layout, face->description);
    if (run.utf8 != pango_layout_get_text(layout))
        pango_layout_set_text(layout, run.utf8.data(), static_cast<int>(run.utf8.size()));
    return layout;
}

// A horizontal line under (or through) the bytes [start, end) of the layout.
void Stroke(cairo_t* cr, PangoLayout* layout, int start, int end, int x, int y, int thickness) {
    PangoRectangle first, last;
    pango_layout_index_to_pos(layout, start, &first);
    pango_layout_index_to_pos(layout, end, &last);
    int left = PANGO_PIXELS(std::min(first.x, last.x)), right = PANGO_PIXELS(std::max(first.x, last.x));
    cairo_rectangle(cr, x + left, y, right - left, thickness);
    cairo_fill(cr);
}

// Underlines and strike-outs are drawn here in whole pixels, as GDI draws
// them; Pango's own would be thinner than a pixel at interface sizes and
// vanish.
void DrawLines(cairo_t* cr, PangoLayout* layout, const FontFace& face, const TextRun& run, int x, int baseline) {
    int length = static_cast<int>(run.utf8.size());
    if (face.underline) Stroke(cr, layout, 0, length, x, baseline + face.underlineOffset, face.lineThickness);
    if (face.strikeOut) Stroke(cr, layout, 0, length, x, baseline + face.strikeOutOffset, face.lineThickness);
    for (auto [start, end] : run.underlines) {
        Stroke(cr, layout, start, end, x, baseline + face.underlineOffset, face.lineThickness);
    }
}

}  // namespace

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    // Pango stops at a NUL; Windows draws it as a missing glyph.
    for (size_t nul; (nul = text.find(u'\0', start)) != std::u16string_view::npos; start = nul + 1) {
        kernel::Utf16ToUtf8(text.substr(start, nul - start), out);
        out += "\xEF\xBF\xBD";
    }
    kernel::Utf16ToUtf8(text.substr(start), out);
    return out;
}

int MeasureRun(const FontFace* face, const TextRun& run) {
    if (run.utf8.empty()) return 0;
    PangoRectangle logical;
    pango_layout_get_extents(Shape(face, run), nullptr, &logical);
    return PANGO_PIXELS(logical.width);
}

int MeasureUtf8(const FontFace* face, const std::string& utf8) {
    TextRun run;
    run.utf8 = utf8;
    return MeasureRun(face, run);
}

void DrawRun(DeviceContext& dc, const TextRun& run, int x, int y, const RECT* clipRect) {
    const FontFace* face = dc.state.font->face;
    cairo_t* cr = SyncCairo(dc);
    cairo_save(cr);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->left, clipRect->top, clipRect->right - clipRect->left,
                        clipRect->bottom - clipRect->top);
        cairo_clip(cr);
    }
    PangoLayout* layout = Shape(face, run);
    if (dc.state.bkMode == OPAQUE) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        COLORREF bk = dc.state.bkColour;
        cairo_set_source_rgb(cr, GetRValue(bk) / 255.0, GetGValue(bk) / 255.0, GetBValue(bk) / 255.0);
        cairo_rectangle(cr, x, y, PANGO_PIXELS(logical.width), face->cellHeight);
        cairo_fill(cr);
    }
    if (!run.utf8.empty()) {
        COLORREF fg = dc.state.textColour;
        cairo_set_source_rgb(cr, GetRValue(fg) / 255.0, GetGValue(fg) / 255.0, GetBValue(fg) / 255.0);
        cairo_move_to(cr, x, y + face->ascent);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
        DrawLines(cr, layout, *face, run, x, y + face->ascent);
    }
    cairo_restore(cr);
}

}  // namespace platform::gdi
