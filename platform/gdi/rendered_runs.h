// Text runs drawn once into an image of their own, and painted from it after.
//
// A scrolled grid repaints the same labels whenever their tiles come into
// view again, and a search repaints a dozen at once. Drawing a run through
// Pango walks its glyphs and composites each one; painting the run's image
// is one composite. The image is the run drawn in its colour over nothing,
// so painting it over the background gives the pixels drawing it there gives.
#pragma once

#include <pango/pangocairo.h>

#include <string>

#include "platform/gdi/fonts.h"
#include "platform/win32.h"

namespace platform::gdi {

struct RenderedRun {
    cairo_surface_t* image = nullptr;  // kept by the cache until it is next asked
    int originX = 0, originY = 0;      // where in it the line's baseline starts
};

// The run of `utf8` in `face`, drawn in `colour` from the first line of
// `layout` (which holds it shaped) when it is not kept yet; an empty image
// when it has no ink. nullptr the first time a run is asked for: the caller
// draws it itself. Only a run drawn again is worth an image, and a window's
// first picture then costs no memory more.
const RenderedRun* RenderedRunOf(const FontFace* face, const std::string& utf8, COLORREF colour,
                                 PangoLayout* layout);

// The image of `line` drawn in `colour`, as the cache makes it, for a caller
// that keeps it itself (and destroys it); no image when it has no ink.
RenderedRun DrawRunImage(COLORREF colour, PangoLayoutLine* line);

}  // namespace platform::gdi
