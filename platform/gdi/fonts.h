// Fonts: resolving a CreateFontW request to a Pango font of the right size.
//
// Windows means a positive height as the cell height (ascent + descent) and a
// negative one as the em size. Pango sizes fonts by the em, so for a cell height
// the em is the cell divided by the face's measured ascent + descent per em,
// which is how GDI scales a TrueType font; lines are then laid out by that
// cell, not by Pango's line height. Faces are cached per request: creating the
// same font twice costs nothing. A face's size is settled when it is made; its
// character widths and underline metrics are measured only when first asked
// for, since most fonts never need them.
#pragma once

#include <pango/pango.h>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/win32.h"

namespace platform::gdi {

// What CreateFontW was asked for; equal requests share one face.
struct FontRequest {
    std::u16string face;
    int height = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool operator==(const FontRequest&) const = default;
};

// The average and widest character of the printable ASCII range.
struct CharWidths {
    int average = 0;
    int widest = 0;
};

// Underline and strike-out lines, in whole pixels relative to the baseline
// (down is positive), at least one pixel thick.
struct LineMetrics {
    int underlineOffset = 1;
    int strikeOutOffset = -3;
    int thickness = 1;
};

struct FontFace {
    PangoFontDescription* description = nullptr;  // family, weight, style and size
    std::string family;                           // the installed family it resolved to
    int ascent = 0;
    int descent = 0;
    int cellHeight = 0;  // ascent + descent: the line height of DrawTextW
    int emHeight = 0;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    // Measured on first use (CharWidthsOf, LineMetricsOf).
    mutable std::optional<CharWidths> charWidths;
    mutable std::optional<LineMetrics> lineMetrics;
    // Widths of texts measured in this face (text_run.cpp), by UTF-8 text.
    mutable std::unordered_map<std::string, int> widths;
    // The characters drawn in this face (UTF-8, each once), for the next
    // start's warm-up (see NoteDrawn); at most kRememberedCharLimit of them.
    mutable std::string drawn;
    mutable std::u32string drawnSet;  // the same, sorted, to look them up
    // Its entry in the record of what this run drew (fonts.cpp), once the
    // program has asked for it; -1 before, and for faces past the limit.
    mutable int recorded = -1;
};

const FontFace* FaceFor(const FontRequest& request);
const CharWidths& CharWidthsOf(const FontFace& face);
const LineMetrics& LineMetricsOf(const FontFace& face);
FontRequest SystemFontRequest();  // the font a fresh DC has selected
FontRequest GuiFontRequest();     // DEFAULT_GUI_FONT

// The one Pango context of the process, set up for grey anti-aliased text
// with hinted metrics.
PangoContext* SharedPangoContext();

// What the interface fonts need before the first of them is made: the font
// configuration, the installed families and the proportions of the interface
// family at the program's weights. The start-up warm-up runs it on a thread of
// its own (font_warm_up.h); afterwards CreateFontW finds all of it ready.
void PrepareInterfaceFaces();
// The face drew this text: its characters are remembered for the next
// start's warm-up, which prepares exactly these (and the fallback fonts they
// need, the emoji's for one). Only with a warm-up running: false, noting
// nothing, without one.
bool NoteDrawn(const FontFace& face, std::string_view utf8);

}  // namespace platform::gdi
