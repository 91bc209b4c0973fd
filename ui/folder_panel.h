// The scrolling folder panel and the grid of tiles inside it.
#pragma once

#include "app/app_state.h"

LRESULT CALLBACK FolderPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void LayoutFolderGrid();
void ApplyScrollLimits();
