// Parsing and formatting of the settings file's text.
//
// The parse follows the scanf conversion "%d %d": skip white space, take an
// optional sign and then the longest run of digits; a conversion that finds no
// digit ends the scan, and so does the end of the text. The value is then
// judged "as unsigned, less than 3", which is what rejects negative numbers.
// Unlike scanf, a number too large for 32 bits does not wrap or become
// undefined: it is simply out of range, so "4294967296" can never turn into a
// valid service.
//
// One scanner serves both a text in memory and an open file. The file is read
// a character at a time, as scanf reads it, so white space of any length
// before or between the numbers is skipped without holding the file in memory.
#include "app/settings_format.h"

namespace {

// Where the scanner takes its characters from: the file when there is one,
// otherwise text[at .. length).
struct ScanInput {
    FILE* file;
    const char* text;
    size_t length;
    size_t at;
};

int NextChar(ScanInput& in) {
    if (in.file) return std::getc(in.file);
    return in.at < in.length ? static_cast<unsigned char>(in.text[in.at++]) : EOF;
}

// Gives back the one character read past a number, for the next conversion.
void PutBack(ScanInput& in, int c) {
    if (c == EOF) return;
    if (in.file) {
        std::ungetc(c, in.file);
    } else {
        --in.at;
    }
}

bool IsScanSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// One %d conversion. Returns false when no number is there; otherwise sets
// inRange when the value lies in 0..2, and value to it.
bool ScanSmallNumber(ScanInput& in, bool& inRange, int& value) {
    int c = NextChar(in);
    while (IsScanSpace(c)) c = NextChar(in);
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = NextChar(in);
    }
    if (!IsDigit(c)) return false;
    // Only whether the magnitude is below 3 matters, so it saturates there
    // instead of growing without bound.
    int magnitude = 0;
    for (; IsDigit(c); c = NextChar(in)) {
        if (magnitude < 3) magnitude = magnitude * 10 + (c - '0');
    }
    PutBack(in, c);
    inRange = magnitude < 3 && (!negative || magnitude == 0);
    value = inRange ? magnitude : -1;
    return true;
}

ParsedSettings Parse(ScanInput in) {
    ParsedSettings parsed = {false, ServiceSpotify, false, OpenModeAsk};
    bool inRange = false;
    int value = -1;
    if (!ScanSmallNumber(in, inRange, value)) return parsed;
    if (inRange) {
        parsed.hasService = true;
        parsed.service = value;
    }
    // The space of "%d %d" skips any white space, which the next %d also does.
    if (!ScanSmallNumber(in, inRange, value)) return parsed;
    if (inRange) {
        parsed.hasMode = true;
        parsed.mode = value;
    }
    return parsed;
}

}  // namespace

ParsedSettings ParseSettingsText(const char* text, size_t length) { return Parse({nullptr, text, length, 0}); }

ParsedSettings ParseSettingsFile(FILE* file) { return Parse({file, nullptr, 0, 0}); }

int FormatSettingsText(char* buffer, size_t size, Service service, OpenMode mode) {
    if (!buffer || size == 0) return -1;
    const int n = std::snprintf(buffer, size, "%d %d\n", service, mode);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = 0;
        return -1;
    }
    return n;
}
