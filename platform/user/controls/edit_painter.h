// How a single-line edit looks: the interior in the colours its parent chose
// (WM_CTLCOLOREDIT, or WM_CTLCOLORSTATIC while disabled), the text scrolled
// sideways, the selection in the highlight colours while focused, the cue text
// in grey while empty, and the one-pixel caret.
#pragma once

#include "platform/user/controls/edit.h"
#include "platform/win32.h"

namespace platform::controls {

void PaintEdit(HWND hwnd, HDC hdc, const EditState& state);

// Whether the cue text shows: the box is empty and either unfocused or asked
// to keep its cue while focused.
bool CueVisible(const EditState& state);

}  // namespace platform::controls
