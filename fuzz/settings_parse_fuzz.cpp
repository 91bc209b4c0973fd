// The settings text on any bytes, against an independent "%d %d" reading.
//
// The reference reads the two numbers with strtoll, which skips the same
// white space, takes the same optional sign and digits, and saturates instead
// of overflowing; a value counts when it lies in 0 to 2. Where the numbers are
// short enough for scanf to be defined, sscanf("%d %d") must agree too. The
// file form of the parse (an open FILE) must agree with the text form, and
// whatever is read must lie in range.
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

    if (size > 0) {
        FILE* file = fmemopen(const_cast<char*>(bytes), size, "rb");
        FUZZ_CHECK(file != nullptr, "a memory file opens");
        const ParsedSettings fromFile = ParseSettingsFile(file);
        std::fclose(file);
        FUZZ_CHECK(fromFile.hasService == parsed.hasService && fromFile.hasMode == parsed.hasMode &&
                       (!parsed.hasService || fromFile.service == parsed.service) &&
                       (!parsed.hasMode || fromFile.mode == parsed.mode),
                   "reading the file equals reading its text");
    }
    return 0;
}
