// The settings file's text: two decimal numbers, the service and the open
// mode, read the way "%d %d" reads them and written as "%d %d\n" is written in
// text mode, with CR LF.
//
// These are pure functions over bytes so that every odd file can be tried
// without touching the disk; app/settings.cpp does the file work.
#pragma once

#include <cstddef>

#include "app/vocabulary.h"

// What a settings text yields. Each value is judged on its own: a file may
// give a usable open mode after an unusable service.
struct ParsedSettings {
    bool hasService;
    Service service;
    bool hasMode;
    OpenMode mode;
};

// A reading in progress, fed the file's bytes piece by piece, so a file of any
// length is read without holding it in memory and without reading further than
// the end of the second number.
struct SettingsScan {
    int field;       // 0: the service, 1: the open mode, 2: done
    int phase;       // where the current number stands (settings_format.cpp)
    bool negative;
    int magnitude;   // saturates once it is 3 or more
    ParsedSettings parsed;
};

void StartSettingsScan(SettingsScan& scan);
// Takes the next length bytes; returns false once no more are wanted.
bool ContinueSettingsScan(SettingsScan& scan, const char* bytes, size_t length);
// The end of the text: what the bytes fed so far yield.
ParsedSettings FinishSettingsScan(SettingsScan& scan);

// Reads up to two numbers from the start of text (length bytes, which may hold
// any bytes). White space before each number is skipped, line breaks included;
// a sign is allowed. A value counts only when it lies in 0 to 2; negative and
// out-of-range values, however long, are ignored without overflowing.
ParsedSettings ParseSettingsText(const char* text, size_t length);

// Writes "service mode" CR LF into buffer; returns its length, or -1 when it
// does not fit (the buffer then holds an empty text).
int FormatSettingsText(char* buffer, size_t size, Service service, OpenMode mode);
