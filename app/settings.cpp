// The settings file "quirembo.cfg" beside the executable: where it is, how it
// is read at start-up and how it is rewritten after every choice.
//
// The path is built in a buffer of SETTINGS_PATH_CAPACITY wide characters, the
// longest path Windows accepts, rather than MAX_PATH, so an installation deep
// in the file system still keeps its settings. When even that is too short,
// or the executable's path comes back cut, there is no settings path at all:
// nothing is read or written, rather than a file in a wrong place.
//
// Saving never truncates the live file. The new line goes to a temporary file
// beside it, and only once writing and closing have succeeded does it replace
// the old file in one atomic move. A full medium or a failed write therefore
// leaves the previous settings intact instead of an empty file.
#include "app/settings.h"

#include <cstdio>
#include <cstdlib>

#include "app/settings_format.h"

namespace {

const WCHAR kSettingsFileName[] = TEXT("quirembo.cfg");

// The settings path in a fresh buffer, or nullptr when there is none.
WCHAR* NewSettingsPath() {
    auto* path = static_cast<WCHAR*>(std::malloc(SETTINGS_PATH_CAPACITY * sizeof(WCHAR)));
    if (!path) return nullptr;
    SettingsPath(path, SETTINGS_PATH_CAPACITY);
    if (!path[0]) {
        std::free(path);
        return nullptr;
    }
    return path;
}

// Writes text into a new file at path; true only when every byte reached the
// file and it closed cleanly.
bool WriteWholeFile(const WCHAR* path, const char* text) {
    FILE* file = _wfopen(path, TEXT("w"));
    if (!file) return false;
    const bool written = std::fputs(text, file) >= 0;
    const bool closed = std::fclose(file) == 0;
    return written && closed;
}

}  // namespace

void SettingsPath(WCHAR* path, DWORD size) {
    if (!path || size == 0) return;
    path[0] = 0;
    auto* module = static_cast<WCHAR*>(std::malloc(SETTINGS_PATH_CAPACITY * sizeof(WCHAR)));
    if (!module) return;
    const DWORD length = GetModuleFileNameW(nullptr, module, SETTINGS_PATH_CAPACITY);
    if (length > 0 && length < SETTINGS_PATH_CAPACITY) {
        // Cut after the last separator: '/' here, '\\' as on Windows.
        size_t directory = 0;
        for (DWORD i = 0; i < length; ++i) {
            if (module[i] == u'/' || module[i] == u'\\') directory = i + 1;
        }
        const size_t nameLength = sizeof kSettingsFileName / sizeof(WCHAR) - 1;
        if (directory > 0 && directory + nameLength < size) {
            module[directory] = 0;
            wcscpy(path, module);
            wcscat(path, kSettingsFileName);
        }
    }
    std::free(module);
}

void LoadSettings() {
    WCHAR* path = NewSettingsPath();
    if (!path) return;
    FILE* file = _wfopen(path, TEXT("r"));
    std::free(path);
    if (!file) return;
    const ParsedSettings parsed = ParseSettingsFile(file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return;
    if (parsed.hasService) g_app.SelectedService = parsed.service;
    if (parsed.hasMode) g_app.CurrentOpenMode = parsed.mode;
}

void SaveSettings() {
    char text[32];
    if (FormatSettingsText(text, sizeof text, g_app.SelectedService, g_app.CurrentOpenMode) < 0) return;
    WCHAR* path = NewSettingsPath();
    if (!path) return;
    // A name of its own per process, so two copies saving at once never
    // write into each other's temporary file.
    auto* temporary = static_cast<WCHAR*>(std::malloc(SETTINGS_PATH_CAPACITY * sizeof(WCHAR)));
    if (temporary && _snwprintf_s(temporary, SETTINGS_PATH_CAPACITY, _TRUNCATE, TEXT("%s.%lu.tmp"), path,
                                  static_cast<DWORD>(GetCurrentProcessId())) > 0) {
        const bool saved = WriteWholeFile(temporary, text) &&
                           MoveFileExW(temporary, path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
        if (!saved) DeleteFileW(temporary);
    }
    std::free(temporary);
    std::free(path);
}
