// The texts of the program's first picture as the previous start measured and
// drew them, kept in the user's cache folder ($XDG_CACHE_HOME/zumbalo/texts)
// so that a start whose fonts are unchanged draws that picture without them.
//
// Loading the fonts (fontconfig's configuration, Pango's font map, the faces)
// takes about as long as connecting to the display, and done beside it, on a
// second thread, it slows the connection down: the two share processors,
// memory and the heap's lock, and once a process has two threads Xlib takes a
// lock for every character it reads of the compose table. Yet the first
// picture's texts are the same at every start as long as the program, the font
// libraries, the font configuration and the installed fonts are. So the record
// keeps each face the first picture used (its size and metrics), the widths
// measured in it and every text drawn, with its extents and its image; and a
// start whose fingerprint (font_fingerprint.h) matches leaves the fonts alone
// until that picture is out.
//
// The record only ever stands in for what the fonts give: a text or face not
// in it loads the fonts at once and is measured and drawn by them, and a
// record that is damaged, or was written for other fonts, is not used.
#pragma once

#include <cairo.h>
#include <pango/pango.h>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/fonts.h"
#include "platform/gdi/rendered_runs.h"

namespace platform::gdi {

// A text drawn in one face and colour.
struct RecordedRun {
    std::string utf8;
    COLORREF colour = 0;
    PangoRectangle ink{}, logical{};  // in pixels, as the layout gave them
    // Its image, kept when it was drawn where it could show: premultiplied
    // ARGB32, four bytes a pixel and no padding; none for a run without ink.
    bool painted = false;
    int originX = 0, originY = 0, width = 0, height = 0;
    std::vector<unsigned char> pixels;
};

struct RecordedFace {
    FontRequest request;
    std::string family;
    int size = 0;  // the em, in Pango units
    int ascent = 0, descent = 0, cellHeight = 0, emHeight = 0;
    std::optional<CharWidths> charWidths;
    std::optional<LineMetrics> lineMetrics;
    std::vector<std::pair<std::string, int>> widths;
    std::vector<RecordedRun> runs;
};

struct RecordedTexts {
    std::string fingerprint;
    std::vector<RecordedFace> faces;
};

// The file's bytes (recorded_texts_file.cpp); nothing when they are not a
// whole record within sane limits, of which this is the first.
constexpr size_t kLargestRecordFile = 64u << 20;
std::string FormatRecordedTexts(const RecordedTexts& record);
std::optional<RecordedTexts> ParseRecordedTexts(std::string_view bytes);

// The file's path; empty when there is no cache folder.
std::string RecordedTextsPath();

// Called once at start, before any font call: reads the record, and from now
// until the first picture is out notes what the program measures and draws.
// True when the record holds for this process's fonts and can stand in for
// them.
bool BeginRecordingTexts();

// While a record stands in: the face recorded for a request, which FaceFor
// then makes from it (and tells with FaceMadeFromRecord, asked back with
// MadeFromRecord); the run recorded in such a face, or nullptr.
const RecordedFace* RecordedFaceFor(const FontRequest& request);
void FaceMadeFromRecord(const FontFace* face, const RecordedFace& recorded);
bool MadeFromRecord(const FontFace* face);
const RecordedRun* RecordedRunOf(const FontFace* face, std::string_view utf8, COLORREF colour);
// A painted run's image, made over its pixels when first asked for.
const RenderedRun& RecordedImageOf(const RecordedRun& run);

// What the program does until the first picture is out.
void NoteFaceMade(const FontRequest& request, const FontFace* face);
void NoteRunDrawn(const FontFace* face, const std::string& utf8, COLORREF colour, const PangoRectangle& ink,
                  const PangoRectangle& logical, bool painted);

// The first picture is out: nothing more is noted. With the fonts loaded
// (`fontsLoaded`), the record of this start is written if it is not the one
// read; without, the one read stood in for all of it and stays.
void EndRecordingTexts(bool fontsLoaded);

}  // namespace platform::gdi
