// The record of texts as bytes; see recorded_texts.h.
//
// Host byte order, as the record never leaves the machine (its fingerprint
// names the program's build): the magic line, the fingerprint, then each face
// with its widths and runs, every count and length before what it counts.
#include "platform/gdi/recorded_texts.h"

#include <cstdint>
#include <cstring>

#include "platform/gdi/text_run.h"
#include "platform/kernel/utf.h"

namespace platform::gdi {
namespace {

// Turns a RecordedTexts into one string of bytes and back. FormatRecordedTexts sends the fields
// through a Writer, and ParseRecordedTexts takes them out through a Reader in the same order; the
// bytes carry no field tags, so WriteFace and ReadFace, like WriteRun and ReadRun, must change in
// step. The Reader remembers a failure, which lets the read functions take many fields before they
// look at ok(). Parsing yields a whole record or nullopt.
constexpr char kMagic[] = "zumbalo texts 1\n";

// Limits far above what a first picture needs (some six faces, a hundred
// widths and fifty texts, half a megabyte of images): a file beyond them is
// not one of ours.
constexpr uint32_t kMostFaces = 64;
constexpr uint32_t kMostWidths = 8192;
constexpr uint32_t kMostRuns = 2048;
constexpr uint32_t kLongestString = 1u << 20;
constexpr int kLargestSide = 8192;
// Shared by the whole record: 8,388,608 pixels, or 33,554,432 bytes at four each. An image of 8192
// by 8192 keeps within kLargestSide, yet its 67,108,864 pixels are refused.
constexpr int64_t kMostPixels = 8 << 20;  // over all images
constexpr int kLargestHeight = 1000;
constexpr int kLargestCoordinate = 1 << 20;

// Applies none of the limits above: a record with 65 faces is still written out, and
// ParseRecordedTexts then returns nullopt for it.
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

    // A value out of range is consumed but comes back as 0, as does every Int after a failure.
    // Counts therefore turn to 0 and loops end, so callers need not test ok() after each field.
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
    // The length is held against what is left before the text is copied: a length of 1000 with 10
    // bytes to go fails without allocating.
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
        // Subtracts instead of adding: at_ never passes the end, so the difference cannot wrap,
        // whatever size is. A failed read leaves at_ where it was.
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
    // No length goes before the pixels: ReadRun derives it as width * height * 4, so pixels must
    // hold exactly that many bytes or everything after them is read out of place.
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
    // An image of 300 by 20 is 6000 pixels and needs 24000 bytes. Both the allowance and the bytes
    // left are checked before the resize, so a wrong size cannot make the vector outgrow the data
    // there is.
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
    if (const auto& lines = face.lineMetrics) {
        for (int v : {lines->underlineOffset, lines->strikeOutOffset, lines->thickness}) out.Int(v);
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
    // The limit of 124 bytes allows four for each of 31 characters, the most UTF-8 takes; the
    // length in UTF-16 units is checked after conversion. If String itself fails, the reader
    // remembers it and the last return gives false.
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
    // Braces evaluate left to right, so the two numbers are taken in file order; the arguments of
    // a plain call could be read in either order.
    if (in.Byte()) face.charWidths = CharWidths{in.Int(0, kLargestSide), in.Int(0, kLargestSide)};
    if (in.Byte()) {
        face.lineMetrics = LineMetrics{in.Int(-kLargestSide, kLargestSide), in.Int(-kLargestSide, kLargestSide),
                                       in.Int(1, kLargestSide)};
    }
    uint32_t widths = in.Count(kMostWidths);
    for (uint32_t i = 0; in.ok() && i < widths; ++i) {
        // Read in its own statement, since the order in which emplace_back's arguments are
        // evaluated is unspecified and the text comes before its width in the bytes.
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
    if (bytes.size() > kLargestRecordFile || bytes.substr(0, sizeof kMagic - 1) != kMagic) return std::nullopt;
    Reader in(bytes.substr(sizeof kMagic - 1));
    RecordedTexts record;
    record.fingerprint = in.String();
    uint32_t faces = in.Count(kMostFaces);
    record.faces.resize(in.ok() ? faces : 0);
    int64_t pixelsLeft = kMostPixels;
    for (RecordedFace& face : record.faces) {
        if (!ReadFace(in, face, pixelsLeft)) return std::nullopt;
    }
    // Catches bytes left over after the last face, and also a failed fingerprint or face count,
    // after which the loop above has no faces to read.
    if (!in.AtEnd()) return std::nullopt;
    return record;
}

}  // namespace platform::gdi
