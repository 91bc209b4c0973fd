// The settings file "quirembo.cfg" beside the executable: where it is, how it
// is read at start-up and how it is rewritten after every choice.
//
// The path is built in a buffer of SETTINGS_PATH_CAPACITY wide characters, the
// longest path Windows accepts, rather than MAX_PATH, so an installation deep
// in the file system still keeps its settings. When even that is too short,
// or the executable's path comes back cut, there is no settings path at all:
// nothing is read or written, rather than a file in a wrong place.
//
// How the file is opened and saved safely is app/settings_file.cpp's part.
#include "app/settings.h"

#include <cstdlib>

#include "app/settings_file.h"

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
    HANDLE file = OpenPlainFile(path, GENERIC_READ);
    std::free(path);
    if (file == INVALID_HANDLE_VALUE) return;
    ParsedSettings parsed;
    const bool read = ReadSettingsFile(file, parsed);
    CloseHandle(file);
    if (!read) return;
    if (parsed.hasService) g_app.SelectedService = parsed.service;
    if (parsed.hasMode) g_app.CurrentOpenMode = parsed.mode;
}

void SaveSettings() {
    char text[32];
    const int length = FormatSettingsText(text, sizeof text, g_app.SelectedService, g_app.CurrentOpenMode);
    if (length < 0) return;
    WCHAR* path = NewSettingsPath();
    if (!path) return;
    SaveFileSafely(path, text, static_cast<DWORD>(length));
    std::free(path);
}
