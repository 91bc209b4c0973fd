// The frame a Windows style asks for, in the words of X window managers.
//
// The bits are listed one by one and never as "all": in the Motif hints "all"
// turns the list into the things to take away. Moving is always allowed; the
// desktop needs it to place a window, and Windows' own keyboard move works on
// any top-level window with a system menu.
#include "platform/backend/sdl/sdl_frame_hints.h"

namespace platform::sdl {

namespace {

bool HasCaption(DWORD style) { return (style & WS_CAPTION) == WS_CAPTION; }

bool HasBorder(DWORD style, DWORD exStyle) {
    return (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0;
}

}  // namespace

FrameHints FrameHintsFor(DWORD style, DWORD exStyle, bool owned) {
    FrameHints hints;
    bool popup = (style & WS_POPUP) != 0;
    // A top-level window that is not a popup always has a caption on Windows.
    bool caption = HasCaption(style) || !popup;
    bool systemMenu = (style & WS_SYSMENU) != 0;
    bool sizable = (style & WS_THICKFRAME) != 0;
    // The minimise and maximise bits share their values with WS_GROUP and
    // WS_TABSTOP; on a top-level window they mean the boxes, which Windows
    // shows only in a caption with a system menu.
    bool minimizeBox = caption && systemMenu && (style & WS_MINIMIZEBOX) != 0;
    bool maximizeBox = caption && systemMenu && (style & WS_MAXIMIZEBOX) != 0;

    hints.dialog = popup && owned && HasCaption(style);
    hints.functions = kMotifFunctionMove;
    if (sizable) hints.functions |= kMotifFunctionResize;
    if (minimizeBox) hints.functions |= kMotifFunctionMinimize;
    if (maximizeBox) hints.functions |= kMotifFunctionMaximize;
    if (systemMenu) hints.functions |= kMotifFunctionClose;

    if (caption || HasBorder(style, exStyle)) hints.decorations |= kMotifDecorationBorder;
    if (sizable) hints.decorations |= kMotifDecorationResizeHandle;
    if (caption) hints.decorations |= kMotifDecorationTitle;
    if (caption && systemMenu) hints.decorations |= kMotifDecorationMenu;
    if (minimizeBox) hints.decorations |= kMotifDecorationMinimize;
    if (maximizeBox) hints.decorations |= kMotifDecorationMaximize;
    return hints;
}

}  // namespace platform::sdl
