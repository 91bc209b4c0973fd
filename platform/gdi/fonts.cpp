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

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <set>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/gdi/font_warm_up.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recorded_texts.h"
#include "platform/gdi/remembered_faces.h"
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

constexpr const char* kInterfaceFamilies[] = {"Segoe UI", "Open Sans"};
constexpr const char* kLastResort = "Sans";

std::string InterfaceFamily() {
    const auto& installed = InstalledFamilies();
    for (const char* candidate : kInterfaceFamilies) {
        if (installed.count(candidate)) return candidate;
    }
    return kLastResort;
}

// Pango lists its generic families (Sans, Serif, ...) even where no font
// file exists, so fontconfig is asked for the fonts themselves.
bool AnyFontInstalled() {
    static bool any = [] {
        FcPattern* pattern = FcPatternCreate();
        FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
        FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
        bool found = fonts && fonts->nfont > 0;
        if (fonts) FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
        return found;
    }();
    return any;
}

// With no font installed at all every text would come out as boxes; the user
// is told so once, with the families that were looked for.
void WarnIfNoFonts(const std::string& face) {
    static bool warned = false;
    if (warned || AnyFontInstalled()) return;
    warned = true;
    std::string looked;
    if (!IsInterfaceFace(face)) looked = "\"" + face + "\", ";
    for (const char* candidate : kInterfaceFamilies) looked += std::string("\"") + candidate + "\", ";
    looked += std::string("the system's \"") + kLastResort + "\"";
    std::fprintf(stderr, "%s: no usable font is installed (looked for %s); text cannot be drawn\n",
                 program_invocation_short_name, looked.c_str());
}

std::string ResolveFamily(const std::string& face) {
    WarnIfNoFonts(face);
    if (!IsInterfaceFace(face) && InstalledFamilies().count(face)) return face;
    return InterfaceFamily();
}

PangoFontDescription* DescriptionOf(const std::string& family, int weight, bool italic) {
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, family.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return description;
}

// Ascent and descent per pixel of em, for a family, weight and style:
// measured once, at a size large enough that Pango's rounding to whole pixels
// does not matter, and remembered.
struct Proportions {
    double ascent = 1.0;
    double descent = 0.3;
};

Proportions ProportionsOf(const std::string& family, int weight, bool italic) {
    static auto* known = new std::vector<std::pair<std::string, Proportions>>();
    std::string key = family + "/" + std::to_string(weight) + (italic ? "i" : "");
    for (auto& [k, proportions] : *known) {
        if (k == key) return proportions;
    }
    constexpr double kProbe = 1000.0;
    static PangoLayout* probe = pango_layout_new(SharedPangoContext());
    PangoFontDescription* description = DescriptionOf(family, weight, italic);
    pango_font_description_set_absolute_size(description, kProbe * PANGO_SCALE);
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
    Proportions p = ProportionsOf(face.family, face.weight, face.italic);
    double em = height < 0 ? -height : height / (p.ascent + p.descent);
    face.ascent = static_cast<int>(std::lround(p.ascent * em));
    face.descent = height < 0 ? static_cast<int>(std::lround(p.descent * em)) : height - face.ascent;
    face.cellHeight = face.ascent + face.descent;
    pango_font_description_set_absolute_size(face.description, em * PANGO_SCALE);
    return em;
}

// Underline and strike-out positions, read from the font at its size.
LineMetrics ReadLineMetrics(const FontFace& face) {
    LineMetrics lines;
    PangoContext* context = SharedPangoContext();
    PangoFont* font = pango_font_map_load_font(pango_context_get_font_map(context), context, face.description);
    if (!font) return lines;
    PangoFontMetrics* metrics = pango_font_get_metrics(font, nullptr);
    auto pixelsOf = [](int units) { return static_cast<int>(std::lround(units / double(PANGO_SCALE))); };
    lines.thickness = std::max(1, pixelsOf(pango_font_metrics_get_underline_thickness(metrics)));
    lines.underlineOffset = std::max(1, pixelsOf(-pango_font_metrics_get_underline_position(metrics)));
    lines.strikeOutOffset = -std::max(1, pixelsOf(pango_font_metrics_get_strikethrough_position(metrics)));
    pango_font_metrics_unref(metrics);
    g_object_unref(font);
    return lines;
}

// The printable ASCII characters shaped as one line: without kerning or
// ligatures every character is a cluster of its own whose advance, rounded to
// whole pixels, is what it measures alone.
CharWidths MeasureCharWidths(const FontFace& face) {
    std::string printable;
    for (char c = ' '; c <= '~'; ++c) printable += c;
    std::vector<int> advance(printable.size(), 0);
    PangoLayout* layout = NewPlainLayout();
    pango_layout_set_font_description(layout, face.description);
    pango_layout_set_text(layout, printable.data(), static_cast<int>(printable.size()));
    for (GSList* item = pango_layout_get_line_readonly(layout, 0)->runs; item; item = item->next) {
        auto* run = static_cast<PangoGlyphItem*>(item->data);
        for (int i = 0; i < run->glyphs->num_glyphs; ++i) {
            size_t at = static_cast<size_t>(run->item->offset + run->glyphs->log_clusters[i]);
            if (at < advance.size()) advance[at] += run->glyphs->glyphs[i].geometry.width;
        }
    }
    g_object_unref(layout);
    CharWidths widths;
    int total = 0, letters = 0;
    for (size_t i = 0; i < printable.size(); ++i) {
        int width = PANGO_PIXELS(advance[i]);
        widths.widest = std::max(widths.widest, width);
        if (printable[i] >= 'a' && printable[i] <= 'z') {
            total += width;
            ++letters;
        }
    }
    widths.average = letters ? (total + letters / 2) / letters : 0;
    return widths;
}

// Shapes and renders the characters the face drew at the previous start (or,
// not knowing them, the printable Latin ones), so that its fonts, fallbacks
// and glyph images are loaded and cached before the program draws with it.
void WarmFace(const FontFace& face, const std::string& drawn) {
    static const std::string latin = [] {
        std::string text;
        for (char c = ' '; c <= '~'; ++c) text += c;
        return text + "ÀÁÂÃÇÉÊÍÓÔÕÚàáâãçéêíóôõú";
    }();
    const std::string& sample = drawn.empty() ? latin : drawn;
    PangoLayout* layout = NewPlainLayout();
    pango_layout_set_font_description(layout, face.description);
    pango_layout_set_text(layout, sample.data(), static_cast<int>(sample.size()));
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, logical.width),
                                                          std::max(1, face.cellHeight));
    cairo_t* cr = cairo_create(scratch);
    cairo_move_to(cr, 0, face.ascent);
    pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(layout, 0));
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);
    g_object_unref(layout);
}

// The faces remembered from the previous start (read by the warm-up, then
// what was last written), and whether the list is kept up to date: only where
// a warm-up will read it.
std::vector<RememberedFace>& Remembered() {
    static auto* remembered = new std::vector<RememberedFace>();
    return *remembered;
}
bool g_rememberFaces = false;
thread_local bool t_preparing = false;

bool WasRemembered(const FontRequest& request) {
    for (const RememberedFace& r : Remembered())
        if (r.request == request) return true;
    return false;
}

// What this run drew: the faces it asked for, in the order it first did, each
// with the characters it drew. It is the list written for the next start (so
// faces no longer used drop out of it), and it is kept apart from the faces
// themselves so that it can be written whenever, whatever became of them.
struct DrawnRecord {
    std::vector<RememberedFace> faces;
    bool changed = false;  // since it was last written
};

DrawnRecord& Record() {
    static auto* record = new DrawnRecord();
    return *record;
}

void NoteUsed(const FontRequest& request, const FontFace& face) {
    if (!g_rememberFaces || t_preparing || face.recorded >= 0) return;
    DrawnRecord& record = Record();
    if (record.faces.size() >= kRememberedFaceLimit) return;
    // What the warm-up drew with it counts as drawn by this run.
    face.recorded = static_cast<int>(record.faces.size());
    record.faces.push_back(RememberedFace{request, face.drawn});
    // A face the previous start did not have makes the list worth writing.
    if (!WasRemembered(request)) record.changed = true;
}

// Every face made, with the request it was made for.
std::vector<std::pair<FontRequest, std::unique_ptr<FontFace>>>& Faces() {
    static auto* faces = new std::vector<std::pair<FontRequest, std::unique_ptr<FontFace>>>();
    return *faces;
}

// A face of the family for the request, not sized yet.
std::unique_ptr<FontFace> UnsizedFace(const FontRequest& request, const std::string& family) {
    auto face = std::make_unique<FontFace>();
    face->family = family;
    face->weight = request.weight <= 0 ? FW_NORMAL : std::min(request.weight, 1000);
    face->italic = request.italic;
    face->underline = request.underline;
    face->strikeOut = request.strikeOut;
    face->description = DescriptionOf(face->family, face->weight, face->italic);
    return face;
}

std::unique_ptr<FontFace> BuildFace(const FontRequest& request) {
    auto face = UnsizedFace(request, ResolveFamily(Utf16ToUtf8(request.face)));
    // Height 0 asks for a sensible default: that of the interface font.
    int height = request.height == 0 ? -12 : request.height;
    double em = SizeFace(*face, height);
    face->emHeight = static_cast<int>(std::lround(em));
    return face;
}

// The face as the previous start made it, with what it measured: nothing of
// Pango's is loaded for it.
std::unique_ptr<FontFace> FaceFromRecord(const RecordedFace& recorded) {
    auto face = UnsizedFace(recorded.request, recorded.family);
    pango_font_description_set_absolute_size(face->description, recorded.size);
    face->ascent = recorded.ascent;
    face->descent = recorded.descent;
    face->cellHeight = recorded.cellHeight;
    face->emHeight = recorded.emHeight;
    face->charWidths = recorded.charWidths;
    face->lineMetrics = recorded.lineMetrics;
    face->widths.insert(recorded.widths.begin(), recorded.widths.end());
    FaceMadeFromRecord(face.get(), recorded);
    return face;
}

std::unique_ptr<FontFace> MakeFace(const FontRequest& request) {
    if (const RecordedFace* recorded = RecordedFaceFor(request)) return FaceFromRecord(*recorded);
    return BuildFace(request);
}

}  // namespace

PangoContext* SharedPangoContext() {
    RequireFonts();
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
    FinishFontWarmUp();
    auto& cache = Faces();
    const FontFace* face = nullptr;
    for (auto& [known, made] : cache) {
        if (known == request) {
            face = made.get();
            break;
        }
    }
    if (!face) face = cache.emplace_back(request, MakeFace(request)).second.get();
    NoteUsed(request, *face);
    NoteFaceMade(request, face);
    return face;
}

const CharWidths& CharWidthsOf(const FontFace& face) {
    if (!face.charWidths) face.charWidths = MeasureCharWidths(face);
    return *face.charWidths;
}

const LineMetrics& LineMetricsOf(const FontFace& face) {
    if (!face.lineMetrics) face.lineMetrics = ReadLineMetrics(face);
    return *face.lineMetrics;
}

void PrepareInterfaceFaces() {
    // Pango's font map reads fontconfig's configuration on a thread of its
    // own, and a font list asked for before that thread is done reads it all
    // a second time. Read once here, it is ready for both.
    FcInit();
    SharedPangoContext();
    AnyFontInstalled();
    std::string family = InterfaceFamily();
    // The weights the program's and the system's fonts use.
    for (int weight : {FW_NORMAL, FW_SEMIBOLD, FW_BOLD}) ProportionsOf(family, weight, false);
    Remembered() = ReadRememberedFaces();
    t_preparing = true;
    for (const RememberedFace& r : Remembered()) {
        const FontFace* face = FaceFor(r.request);
        WarmFace(*face, r.drawn);
        // What it drew before counts as drawn again, so an unchanged start
        // finds nothing new to write.
        NoteDrawn(*face, r.drawn);
    }
    t_preparing = false;
    g_rememberFaces = true;
    // The faces the previous start's record made before the warm-up ran are
    // the program's own: they go on the list as if asked for now.
    for (auto& [request, face] : Faces()) {
        if (MadeFromRecord(face.get())) NoteUsed(request, *face);
    }
}

bool NoteDrawn(const FontFace& face, std::string_view utf8) {
    if (!g_rememberFaces && !t_preparing) return false;
    for (size_t i = 0; i < utf8.size();) {
        size_t length = 1;
        unsigned char lead = static_cast<unsigned char>(utf8[i]);
        if (lead >= 0xF0) length = 4;
        else if (lead >= 0xE0) length = 3;
        else if (lead >= 0xC0) length = 2;
        length = std::min(length, utf8.size() - i);
        char32_t key = 0;
        for (size_t k = 0; k < length; ++k) key = (key << 8) | static_cast<unsigned char>(utf8[i + k]);
        auto at = std::lower_bound(face.drawnSet.begin(), face.drawnSet.end(), key);
        if ((at == face.drawnSet.end() || *at != key) && face.drawnSet.size() < kRememberedCharLimit) {
            face.drawnSet.insert(at, key);
            face.drawn.append(utf8.substr(i, length));
            if (face.recorded >= 0) {
                DrawnRecord& record = Record();
                record.faces[static_cast<size_t>(face.recorded)].drawn.append(utf8.substr(i, length));
                record.changed = true;
            }
        }
        i += length;
    }
    return true;
}

void SaveRememberedFaces() {
    FinishFontWarmUp();  // it may not have been needed yet, and it writes these
    DrawnRecord& record = Record();
    if (!g_rememberFaces || !record.changed) return;
    record.changed = false;
    Remembered() = record.faces;
    RememberFaces(record.faces);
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
    const FontFace* face = FaceOf(*dc->state.font);
    *metrics = TEXTMETRICW{};
    metrics->tmHeight = face->cellHeight;
    metrics->tmAscent = face->ascent;
    metrics->tmDescent = face->descent;
    metrics->tmInternalLeading = std::max(0, face->cellHeight - face->emHeight);
    metrics->tmAveCharWidth = CharWidthsOf(*face).average;
    metrics->tmMaxCharWidth = CharWidthsOf(*face).widest;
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
