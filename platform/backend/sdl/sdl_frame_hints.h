// What a desktop window manager should be told about a top-level window so
// that its frame offers what the Windows frame of that style offers.
//
// Windows draws a frame from the style bits: a title bar with WS_CAPTION, a
// close box with WS_SYSMENU, minimise and maximise boxes only with their own
// bits, sizing borders only with WS_THICKFRAME; an owned captioned popup is a
// dialog. A desktop window manager decorates every window alike unless told
// otherwise, through the window type and the Motif window-manager hints.
#pragma once

#include "platform/win32.h"

namespace platform::sdl {

// The Motif hint bits, as the X window managers read them.
enum MotifFunction : unsigned long {
    kMotifFunctionResize = 1ul << 1,
    kMotifFunctionMove = 1ul << 2,
    kMotifFunctionMinimize = 1ul << 3,
    kMotifFunctionMaximize = 1ul << 4,
    kMotifFunctionClose = 1ul << 5,
};
enum MotifDecoration : unsigned long {
    kMotifDecorationBorder = 1ul << 1,
    kMotifDecorationResizeHandle = 1ul << 2,
    kMotifDecorationTitle = 1ul << 3,
    kMotifDecorationMenu = 1ul << 4,
    kMotifDecorationMinimize = 1ul << 5,
    kMotifDecorationMaximize = 1ul << 6,
};

struct FrameHints {
    bool dialog = false;  // otherwise a normal window
    unsigned long functions = 0;
    unsigned long decorations = 0;
};

// The hints for a top-level window of this style; `owned` says whether it has
// an owner.
FrameHints FrameHintsFor(DWORD style, DWORD exStyle, bool owned);

}  // namespace platform::sdl
