// Parsing and formatting of the settings file's text.
//
// The parse follows the scanf conversion "%d %d": skip white space, take an
// optional sign and then the longest run of digits; a conversion that finds no
// digit ends the scan, and so does the end of the text. The value is then
// judged "as unsigned, less than 3", which is what rejects negative numbers.
// Unlike scanf, a number too large for 32 bits does not wrap or become
// undefined: it is simply out of range, so "4294967296" can never turn into a
// valid service.
#include "app/settings_format.h"

#include <cstdio>

namespace {

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One %d conversion at text[at]. Returns false when no number is there;
// otherwise advances at past it and sets inRange when the value lies in 0..2.
bool ScanSmallNumber(const char* text, size_t length, size_t& at, bool& inRange, int& value) {
    size_t i = at;
    while (i < length && IsScanSpace(text[i])) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= length || !IsDigit(text[i])) return false;
    // Only whether the magnitude is below 3 matters, so it saturates there
    // instead of growing without bound.
    int magnitude = 0;
    for (; i < length && IsDigit(text[i]); ++i) {
        if (magnitude < 3) magnitude = magnitude * 10 + (text[i] - '0');
    }
    at = i;
    inRange = magnitude < 3 && (!negative || magnitude == 0);
    value = inRange ? magnitude : -1;
    return true;
}

}  // namespace

ParsedSettings ParseSettingsText(const char* text, size_t length) {
    ParsedSettings parsed = {false, ServiceSpotify, false, OpenModeAsk};
    size_t at = 0;
    bool inRange = false;
    int value = -1;
    if (!ScanSmallNumber(text, length, at, inRange, value)) return parsed;
    if (inRange) {
        parsed.hasService = true;
        parsed.service = value;
    }
    // The space of "%d %d" skips any white space, which the next %d also does.
    if (!ScanSmallNumber(text, length, at, inRange, value)) return parsed;
    if (inRange) {
        parsed.hasMode = true;
        parsed.mode = value;
    }
    return parsed;
}

int FormatSettingsText(char* buffer, size_t size, Service service, OpenMode mode) {
    if (!buffer || size == 0) return -1;
    const int n = std::snprintf(buffer, size, "%d %d\n", service, mode);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = 0;
        return -1;
    }
    return n;
}
