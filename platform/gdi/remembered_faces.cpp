// Reading and writing the remembered face list.
#include "platform/gdi/remembered_faces.h"

#include <sstream>

#include "platform/gdi/text_run.h"
#include "platform/kernel/cache_folder.h"
#include "platform/kernel/utf.h"

namespace platform::gdi {
namespace {

constexpr char kFileName[] = "faces";
// A text whose first line is anything else parses to an empty list. Raise the number whenever the
// line layout changes, or lines in the former layout are misread.
constexpr char kFormatLine[] = "faces 3";
constexpr int kLargestHeight = 1000;

bool ReadFlag(std::istringstream& in, bool& flag) {
    int value = -1;
    if (!(in >> value) || (value != 0 && value != 1)) return false;
    flag = value == 1;
    return true;
}

// On false the face may be half filled, so the caller must drop it.
bool ParseLine(const std::string& line, RememberedFace& remembered) {
    FontRequest& request = remembered.request;
    std::istringstream in(line);
    if (!(in >> request.height >> request.weight)) return false;
    if (request.height < -kLargestHeight || request.height > kLargestHeight) return false;
    if (request.weight < 0 || request.weight > 1000) return false;
    if (!ReadFlag(in, request.italic) || !ReadFlag(in, request.underline) || !ReadFlag(in, request.strikeOut))
        return false;
    std::string face;
    // A name may hold spaces, so it takes the rest of the line. With nothing left it stays empty,
    // which the size checks let pass.
    std::getline(in >> std::ws, face);
    // 31 UTF-16 units take at most 93 bytes of UTF-8, so this refuses no name that fits; the exact
    // limit is checked after conversion.
    if (face.size() > 4 * 31) return false;
    request.face = kernel::ToUtf16(face);
    return request.face.size() <= 31;
}

// The characters after "+", if they are UTF-8 and not too many.
std::string ParseDrawn(const std::string& line) {
    std::u16string wide;
    if (!kernel::Utf8ToUtf16(std::string_view(line).substr(1), wide)) return "";
    // The size is in UTF-16 units, and a character beyond U+FFFF takes two, so 256 such characters
    // make exactly the 512 allowed.
    if (wide.size() > 2 * kRememberedCharLimit) return "";
    return line.substr(1);
}

}  // namespace

std::string FormatRememberedFaces(const std::vector<RememberedFace>& faces) {
    std::string text = std::string(kFormatLine) + "\n";
    size_t count = 0;
    auto flag = [](bool b) { return b ? " 1" : " 0"; };
    for (const RememberedFace& r : faces) {
        if (++count > kRememberedFaceLimit) break;
        const FontRequest& f = r.request;
        text += std::to_string(f.height) + " " + std::to_string(f.weight) + flag(f.italic) + flag(f.underline) +
                flag(f.strikeOut) + " " + Utf16ToUtf8(f.face) + "\n";
        if (!r.drawn.empty()) text += "+" + r.drawn + "\n";
    }
    return text;
}

std::vector<RememberedFace> ParseRememberedFaces(std::string_view text) {
    std::vector<RememberedFace> faces;
    std::istringstream in{std::string(text)};
    std::string line;
    if (!std::getline(in, line) || line != kFormatLine) return faces;
    bool lastWasFace = false;
    while (std::getline(in, line)) {
        if (line.size() > 1 && line[0] == '+') {
            // Characters belong to the face on the line just before. If that line was refused they
            // are dropped rather than given to an earlier face, and a second "+" line in a row is
            // ignored.
            if (lastWasFace) faces.back().drawn = ParseDrawn(line);
            lastWasFace = false;
            continue;
        }
        RememberedFace face;
        // Once 32 faces are held, later lines are not parsed, and their "+" lines go with them.
        lastWasFace = faces.size() < kRememberedFaceLimit && ParseLine(line, face);
        if (lastWasFace) faces.push_back(face);
    }
    return faces;
}

std::string RememberedFacesPath() { return kernel::CacheFilePath(kFileName); }

std::vector<RememberedFace> ReadRememberedFaces() {
    // A sane list is a few hundred bytes; anything far larger is not ours.
    return ParseRememberedFaces(kernel::ReadCacheFile(kFileName, 16 * 1024));
}

void RememberFaces(const std::vector<RememberedFace>& faces) {
    kernel::ReplaceCacheFile(kFileName, FormatRememberedFaces(faces));
}

}  // namespace platform::gdi
