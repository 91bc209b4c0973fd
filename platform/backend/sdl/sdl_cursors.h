// The mouse pointer's shape on the real display, following SetCursor.
#pragma once

namespace platform::sdl {

// Shows the system shape for a standard cursor identifier (IDC_... number);
// 0 hides the pointer, as SetCursor(NULL) does.
void ShowCursorShape(int cursorId);
// Frees the shapes made so far (before SDL shuts down).
void FreeCursorShapes();

}  // namespace platform::sdl
