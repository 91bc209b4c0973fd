// Reading, writing and serving the record of the first picture's texts; see
// recorded_texts.h.
#include "platform/gdi/recorded_texts.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>

#include "platform/gdi/font_fingerprint.h"
#include "platform/gdi/text_run.h"
#include "platform/kernel/cache_folder.h"
#include "platform/kernel/utf.h"

namespace platform::gdi {
namespace {

constexpr char kMagic[] = "zumbalo texts 1\n";
constexpr char kFileName[] = "texts";

// Limits far above what a first picture needs (some six faces, a hundred
// widths and fifty texts, half a megabyte of images): a file beyond them is
// not one of ours.
constexpr size_t kLargestFile = 64u << 20;
constexpr uint32_t kMostFaces = 64;
constexpr uint32_t kMostWidths = 8192;
constexpr uint32_t kMostRuns = 2048;
constexpr uint32_t kLongestString = 1u << 20;
constexpr int kLargestSide = 8192;
constexpr int64_t kMostPixels = 8 << 20;  // over all images
constexpr int kLargestHeight = 1000;
constexpr int kLargestCoordinate = 1 << 20;

class Writer {
public:
    void Int(int32_t value) { Raw(&value, sizeof value); }
    void Byte(bool value) { out_.push_back(value ? '\1' : '\0'); }
    void String(std::string_view text) {
        Int(static_cast<int32_t>(text.size()));
        out_.append(text);
    }
    void Rectangle(const PangoRectangle& r) {
        for (int v : {r.x, r.y, r.width, r.height}) Int(v);
    }
    void Raw(const void* data, size_t size) {
        if (size > 0) out_.append(static_cast<const char*>(data), size);
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Reads with every length checked; a read past the end, or a value out of
// its range, fails the whole record.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool AtEnd() const { return ok_ && at_ == bytes_.size(); }
    size_t Left() const { return bytes_.size() - at_; }

    int32_t Int(int32_t lowest = INT32_MIN, int32_t highest = INT32_MAX) {
        int32_t value = 0;
        if (!Take(&value, sizeof value) || value < lowest || value > highest) ok_ = false;
        return ok_ ? value : 0;
    }
    uint32_t Count(uint32_t most) { return static_cast<uint32_t>(Int(0, static_cast<int32_t>(most))); }
    bool Byte() {
        unsigned char value = 0;
        if (!Take(&value, 1) || value > 1) ok_ = false;
        return value == 1;
    }
    std::string String(uint32_t longest = kLongestString) {
        uint32_t size = Count(longest);
        if (!ok_ || bytes_.size() - at_ < size) {
            ok_ = false;
            return "";
        }
        std::string text(bytes_.substr(at_, size));
        at_ += size;
        return text;
    }
    PangoRectangle Rectangle() {
        PangoRectangle r;
        r.x = Int(-kLargestCoordinate, kLargestCoordinate);
        r.y = Int(-kLargestCoordinate, kLargestCoordinate);
        r.width = Int(0, kLargestCoordinate);
        r.height = Int(0, kLargestCoordinate);
        return r;
    }
    bool Take(void* into, size_t size) {
        if (!ok_ || bytes_.size() - at_ < size) return ok_ = false;
        if (size == 0) return true;  // an image without ink has no pixels to copy into
        std::memcpy(into, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }

private:
    std::string_view bytes_;
    size_t at_ = 0;
    bool ok_ = true;
};

void WriteRun(Writer& out, const RecordedRun& run) {
    out.String(run.utf8);
    out.Int(static_cast<int32_t>(run.colour));
    out.Rectangle(run.ink);
    out.Rectangle(run.logical);
    out.Byte(run.painted);
    if (!run.painted) return;
    for (int v : {run.originX, run.originY, run.width, run.height}) out.Int(v);
    out.Raw(run.pixels.data(), run.pixels.size());
}

bool ReadRun(Reader& in, RecordedRun& run, int64_t& pixelsLeft) {
    run.utf8 = in.String();
    run.colour = static_cast<COLORREF>(in.Int(0, 0xFFFFFF));
    run.ink = in.Rectangle();
    run.logical = in.Rectangle();
    run.painted = in.Byte();
    if (!in.ok() || !run.painted) return in.ok();
    run.originX = in.Int(-kLargestSide, kLargestSide);
    run.originY = in.Int(-kLargestSide, kLargestSide);
    run.width = in.Int(0, kLargestSide);
    run.height = in.Int(0, kLargestSide);
    int64_t pixels = int64_t{run.width} * run.height;
    if (!in.ok() || pixels > pixelsLeft || static_cast<uint64_t>(pixels) * 4 > in.Left()) return false;
    pixelsLeft -= pixels;
    run.pixels.resize(static_cast<size_t>(pixels) * 4);
    return in.Take(run.pixels.data(), run.pixels.size());
}

void WriteFace(Writer& out, const RecordedFace& face) {
    const FontRequest& r = face.request;
    out.Int(r.height);
    out.Int(r.weight);
    out.Byte(r.italic);
    out.Byte(r.underline);
    out.Byte(r.strikeOut);
    out.String(Utf16ToUtf8(r.face));
    out.String(face.family);
    for (int v : {face.size, face.ascent, face.descent, face.cellHeight, face.emHeight}) out.Int(v);
    out.Byte(face.charWidths.has_value());
    if (face.charWidths) {
        out.Int(face.charWidths->average);
        out.Int(face.charWidths->widest);
    }
    out.Byte(face.lineMetrics.has_value());
    if (face.lineMetrics) {
        for (int v : {face.lineMetrics->underlineOffset, face.lineMetrics->strikeOutOffset, face.lineMetrics->thickness})
            out.Int(v);
    }
    out.Int(static_cast<int32_t>(face.widths.size()));
    for (const auto& [text, width] : face.widths) {
        out.String(text);
        out.Int(width);
    }
    out.Int(static_cast<int32_t>(face.runs.size()));
    for (const RecordedRun& run : face.runs) WriteRun(out, run);
}

bool ReadFace(Reader& in, RecordedFace& face, int64_t& pixelsLeft) {
    FontRequest& r = face.request;
    r.height = in.Int(-kLargestHeight, kLargestHeight);
    r.weight = in.Int(0, 1000);
    r.italic = in.Byte();
    r.underline = in.Byte();
    r.strikeOut = in.Byte();
    std::u16string name;
    // As CreateFontW takes it: at most 31 characters, none of them NUL.
    if (!in.ok() || !kernel::Utf8ToUtf16(in.String(4 * 31), name) || name.size() > 31 ||
        name.find(u'\0') != std::u16string::npos)
        return false;
    r.face = name;
    face.family = in.String(1024);
    face.size = in.Int(1, kLargestHeight * 4 * PANGO_SCALE);
    face.ascent = in.Int(0, 4 * kLargestHeight);
    face.descent = in.Int(0, 4 * kLargestHeight);
    face.cellHeight = in.Int(0, 8 * kLargestHeight);
    face.emHeight = in.Int(0, 4 * kLargestHeight);
    if (in.Byte()) face.charWidths = CharWidths{in.Int(0, kLargestSide), in.Int(0, kLargestSide)};
    if (in.Byte()) {
        face.lineMetrics = LineMetrics{in.Int(-kLargestSide, kLargestSide), in.Int(-kLargestSide, kLargestSide),
                                       in.Int(1, kLargestSide)};
    }
    uint32_t widths = in.Count(kMostWidths);
    for (uint32_t i = 0; in.ok() && i < widths; ++i) {
        std::string text = in.String();
        face.widths.emplace_back(std::move(text), in.Int(0, kLargestCoordinate));
    }
    uint32_t runs = in.Count(kMostRuns);
    face.runs.resize(in.ok() ? runs : 0);
    for (RecordedRun& run : face.runs) {
        if (!ReadRun(in, run, pixelsLeft)) return false;
    }
    return in.ok();
}

// What this start noted, in the order it happened.
struct NotedRun {
    std::string utf8;
    COLORREF colour;
    PangoRectangle ink, logical;
    bool painted;
};
struct NotedFace {
    FontRequest request;
    const FontFace* face;
    std::vector<NotedRun> runs;
};

struct State {
    bool recording = false;
    std::string readBytes;              // the file as read, to tell whether to write
    std::optional<RecordedTexts> read;  // set while it stands in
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

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "";
    std::string bytes;
    char chunk[1 << 16];
    while (file.read(chunk, sizeof chunk) || file.gcount() > 0) {
        bytes.append(chunk, static_cast<size_t>(file.gcount()));
        if (bytes.size() > kLargestFile) return "";
    }
    return bytes;
}

// The run's pixels: those of the record it came from, else drawn now.
void FillImage(RecordedRun& run, const FontFace* face) {
    auto from = Current().madeFrom.find(face);
    if (from != Current().madeFrom.end()) {
        for (const RecordedRun& known : from->second->runs) {
            if (known.painted && known.utf8 == run.utf8 && known.colour == run.colour) {
                run.originX = known.originX;
                run.originY = known.originY;
                run.width = known.width;
                run.height = known.height;
                run.pixels = known.pixels;
                return;
            }
        }
    }
    RenderedRun image = ImageOfRun(face, run.utf8, run.colour);
    if (!image.image) return;
    run.originX = image.originX;
    run.originY = image.originY;
    run.width = cairo_image_surface_get_width(image.image);
    run.height = cairo_image_surface_get_height(image.image);
    int stride = cairo_image_surface_get_stride(image.image);
    const unsigned char* data = cairo_image_surface_get_data(image.image);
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

std::string FormatRecordedTexts(const RecordedTexts& record) {
    Writer out;
    out.Raw(kMagic, sizeof kMagic - 1);
    out.String(record.fingerprint);
    out.Int(static_cast<int32_t>(record.faces.size()));
    for (const RecordedFace& face : record.faces) WriteFace(out, face);
    return out.Take();
}

std::optional<RecordedTexts> ParseRecordedTexts(std::string_view bytes) {
    if (bytes.size() > kLargestFile || bytes.substr(0, sizeof kMagic - 1) != kMagic) return std::nullopt;
    Reader in(bytes.substr(sizeof kMagic - 1));
    RecordedTexts record;
    record.fingerprint = in.String();
    uint32_t faces = in.Count(kMostFaces);
    record.faces.resize(in.ok() ? faces : 0);
    int64_t pixelsLeft = kMostPixels;
    for (RecordedFace& face : record.faces) {
        if (!ReadFace(in, face, pixelsLeft)) return std::nullopt;
    }
    if (!in.AtEnd()) return std::nullopt;
    return record;
}

std::string RecordedTextsPath() {
    std::string folder = kernel::ProgramCacheFolder();
    return folder.empty() ? "" : folder + "/" + kFileName;
}

bool BeginRecordingTexts() {
    State& state = Current();
    state.recording = true;
    std::string path = RecordedTextsPath();
    if (path.empty()) return false;
    state.readBytes = ReadFile(path);
    state.read = ParseRecordedTexts(state.readBytes);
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

void FaceMadeFromRecord(const FontFace* face, const RecordedFace& recorded) { Current().madeFrom[face] = &recorded; }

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
    auto [at, made] = images->try_emplace(&run);
    if (made && run.painted && run.width > 0 && run.height > 0) {
        at->second.originX = run.originX;
        at->second.originY = run.originY;
        at->second.image = cairo_image_surface_create_for_data(const_cast<unsigned char*>(run.pixels.data()),
                                                               CAIRO_FORMAT_ARGB32, run.width, run.height,
                                                               run.width * 4);
    }
    return at->second;
}

void NoteFaceMade(const FontRequest& request, const FontFace* face) {
    State& state = Current();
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
            run.painted = run.painted || painted;
            return;
        }
    }
    noted->runs.push_back(NotedRun{utf8, colour, ink, logical, painted});
}

void EndRecordingTexts(bool fontsLoaded) {
    State& state = Current();
    if (!state.recording) return;
    state.recording = false;
    if (!fontsLoaded) return;
    RecordedTexts record;
    record.fingerprint = FontFingerprint(FontconfigPaths());
    for (const NotedFace& noted : state.noted) record.faces.push_back(RecordOf(noted));
    state.noted.clear();
    std::string bytes = FormatRecordedTexts(record);
    if (bytes != state.readBytes) kernel::ReplaceCacheFile(kFileName, bytes);
}

}  // namespace platform::gdi
