// Reading, serving and writing the record of the first picture's texts; see
// recorded_texts.h.
#include "platform/gdi/recorded_texts.h"

#include <algorithm>
#include <map>

#include "platform/gdi/font_fingerprint.h"
#include "platform/gdi/text_run.h"
#include "platform/kernel/cache_folder.h"

namespace platform::gdi {
namespace {

// Lets one start reuse the measurements and images of the texts an earlier one drew.
// BeginRecordingTexts must come first: it loads the record, drops it if the fingerprint differs,
// and turns noting on. Faces built from the record are then linked to it, and run lookups go
// through that link, while the Note functions collect faces and runs in the same process-wide
// state. EndRecordingTexts turns what was noted into a new record and writes it when its bytes
// differ from the file's.
constexpr char kFileName[] = "texts";

// What this start noted, in the order it happened.
struct NotedRun {
    std::string utf8;
    COLORREF colour;
    PangoRectangle ink, logical;
    bool painted;
};
// Only the face's address is kept, and RecordOf reads its metrics and widths at the end, so widths
// added to the face after it was noted are recorded too.
struct NotedFace {
    FontRequest request;
    const FontFace* face;
    std::vector<NotedRun> runs;
};

struct State {
    bool recording = false;
    std::optional<RecordedTexts> read;  // set while it stands in
    // The values point into `read`, so `read` must not be replaced or reset once a face has been
    // linked.
    std::map<const FontFace*, const RecordedFace*> madeFrom;
    std::vector<NotedFace> noted;
};

State& Current() {
    static auto* state = new State();
    return *state;
}

NotedFace* NotedFor(const FontFace* face) {
    for (NotedFace& f : Current().noted)
        if (f.face == face) return &f;
    return nullptr;
}

// The file as it is, one byte past the largest record: a larger one does not
// read as a record.
std::string ReadRecordFile() { return kernel::ReadCacheFile(kFileName, kLargestRecordFile + 1); }

// The run's pixels: those of the record it came from, else drawn now.
void FillImage(RecordedRun& run, const FontFace* face) {
    const RecordedRun* known = RecordedRunOf(face, run.utf8, run.colour);
    // A run that the record holds as unpainted has no pixels there, so it is drawn below.
    if (known && known->painted) {
        run.originX = known->originX;
        run.originY = known->originY;
        run.width = known->width;
        run.height = known->height;
        run.pixels = known->pixels;
        return;
    }
    RenderedRun image = ImageOfRun(face, run.utf8, run.colour);
    if (!image.image) return;
    run.originX = image.originX;
    run.originY = image.originY;
    run.width = cairo_image_surface_get_width(image.image);
    run.height = cairo_image_surface_get_height(image.image);
    int stride = cairo_image_surface_get_stride(image.image);
    const unsigned char* data = cairo_image_surface_get_data(image.image);
    // Rows are joined without the surface's padding, because RecordedImageOf later rebuilds the
    // image with a stride of exactly width * 4.
    for (int y = 0; y < run.height; ++y)
        run.pixels.insert(run.pixels.end(), data + y * stride, data + y * stride + run.width * 4);
    cairo_surface_destroy(image.image);
}

RecordedFace RecordOf(const NotedFace& noted) {
    const FontFace& face = *noted.face;
    RecordedFace recorded;
    recorded.request = noted.request;
    recorded.family = face.family;
    recorded.size = pango_font_description_get_size(face.description);
    recorded.ascent = face.ascent;
    recorded.descent = face.descent;
    recorded.cellHeight = face.cellHeight;
    recorded.emHeight = face.emHeight;
    recorded.charWidths = face.charWidths;
    recorded.lineMetrics = face.lineMetrics;
    recorded.widths.assign(face.widths.begin(), face.widths.end());
    // Sorted so that equal widths give equal bytes whatever order the face holds them in;
    // EndRecordingTexts compares bytes to decide on writing.
    std::sort(recorded.widths.begin(), recorded.widths.end());
    for (const NotedRun& run : noted.runs) {
        RecordedRun& kept = recorded.runs.emplace_back();
        kept.utf8 = run.utf8;
        kept.colour = run.colour;
        kept.ink = run.ink;
        kept.logical = run.logical;
        kept.painted = run.painted;
        if (run.painted) FillImage(kept, noted.face);
    }
    return recorded;
}

}  // namespace

std::string RecordedTextsPath() { return kernel::CacheFilePath(kFileName); }

bool BeginRecordingTexts() {
    State& state = Current();
    state.recording = true;
    state.read = ParseRecordedTexts(ReadRecordFile());
    if (state.read && !FingerprintHolds(state.read->fingerprint)) state.read.reset();
    return state.read.has_value();
}

const RecordedFace* RecordedFaceFor(const FontRequest& request) {
    State& state = Current();
    if (!state.read) return nullptr;
    for (const RecordedFace& face : state.read->faces)
        if (face.request == request) return &face;
    return nullptr;
}

// The address of `recorded` is kept, so it must be the object RecordedFaceFor returned, not a
// copy.
void FaceMadeFromRecord(const FontFace* face, const RecordedFace& recorded) { Current().madeFrom[face] = &recorded; }

bool MadeFromRecord(const FontFace* face) { return Current().madeFrom.count(face) > 0; }

const RecordedRun* RecordedRunOf(const FontFace* face, std::string_view utf8, COLORREF colour) {
    State& state = Current();
    if (state.madeFrom.empty()) return nullptr;
    auto from = state.madeFrom.find(face);
    if (from == state.madeFrom.end()) return nullptr;
    for (const RecordedRun& run : from->second->runs)
        if (run.colour == colour && run.utf8 == utf8) return &run;
    return nullptr;
}

const RenderedRun& RecordedImageOf(const RecordedRun& run) {
    // Made once per run and kept for the process, like the record itself.
    static auto* images = new std::map<const RecordedRun*, RenderedRun>();
    // Keyed by the run's address, which holds as long as the record's vectors stay as they were
    // read. An unpainted or empty run gets an entry too, with no image made for it.
    auto [at, made] = images->try_emplace(&run);
    if (made && run.painted && run.width > 0 && run.height > 0) {
        at->second.originX = run.originX;
        at->second.originY = run.originY;
        // Cairo uses these pixels in place without copying, so they must outlive the surface, and
        // drawing into it would alter the record.
        at->second.image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(run.pixels.data()),
                                                               CAIRO_FORMAT_ARGB32, run.width, run.height,
                                                               run.width * 4);
    }
    return at->second;
}

void NoteFaceMade(const FontRequest& request, const FontFace* face) {
    State& state = Current();
    // A face reached by a second request is not noted again; it stays under the first.
    if (!state.recording || NotedFor(face)) return;
    state.noted.push_back(NotedFace{request, face, {}});
}

void NoteRunDrawn(const FontFace* face, const std::string& utf8, COLORREF colour, const PangoRectangle& ink,
                  const PangoRectangle& logical, bool painted) {
    if (!Current().recording) return;
    NotedFace* noted = NotedFor(face);
    if (!noted) return;
    for (NotedRun& run : noted->runs) {
        if (run.colour == colour && run.utf8 == utf8) {
            // A text measured first and painted later ends as painted, and a later measurement
            // does not undo that; its extents stay those of the first note.
            run.painted = run.painted || painted;
            return;
        }
    }
    noted->runs.push_back(NotedRun{utf8, colour, ink, logical, painted});
}

void EndRecordingTexts(bool fontsLoaded) {
    State& state = Current();
    if (!state.recording) return;
    // Cleared before RecordOf draws images, so a note made during that work is ignored instead of
    // growing the vectors being walked.
    state.recording = false;
    if (!fontsLoaded) return;
    RecordedTexts record;
    record.fingerprint = FontFingerprint(FontconfigPaths());
    for (const NotedFace& noted : state.noted) record.faces.push_back(RecordOf(noted));
    state.noted.clear();
    // Read again rather than kept since the start: this is the rare start that
    // loaded its fonts, and the bytes would otherwise stay in memory throughout.
    std::string bytes = FormatRecordedTexts(record);
    if (bytes != ReadRecordFile()) kernel::ReplaceCacheFile(kFileName, bytes);
}

}  // namespace platform::gdi
