// The settings file "quirembo.cfg" beside the executable: the selected service
// and the open mode, as one line "%d %d".
#pragma once

#include "app/app_state.h"

// The settings file's full path, or an empty string when it does not fit in size.
void SettingsPath(WCHAR* path, DWORD size);
// Reads the file into g_app; missing, unreadable or malformed values leave what is there.
void LoadSettings();
// Writes g_app's service and open mode; failures leave the previous file.
void SaveSettings();

// The size of the buffer the settings path is built in: the longest path
// Windows accepts, so long installation paths still keep their settings.
#define SETTINGS_PATH_CAPACITY 32768
