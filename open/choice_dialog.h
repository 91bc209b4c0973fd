// The modal choice dialog: where folders open from now on, or where to open one.
#pragma once

#include "app/app_state.h"

enum ChoiceKind { ChoiceOpenMode = 0, ChoiceOpenFolder = 1 };

// Runs the dialog until it is gone; returns -1 (cancelled) or an OpenMode.
int ShowChoiceDialog(ChoiceKind kind, int folderIndex);
LRESULT CALLBACK ChoiceDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
