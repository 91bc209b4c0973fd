// The main window: its procedure, its layout and the open-mode button's caption.
#pragma once

#include "app/app_state.h"

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void LayoutMainWindow();
void UpdateModeButtonText();
