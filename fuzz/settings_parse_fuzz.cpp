// The settings text on any bytes, against an independent "%d %d" reading.
//
// The reference reads the two numbers with strtoll, which skips the same
// white space, takes the same optional sign and digits, and saturates instead
// of overflowing; a value counts when it lies in 0 to 2. Where the numbers are
// short enough for scanf to be defined, sscanf("%d %d") must agree too. The
// scan fed in pieces, as the file is read, must agree with the text form, and
// whatever is read must lie in range.
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/settings_format.h"
#include "fuzz/fuzz_check.h"

namespace {

struct Reading {
    int numbers = 0;  // how many conversions succeeded
    long long values[2] = {0, 0};
};

Reading ReadWithStrtoll(const std::string& text) {
    Reading r;
    const char* at = text.c_str();
    for (int i = 0; i < 2; ++i) {
        char* end = nullptr;
        errno = 0;
        const long long v = std::strtoll(at, &end, 10);
        if (end == at) break;
        r.values[r.numbers++] = v;
        at = end;
    }
    return r;
}

// True when every run of digits is short enough for an int.
bool ShortNumbersOnly(const std::string& text) {
    size_t run = 0;
    for (char c : text) {
        run = (c >= '0' && c <= '9') ? run + 1 : 0;
        if (run > 9) return false;
    }
    return true;
}

bool InRange(long long v) { return v >= 0 && v <= 2; }

void CheckAgainst(const ParsedSettings& parsed, const Reading& reference) {
    FUZZ_CHECK(parsed.hasService == (reference.numbers >= 1 && InRange(reference.values[0])),
               "the service is read as %d reads it");
    FUZZ_CHECK(parsed.hasMode == (reference.numbers >= 2 && InRange(reference.values[1])),
               "the mode is read as %d reads it");
    if (parsed.hasService) FUZZ_CHECK(parsed.service == reference.values[0], "the service's value");
    if (parsed.hasMode) FUZZ_CHECK(parsed.mode == reference.values[1], "the mode's value");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    const ParsedSettings parsed = ParseSettingsText(bytes, size);
    FUZZ_CHECK(!parsed.hasService || (parsed.service >= 0 && parsed.service <= 2), "a service in range");
    FUZZ_CHECK(!parsed.hasMode || (parsed.mode >= 0 && parsed.mode <= 2), "a mode in range");

    // The C functions stop at a NUL, as the parse must.
    const std::string text(bytes, strnlen(bytes, size));
    CheckAgainst(parsed, ReadWithStrtoll(text));
    if (ShortNumbersOnly(text)) {
        Reading scanned;
        int a = 0, b = 0;
        scanned.numbers = std::max(0, std::sscanf(text.c_str(), "%d %d", &a, &b));
        scanned.values[0] = a;
        scanned.values[1] = b;
        CheckAgainst(parsed, scanned);
    }

    // The file is read in pieces; where the pieces end must not matter.
    if (size > 0) {
        const size_t piece = 1 + data[0] % 7;
        SettingsScan scan;
        StartSettingsScan(scan);
        for (size_t at = 0; at < size; at += piece) {
            if (!ContinueSettingsScan(scan, bytes + at, std::min(piece, size - at))) break;
        }
        const ParsedSettings fromPieces = FinishSettingsScan(scan);
        FUZZ_CHECK(fromPieces.hasService == parsed.hasService && fromPieces.hasMode == parsed.hasMode &&
                       (!parsed.hasService || fromPieces.service == parsed.service) &&
                       (!parsed.hasMode || fromPieces.mode == parsed.mode),
                   "reading in pieces equals reading the whole text");
    }
    return 0;
}
