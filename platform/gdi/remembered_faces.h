// The fonts the previous start made, kept in the user's cache folder
// ($XDG_CACHE_HOME/zumbalo/faces, else ~/.cache/zumbalo/faces) so that the
// start-up warm-up can build them, and shape and render their characters,
// before the program asks for them.
//
// The list only ever saves time: a missing, stale or damaged file means fewer
// or different faces prepared ahead, never a different face or text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/fonts.h"

namespace platform::gdi {

// At most this many faces are remembered; a longer list is cut.
constexpr size_t kRememberedFaceLimit = 32;

// At most this many characters are remembered per face.
constexpr size_t kRememberedCharLimit = 256;

struct RememberedFace {
    FontRequest request;
    // The characters it drew, each once, in UTF-8: the warm-up shapes and
    // renders exactly these (with their fallback fonts, such as the emoji's).
    std::string drawn;
    bool operator==(const RememberedFace&) const = default;
};

// One line per face: "height weight italic underline strikeout face" (the
// face in UTF-8, to the end of the line), then "+" and the characters it drew,
// after a first line naming the format. Lines that do not read as a face are
// skipped, and so are characters that are not UTF-8.
std::string FormatRememberedFaces(const std::vector<RememberedFace>& faces);
std::vector<RememberedFace> ParseRememberedFaces(std::string_view text);

// The file's path; empty when neither XDG_CACHE_HOME nor HOME is set.
std::string RememberedFacesPath();
std::vector<RememberedFace> ReadRememberedFaces();
// Writes the list through a temporary file, so a reader never sees half of it.
void RememberFaces(const std::vector<RememberedFace>& faces);

}  // namespace platform::gdi
