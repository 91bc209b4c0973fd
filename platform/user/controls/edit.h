// The "EDIT" class, single line: typing, the editing keys and shortcuts, mouse
// selection, the desktop clipboard, undo, the edit messages and the
// notifications to the parent. The text model is edit_text, the geometry
// edit_layout and the look edit_painter.
#pragma once

#include <string>

#include "platform/user/controls/edit_text.h"
#include "platform/win32.h"

namespace platform::controls {

inline constexpr UINT kCaretBlinkMs = 530;

struct EditState {
    EditText model;
    HFONT font = nullptr;
    int scroll = 0;          // pixels of text hidden at the left
    bool focused = false;
    bool caretOn = false;    // the blinking caret's current phase
    bool dragging = false;   // selecting with the left button held
    char16_t pendingHigh = 0;  // the first half of a surrogate pair typed as two WM_CHARs
    std::u16string cue;
    bool cueWhileFocused = false;
};

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
