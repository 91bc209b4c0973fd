// CreateFontW and GetTextMetricsW over Pango and fontconfig.
//
// "Segoe UI" is what the program asks for. Where it is not installed the
// closest free design, Open Sans, stands in (it has a true semibold, which the
// program's 600-weight fonts need), and failing that the system's sans. The
// description names that one family only: Pango's own fallback finds what it
// lacks, and for emoji it prefers a colour font (Noto Color Emoji), as Windows
// falls back to Segoe UI Emoji. Naming the emoji font in the family list
// instead would make Pango take its digits, which it also has.
#include "platform/gdi/fonts.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/text_run.h"

namespace platform::gdi {
namespace {

const std::set<std::string>& InstalledFamilies() {
    static std::set<std::string>* families = [] {
        auto* names = new std::set<std::string>();
        PangoFontFamily** list = nullptr;
        int count = 0;
        pango_font_map_list_families(pango_context_get_font_map(SharedPangoContext()), &list, &count);
        for (int i = 0; i < count; ++i) names->insert(pango_font_family_get_name(list[i]));
        g_free(list);
        return names;
    }();
    return *families;
}

// The faces Windows programs name for their interface text; all of them get
// the Segoe UI look here.
bool IsInterfaceFace(const std::string& face) {
    return face.empty() || face == "Segoe UI" || face == "MS Shell Dlg" || face == "MS Shell Dlg 2" ||
           face == "System" || face == "Tahoma" || face == "Microsoft Sans Serif" || face == "MS Sans Serif";
}

std::string ResolveFamily(const std::string& face) {
    const auto& installed = InstalledFamilies();
    if (!IsInterfaceFace(face) && installed.count(face)) return face;
    for (const char* candidate : {"Segoe UI", "Open Sans"}) {
        if (installed.count(candidate)) return candidate;
    }
    return "Sans";
}

// A copy of the face's description at another size.
PangoFontDescription* DescriptionAt(const FontFace& face, double pixels) {
    PangoFontDescription* description = pango_font_description_copy(face.description);
    pango_font_description_set_absolute_size(description, pixels * PANGO_SCALE);
    return description;
}

// Ascent and descent per pixel of em, for the face's family, weight and
// style: measured once, at a size large enough that Pango's rounding to whole
// pixels does not matter, and remembered.
struct Proportions {
    double ascent = 1.0;
    double descent = 0.3;
};

Proportions ProportionsOf(const FontFace& face) {
    static auto* known = new std::vector<std::pair<std::string, Proportions>>();
    std::string key = face.family + "/" + std::to_string(face.weight) + (face.italic ? "i" : "");
    for (auto& [k, proportions] : *known) {
        if (k == key) return proportions;
    }
    constexpr double kProbe = 1000.0;
    static PangoLayout* probe = pango_layout_new(SharedPangoContext());
    PangoFontDescription* description = DescriptionAt(face, kProbe);
    pango_layout_set_font_description(probe, description);
    pango_font_description_free(description);
    pango_layout_set_text(probe, "x", 1);
    PangoRectangle logical;
    pango_layout_get_extents(probe, nullptr, &logical);
    Proportions proportions;
    double ascent = pango_layout_get_baseline(probe) / double(PANGO_SCALE);
    if (logical.height > 0) {
        proportions.ascent = ascent / kProbe;
        proportions.descent = (logical.height / double(PANGO_SCALE) - ascent) / kProbe;
    }
    known->emplace_back(key, proportions);
    return proportions;
}

// A positive height is the cell: the em is scaled so that the face's ascent
// plus descent make exactly that many pixels, as GDI scales a TrueType font.
// A negative height is the em itself.
double SizeFace(FontFace& face, int height) {
    Proportions p = ProportionsOf(face);
    double em = height < 0 ? -height : height / (p.ascent + p.descent);
    face.ascent = static_cast<int>(std::lround(p.ascent * em));
    face.descent = height < 0 ? static_cast<int>(std::lround(p.descent * em)) : height - face.ascent;
    face.cellHeight = face.ascent + face.descent;
    pango_font_description_set_absolute_size(face.description, em * PANGO_SCALE);
    return em;
}

// Underline and strike-out positions, read once the size is settled.
void ReadLineMetrics(FontFace& face, double pixels) {
    PangoContext* context = SharedPangoContext();
    PangoFontDescription* description = DescriptionAt(face, pixels);
    PangoFont* font = pango_font_map_load_font(pango_context_get_font_map(context), context, description);
    pango_font_description_free(description);
    if (!font) return;
    PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
    auto pixelsOf = [](int units) { return static_cast<int>(std::lround(units / double(PANGO_SCALE))); };
    face.lineThickness = std::max(1, pixelsOf(pango_font_metrics_get_underline_thickness(metrics)));
    face.underlineOffset = std::max(1, pixelsOf(-pango_font_metrics_get_underline_position(metrics)));
    face.strikeOutOffset = -std::max(1, pixelsOf(pango_font_metrics_get_strikethrough_position(metrics)));
    pango_font_metrics_unref(metrics);
    g_object_unref(font);
}

void MeasureCharWidths(FontFace& face) {
    int total = 0, widest = 0, letters = 0;
    for (char c = ' '; c <= '~'; ++c) {
        int width = MeasureUtf8(&face, std::string(1, c));
        widest = std::max(widest, width);
        if (c >= 'a' && c <= 'z') {
            total += width;
            ++letters;
        }
    }
    face.aveCharWidth = letters ? (total + letters / 2) / letters : 0;
    face.maxCharWidth = widest;
}

std::unique_ptr<FontFace> BuildFace(const FontRequest& request) {
    auto face = std::make_unique<FontFace>();
    face->family = ResolveFamily(Utf16ToUtf8(request.face));
    face->weight = request.weight <= 0 ? FW_NORMAL : std::min(request.weight, 1000);
    face->italic = request.italic;
    face->underline = request.underline;
    face->strikeOut = request.strikeOut;
    face->description = pango_font_description_new();
    pango_font_description_set_family(face->description, face->family.c_str());
    pango_font_description_set_weight(face->description, static_cast<PangoWeight>(face->weight));
    pango_font_description_set_style(face->description, request.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    // Height 0 asks for a sensible default: that of the interface font.
    int height = request.height == 0 ? -12 : request.height;
    double em = SizeFace(*face, height);
    face->emHeight = static_cast<int>(std::lround(em));
    ReadLineMetrics(*face, em);
    MeasureCharWidths(*face);
    return face;
}

}  // namespace

PangoContext* SharedPangoContext() {
    static PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* created = pango_font_map_create_context(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_ON);
        pango_cairo_context_set_font_options(created, options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(created, TRUE);
        return created;
    }();
    return context;
}

const FontFace* FaceFor(const FontRequest& request) {
    static auto* cache = new std::vector<std::pair<FontRequest, std::unique_ptr<FontFace>>>();
    for (auto& [known, face] : *cache) {
        if (known == request) return face.get();
    }
    cache->emplace_back(request, BuildFace(request));
    return cache->back().second.get();
}

FontRequest SystemFontRequest() {
    FontRequest request;
    request.face = u"System";
    request.height = 16;
    request.weight = FW_BOLD;
    return request;
}

FontRequest GuiFontRequest() {
    FontRequest request;
    request.face = u"MS Shell Dlg";
    request.height = -11;
    return request;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HFONT WINAPI CreateFontW(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut,
                         DWORD, DWORD, DWORD, DWORD, DWORD, LPCWSTR faceName) {
    FontRequest request;
    // A face name has at most 31 characters (LF_FACESIZE less the terminator).
    for (int i = 0; faceName && faceName[i] && i < 31; ++i) request.face += faceName[i];
    request.height = height;
    request.weight = weight;
    request.italic = italic != 0;
    request.underline = underline != 0;
    request.strikeOut = strikeOut != 0;
    auto font = std::make_unique<Font>();
    font->face = FaceFor(request);
    return static_cast<HFONT>(RegisterObject(std::move(font)));
}

BOOL WINAPI GetTextMetricsW(HDC hdc, LPTEXTMETRICW metrics) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !metrics) return FALSE;
    const FontFace* face = dc->state.font->face;
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = face->cellHeight;
    metrics->tmAscent = face->ascent;
    metrics->tmDescent = face->descent;
    metrics->tmInternalLeading = std::max(0, face->cellHeight - face->emHeight);
    metrics->tmAveCharWidth = face->aveCharWidth;
    metrics->tmMaxCharWidth = face->maxCharWidth;
    metrics->tmWeight = face->weight;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFFFC;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = face->italic;
    metrics->tmUnderlined = face->underline;
    metrics->tmStruckOut = face->strikeOut;
    metrics->tmPitchAndFamily = 0x07 | 0x20;  // variable pitch (the bit set), vector, TrueType; swiss
    metrics->tmCharSet = DEFAULT_CHARSET;
    return TRUE;
}
