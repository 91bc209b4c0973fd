// The "BUTTON" class: push buttons, owner-drawn buttons and check boxes.
//
// This file pair holds the behaviour: the press state machine (mouse capture,
// pushed only while the pointer is over the button, Space), the check state,
// the notifications and the button messages. How each kind looks is in
// button_painter.
#pragma once

#include "platform/win32.h"

namespace platform::controls {

struct ButtonState {
    HFONT font = nullptr;
    UINT check = BST_UNCHECKED;
    bool pushed = false;    // drawn pressed (and ODS_SELECTED)
    bool tracking = false;  // the left button went down on us and we hold the capture
    bool spaceDown = false; // Space went down while we had the focus
};

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the press that arrives as WM_LBUTTONDBLCLK on a button that sends
// BN_DOUBLECLICKED also counts as a press of its own (and so ends in a second
// BN_CLICKED). Windows does not, so a quick double click on an owner-drawn
// button notifies BN_CLICKED once and BN_DOUBLECLICKED once.
inline constexpr bool kDoubleClickAlsoPresses = false;

}  // namespace platform::controls
