// The record of texts read from any bytes, as a damaged or hostile cache file
// would give them.
//
// Invariants: reading never crashes nor reads past the bytes; what reads as a
// record keeps within the limits a start relies on (every painted image holds
// exactly its width times its height in pixels, no side beyond 8192), and
// writes back to the very bytes it was read from, so nothing in the file is
// ignored or read two ways.
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "platform/gdi/recorded_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto record = platform::gdi::ParseRecordedTexts(bytes);
    if (!record) return 0;
    for (const platform::gdi::RecordedFace& face : record->faces) {
        FUZZ_CHECK(face.request.face.size() <= 31, "a face name as long as Windows allows");
        FUZZ_CHECK(face.size > 0, "an em of some size");
        for (const platform::gdi::RecordedRun& run : face.runs) {
            if (!run.painted) continue;
            FUZZ_CHECK(run.width >= 0 && run.width <= 8192 && run.height >= 0 && run.height <= 8192,
                       "an image's sides in range");
            FUZZ_CHECK(run.pixels.size() == static_cast<size_t>(run.width) * run.height * 4,
                       "an image holds its width times its height in pixels");
        }
    }
    FUZZ_CHECK(platform::gdi::FormatRecordedTexts(*record) == bytes, "a record writes back as it was read");
    return 0;
}
