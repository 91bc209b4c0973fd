// The classic, unthemed Windows look the controls share: the 3-D rings of
// buttons and boxes, the default-button frame, focus rectangles, the check box
// with its mark, and the two message-box icons.
//
// Every control colour is a system colour (GetSysColor / GetSysColorBrush), so
// the look follows the colour table; only the icons have colours of their own,
// because they are pictures rather than parts of the scheme. Functions that
// draw a ring take the rectangle by reference and shrink it by the ring, so a
// caller stacks rings and ends with the face inside them.
#pragma once

#include "platform/win32.h"

namespace platform::controls::classic {

inline constexpr int kCheckBoxSize = 13;
inline constexpr int kCheckMarkSize = 7;
inline constexpr int kIconSize = 32;

void FillSysColour(HDC hdc, const RECT& rect, int colourIndex);

// One pixel ring: the top and left lines in one colour, the bottom and right
// lines (which own the two far corners) in the other.
void Ring(HDC hdc, RECT& rect, int topLeftColour, int bottomRightColour);

// The push button's raised edge: white outside at the top left, the dark
// shadow outside at the bottom right, the light and the shadow inside them.
void RaisedButtonEdge(HDC hdc, RECT& rect);
// The sunken edge of a check box or a client edge.
void SunkenEdge(HDC hdc, RECT& rect);

// A push button's frame and face, for its state: the default button has a
// window-frame ring around everything; a pushed button shows that ring and a
// flat shadow ring instead of the raised edge. The face is filled; `rect` ends
// as the face.
void PushButtonFace(HDC hdc, RECT& rect, bool isDefault, bool pushed);

void FocusRectangle(HDC hdc, const RECT& rect);

// The 13 x 13 check box with its top-left corner at (left, top): window colour
// inside, face colour while pushed or disabled; the 7 x 7 mark when checked,
// in window text, or grey text when disabled.
void CheckBox(HDC hdc, int left, int top, bool checked, bool pushed, bool disabled);

// The 32 x 32 icons with their top-left corner at (left, top).
void InformationIcon(HDC hdc, int left, int top);
void WarningIcon(HDC hdc, int left, int top);

}  // namespace platform::controls::classic
