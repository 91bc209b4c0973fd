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
// The scan is fed bytes as they come, so the same reading serves a text in
// memory and a file read in pieces, and white space of any length before or
// between the numbers is skipped without holding it.
#include "app/settings_format.h"

#include <cstdio>

namespace {

enum ScanPhase { PhaseSpace, PhaseSign, PhaseDigits };

bool IsScanSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Stops the scan: a conversion found no number, or both are read.
void EndScan(SettingsScan& scan) { scan.field = 2; }

// The current number is complete: judge it, then go on to the next field.
void EndNumber(SettingsScan& scan) {
    const bool inRange = scan.magnitude < 3 && (!scan.negative || scan.magnitude == 0);
    if (inRange && scan.field == 0) {
        scan.parsed.hasService = true;
        scan.parsed.service = scan.magnitude;
    } else if (inRange && scan.field == 1) {
        scan.parsed.hasMode = true;
        scan.parsed.mode = scan.magnitude;
    }
    // The space of "%d %d" skips any white space, which the next %d also does.
    scan.field += 1;
    scan.phase = PhaseSpace;
    scan.negative = false;
    scan.magnitude = 0;
}

void TakeDigit(SettingsScan& scan, char c) {
    // Only whether the magnitude is below 3 matters, so it saturates there
    // instead of growing without bound.
    if (scan.magnitude < 3) scan.magnitude = scan.magnitude * 10 + (c - '0');
    scan.phase = PhaseDigits;
}

void ScanChar(SettingsScan& scan, char c) {
    switch (scan.phase) {
        case PhaseSpace:
            if (IsScanSpace(c)) return;
            if (c == '+' || c == '-') {
                scan.negative = c == '-';
                scan.phase = PhaseSign;
            } else if (IsDigit(c)) {
                TakeDigit(scan, c);
            } else {
                EndScan(scan);
            }
            return;
        case PhaseSign:
            if (IsDigit(c)) {
                TakeDigit(scan, c);
            } else {
                EndScan(scan);
            }
            return;
        case PhaseDigits:
            if (IsDigit(c)) {
                TakeDigit(scan, c);
                return;
            }
            // The character after a number starts the next conversion.
            EndNumber(scan);
            if (scan.field < 2) ScanChar(scan, c);
            return;
    }
}

}  // namespace

void StartSettingsScan(SettingsScan& scan) {
    scan = SettingsScan{0, PhaseSpace, false, 0, {false, ServiceSpotify, false, OpenModeAsk}};
}

bool ContinueSettingsScan(SettingsScan& scan, const char* bytes, size_t length) {
    for (size_t i = 0; i < length && scan.field < 2; ++i) ScanChar(scan, bytes[i]);
    return scan.field < 2;
}

ParsedSettings FinishSettingsScan(SettingsScan& scan) {
    if (scan.field < 2 && scan.phase == PhaseDigits) EndNumber(scan);
    EndScan(scan);
    return scan.parsed;
}

ParsedSettings ParseSettingsText(const char* text, size_t length) {
    SettingsScan scan;
    StartSettingsScan(scan);
    ContinueSettingsScan(scan, text, length);
    return FinishSettingsScan(scan);
}

int FormatSettingsText(char* buffer, size_t size, Service service, OpenMode mode) {
    if (!buffer || size == 0) return -1;
    const int n = std::snprintf(buffer, size, "%d %d\r\n", service, mode);
    if (n < 0 || static_cast<size_t>(n) >= size) {
        buffer[0] = 0;
        return -1;
    }
    return n;
}
