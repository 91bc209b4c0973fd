// MessageBoxW and the window behind it (class "#32770"): a modal popup over
// its owner with an icon, the wrapped text and a strip of push buttons,
// answered with the mouse, Enter, Space, Escape, Tab or the close box.
#pragma once

#include "platform/win32.h"

namespace platform::controls {

inline constexpr WCHAR kMessageBoxClass[] = u"#32770";

LRESULT CALLBACK MessageBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::controls
