// The main window: its procedure, its layout, the open-mode button's caption
// and setting the open mode.
#pragma once

#include "app/app_state.h"

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void LayoutMainWindow();
void UpdateModeButtonText();
// Makes mode the open mode in force: saved in the settings file at once and
// shown on the open-mode button.
void SetOpenMode(OpenMode mode);
