// The "STATIC" class: a text label, left-aligned, centred or right-aligned,
// word-wrapped, with mnemonic prefixes processed unless SS_NOPREFIX, in the
// colours its parent answers to WM_CTLCOLORSTATIC.
#pragma once

#include "platform/win32.h"

namespace platform::controls {

struct StaticState {
    HFONT font = nullptr;
};

LRESULT CALLBACK StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// The DrawTextW format a static of this style draws its text with.
UINT StaticTextFormat(DWORD style);

}  // namespace platform::controls
