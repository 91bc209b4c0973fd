// Fonts: resolving a CreateFontW request to a Pango font of the right size.
//
// Windows means a positive height as the cell height (ascent + descent) and a
// negative one as the em size. Pango sizes fonts by the em, so for a cell height
// the em is the cell divided by the face's measured ascent + descent per em,
// which is how GDI scales a TrueType font; lines are then laid out by that
// cell, not by Pango's line height. Faces are cached per request: creating the
// same font twice costs nothing, and nothing about a font is measured at
// drawing time.
#pragma once

#include <pango/pango.h>

#include <string>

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

struct FontFace {
    PangoFontDescription* description = nullptr;  // family, weight, style and size
    std::string family;                           // the installed family it resolved to
    int ascent = 0;
    int descent = 0;
    int cellHeight = 0;  // ascent + descent: the line height of DrawTextW
    int emHeight = 0;
    int aveCharWidth = 0;
    int maxCharWidth = 0;
    // Underline and strike-out lines, in whole pixels relative to the baseline
    // (down is positive), at least one pixel thick.
    int underlineOffset = 1;
    int strikeOutOffset = -3;
    int lineThickness = 1;
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
};

const FontFace* FaceFor(const FontRequest& request);
FontRequest SystemFontRequest();  // the font a fresh DC has selected
FontRequest GuiFontRequest();     // DEFAULT_GUI_FONT

// The one Pango context of the process, set up for grey anti-aliased text
// with hinted metrics.
PangoContext* SharedPangoContext();

}  // namespace platform::gdi
