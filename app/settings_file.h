// The file work behind the settings: opening only plain files, never waiting
// on one, and saving so that nothing about the file changes but its bytes.
#pragma once

#include "app/settings_format.h"

// Opens the existing file at path for access (GENERIC_READ or GENERIC_WRITE)
// when it is a plain file. Otherwise returns INVALID_HANDLE_VALUE, and
// GetLastError() is ERROR_FILE_NOT_FOUND only when no file is there at all.
HANDLE OpenPlainFile(const WCHAR* path, DWORD access);

// Reads an open settings file to its end, or to the Ctrl+Z that ends a text
// file for the C runtime. False on a read error.
bool ReadSettingsFile(HANDLE file, ParsedSettings& parsed);

// Makes the file at path hold exactly size bytes, keeping what it is: a
// symbolic link goes on pointing to the same file, a hard-linked file stays
// one file, its mode and owner stay. A file that cannot be opened for writing,
// or is no plain file, is left as it is. Nothing is reported.
void SaveFileSafely(const WCHAR* path, const char* bytes, DWORD size);
