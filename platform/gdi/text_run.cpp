// Shaping, measuring and drawing one line of text with the shared Pango context.
//
// One PangoLayout is kept and refilled for every run; layouts are cheap but the
// program draws many short texts per frame and there is no reason to churn.
#include "platform/gdi/text_run.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <climits>
#include <list>
#include <unordered_map>

#include "platform/gdi/font_warm_up.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/recorded_texts.h"
#include "platform/gdi/rendered_runs.h"
#include "platform/kernel/utf.h"

namespace platform::gdi {
namespace {

PangoLayout* SharedLayout() {
    static PangoLayout* layout = NewPlainLayout();
    return layout;
}

// A text shaped for drawing, with its extents in pixels.
struct DrawnText {
    PangoLayout* layout = nullptr;
    PangoRectangle ink{}, logical{};
    // Its characters are noted for the next start: drawing it again adds none.
    mutable bool noted = false;
};

// Windows repaint the same labels over and over (a scrolled grid repaints the
// tiles that come into view), and shaping is most of drawing a short text; so
// the texts drawn last are kept shaped, each in a layout of its own, with
// their extents: a text drawn again whose image is kept then needs nothing
// of Pango. Measuring (prefixes while wrapping) uses the shared layout and
// leaves these alone.
class DrawnLayouts {
public:
    const DrawnText& For(const FontFace* face, const std::string& utf8) {
        Key key{face, utf8};
        auto found = index_.find(key);
        if (found != index_.end()) {
            order_.splice(order_.begin(), order_, found->second);
            return found->second->second;
        }
        if (order_.size() >= kKept) {
            auto& oldest = order_.back();
            g_object_unref(oldest.second.layout);
            index_.erase(oldest.first);
            order_.pop_back();
        }
        DrawnText text;
        text.layout = NewPlainLayout();
        pango_layout_set_font_description(text.layout, face->description);
        pango_layout_set_text(text.layout, utf8.data(), static_cast<int>(utf8.size()));
        pango_layout_get_pixel_extents(text.layout, &text.ink, &text.logical);
        order_.emplace_front(key, text);
        index_.emplace(std::move(key), order_.begin());
        return order_.front().second;
    }

private:
    static constexpr size_t kKept = 256;
    struct Key {
        const FontFace* face;
        std::string utf8;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.utf8) ^ (std::hash<const void*>()(k.face) << 1);
        }
    };
    std::list<std::pair<Key, DrawnText>> order_;  // most recently drawn first
    std::unordered_map<Key, std::list<std::pair<Key, DrawnText>>::iterator, KeyHash> index_;
};

const DrawnText& DrawnLayout(const FontFace* face, const std::string& utf8) {
    static auto* layouts = new DrawnLayouts();
    return layouts->For(face, utf8);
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
    if (!face.underline && !face.strikeOut && run.underlines.empty()) return;
    const LineMetrics& lines = LineMetricsOf(face);
    int length = static_cast<int>(run.utf8.size());
    if (face.underline) Stroke(cr, layout, 0, length, x, baseline + lines.underlineOffset, lines.thickness);
    if (face.strikeOut) Stroke(cr, layout, 0, length, x, baseline + lines.strikeOutOffset, lines.thickness);
    for (auto [start, end] : run.underlines) {
        Stroke(cr, layout, start, end, x, baseline + lines.underlineOffset, lines.thickness);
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

// The same texts are measured over and over (every repaint of a wrapped
// label measures each of its prefixes), so widths are remembered per face.
// Underlines do not change a width. The memory is bounded: a face that has
// measured very many different texts (an edit box being typed into) starts
// afresh.
int MeasureRun(const FontFace* face, const TextRun& run) {
    if (run.utf8.empty()) return 0;
    constexpr size_t kRememberedWidths = 4096;
    auto known = face->widths.find(run.utf8);
    if (known != face->widths.end()) return known->second;
    PangoRectangle logical;
    pango_layout_get_extents(Shape(face, run), nullptr, &logical);
    if (face->widths.size() >= kRememberedWidths) face->widths.clear();
    int width = PANGO_PIXELS(logical.width);
    face->widths.emplace(run.utf8, width);
    return width;
}

// The shaping settings are the layout's own, set once: its attributes span
// every text it is later given, so a run costs no attribute list of its own.
PangoLayout* NewPlainLayout() {
    PangoLayout* made = pango_layout_new(SharedPangoContext());
    pango_layout_set_single_paragraph_mode(made, TRUE);
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new(kPlainTextFeatures));
    pango_layout_set_attributes(made, attributes);
    pango_attr_list_unref(attributes);
    return made;
}

int MeasureUtf8(const FontFace* face, const std::string& utf8) {
    TextRun run;
    run.utf8 = utf8;
    return MeasureRun(face, run);
}

namespace {

// Whether nothing of the run can show: a window repainting only the strip a
// scroll brought into view draws every text of a tile, most of them outside
// what it may paint. The box is generous (a cell's height above and below,
// the ink's overhang on either side), so only runs surely out are skipped.
bool ClippedAway(const DeviceContext& dc, const PangoRectangle& ink, const PangoRectangle& logical,
                 const FontFace& face, int x, int y, const RECT* clipRect) {
    int left = x + std::min(0, ink.x) - 2, right = x + std::max(logical.width, ink.x + ink.width) + 2;
    int top = y - face.cellHeight, bottom = y + 2 * face.cellHeight;
    if (clipRect) {
        left = std::max<int>(left, clipRect->left);
        top = std::max<int>(top, clipRect->top);
        right = std::min<int>(right, clipRect->right);
        bottom = std::min<int>(bottom, clipRect->bottom);
    }
    if (right <= left || bottom <= top) return true;
    cairo_rectangle_int_t box{SurfaceX(dc, left), SurfaceY(dc, top), right - left, bottom - top};
    return !RegionOverlapsRectangle(dc.state.clip, &box);
}

// A run without lines under or through it, over the background: its image
// goes onto the surface directly, which costs a fraction of setting up a
// Cairo context for one composite (most text a window draws is drawn so).
bool OnlyTheImage(const DeviceContext& dc, const TextRun& run, const FontFace& face) {
    return dc.state.bkMode != OPAQUE && !face.underline && !face.strikeOut && run.underlines.empty();
}

void PaintImage(DeviceContext& dc, const RenderedRun& image, int x, int baseline, const RECT* clipRect) {
    if (!image.image) return;  // no ink
    RECT clip = clipRect ? *clipRect : RECT{INT_MIN / 2, INT_MIN / 2, INT_MAX / 2, INT_MAX / 2};
    PixelWriter(dc).Over(x - image.originX, baseline - image.originY, cairo_image_surface_get_data(image.image),
                         cairo_image_surface_get_width(image.image), cairo_image_surface_get_height(image.image),
                         cairo_image_surface_get_stride(image.image), clip);
}

// A run the previous start drew, painted from its recorded image: the fonts
// need not be loaded for it. False when the record cannot paint it.
// Only a run over the background (OnlyTheImage) can be.
bool DrawRecordedRun(DeviceContext& dc, const TextRun& run, const FontFace& face, int x, int y,
                     const RECT* clipRect) {
    COLORREF fg = dc.state.textColour;
    const RecordedRun* recorded = RecordedRunOf(&face, run.utf8, fg);
    if (!recorded) return false;
    bool away = ClippedAway(dc, recorded->ink, recorded->logical, face, x, y, clipRect);
    if (!away && !recorded->painted) return false;
    NoteDrawn(face, run.utf8);
    NoteRunDrawn(&face, run.utf8, fg, recorded->ink, recorded->logical, !away);
    if (!away) PaintImage(dc, RecordedImageOf(*recorded), x, y + face.ascent, clipRect);
    return true;
}

}  // namespace

void DrawRun(DeviceContext& dc, const TextRun& run, int x, int y, const RECT* clipRect) {
    // Once the warm-up runs beside the program it makes faces from the record
    // and notes what faces drew: it is waited for first, whatever draws the run.
    FinishFontWarmUp();
    const FontFace* face = FaceOf(*dc.state.font);
    bool onlyTheImage = OnlyTheImage(dc, run, *face);
    // An empty run over the background draws nothing.
    if (run.utf8.empty() && onlyTheImage) return;
    if (onlyTheImage && DrawRecordedRun(dc, run, *face, x, y, clipRect)) return;
    const DrawnText& text = DrawnLayout(face, run.utf8);
    if (!text.noted) text.noted = NoteDrawn(*face, run.utf8);
    bool away = ClippedAway(dc, text.ink, text.logical, *face, x, y, clipRect);
    if (onlyTheImage) NoteRunDrawn(face, run.utf8, dc.state.textColour, text.ink, text.logical, !away);
    if (away) return;
    COLORREF fg = dc.state.textColour;
    const RenderedRun* image = run.utf8.empty() ? nullptr : RenderedRunOf(face, run.utf8, fg, text.layout);
    if (image && onlyTheImage) {
        PaintImage(dc, *image, x, y + face->ascent, clipRect);
        return;
    }
    PangoLayout* layout = text.layout;
    PangoLayoutLine* line = run.utf8.empty() ? nullptr : pango_layout_get_line_readonly(layout, 0);
    cairo_t* cr = SyncCairo(dc);
    cairo_save(cr);
    if (clipRect) {
        cairo_rectangle(cr, clipRect->left, clipRect->top, clipRect->right - clipRect->left,
                        clipRect->bottom - clipRect->top);
        cairo_clip(cr);
    }
    if (dc.state.bkMode == OPAQUE) {
        PangoRectangle logical;
        pango_layout_get_extents(layout, nullptr, &logical);
        COLORREF bk = dc.state.bkColour;
        cairo_set_source_rgb(cr, GetRValue(bk) / 255.0, GetGValue(bk) / 255.0, GetBValue(bk) / 255.0);
        cairo_rectangle(cr, x, y, PANGO_PIXELS(logical.width), face->cellHeight);
        cairo_fill(cr);
    }
    if (line) {
        if (image && image->image) {
            cairo_set_source_surface(cr, image->image, x - image->originX, y + face->ascent - image->originY);
            cairo_paint(cr);
        }
        cairo_set_source_rgb(cr, GetRValue(fg) / 255.0, GetGValue(fg) / 255.0, GetBValue(fg) / 255.0);
        if (!image) {
            cairo_move_to(cr, x, y + face->ascent);
            pango_cairo_show_layout_line(cr, line);
        }
        DrawLines(cr, layout, *face, run, x, y + face->ascent);
    }
    cairo_restore(cr);
}

RenderedRun ImageOfRun(const FontFace* face, const std::string& utf8, COLORREF colour) {
    return DrawRunImage(colour, pango_layout_get_line_readonly(DrawnLayout(face, utf8).layout, 0));
}

}  // namespace platform::gdi
