// The settings file's text: two decimal numbers, the service and the open
// mode, read the way "%d %d" reads them and written as "%d %d\n".
//
// These are pure functions over text so that every odd file can be tried
// without touching the disk; app/settings.cpp does the file work.
#pragma once

#include <cstddef>
#include <cstdio>

#include "app/app_state.h"

// What a settings text yields. Each value is judged on its own: a file may
// give a usable open mode after an unusable service.
struct ParsedSettings {
    bool hasService;
    Service service;
    bool hasMode;
    OpenMode mode;
};

// Reads up to two numbers from the start of text (length bytes, which may hold
// any bytes). White space before each number is skipped, line breaks included;
// a sign is allowed. A value counts only when it lies in 0 to 2; negative and
// out-of-range values, however long, are ignored without overflowing.
ParsedSettings ParseSettingsText(const char* text, size_t length);
// The same reading straight from an open file, however long: only the
// characters up to the end of the second number are consumed.
ParsedSettings ParseSettingsFile(FILE* file);

// Writes "service mode\n" into buffer; returns its length, or -1 when it does
// not fit (the buffer then holds an empty text).
int FormatSettingsText(char* buffer, size_t size, Service service, OpenMode mode);
