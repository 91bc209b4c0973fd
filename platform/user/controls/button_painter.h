// How the "BUTTON" kinds look: the classic push button (face, bevel, pressed
// and default frames, focus rectangle, centred caption), the check box (box and
// mark with the caption at its right, in the colours the parent chose) and the
// owner-drawn button, whose drawing is its parent's WM_DRAWITEM.
#pragma once

#include "platform/user/controls/button.h"
#include "platform/win32.h"

namespace platform::controls {

enum class ButtonKind { kPush, kCheckBox, kOwnerDraw };

ButtonKind KindOf(DWORD style);

// Paints the whole button into hdc. `action` is the owner-draw itemAction
// (ODA_DRAWENTIRE for a paint, ODA_SELECT or ODA_FOCUS for a state change);
// the other kinds always draw everything.
void PaintButton(HWND hwnd, HDC hdc, const ButtonState& state, UINT action);

}  // namespace platform::controls
