// The frame a desktop window manager is asked to draw for each Windows style:
// the boxes, borders and title bar Windows itself would draw, and the dialog
// type for owned captioned popups (the choice dialog, the message boxes).
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_frame_hints.h"

namespace {

using namespace platform::sdl;

// Each table row passes a window style, an extended style and an ownership flag to FrameHintsFor
// and compares the three results: the dialog flag, the allowed functions and the drawn
// decorations. The constants are shorthand for the bits that the expected masks are built from.
// Rows are independent and share no state, so a new style combination needs only a new row.
constexpr unsigned long kMove = kMotifFunctionMove, kResize = kMotifFunctionResize,
                        kMinimize = kMotifFunctionMinimize, kMaximize = kMotifFunctionMaximize,
                        kClose = kMotifFunctionClose;
// Decorations are a separate mask from the functions, and the two need not agree: the
// WS_POPUPWINDOW row keeps kClose although neither kTitle nor kMenu is drawn.
constexpr unsigned long kBorder = kMotifDecorationBorder, kHandles = kMotifDecorationResizeHandle,
                        kTitle = kMotifDecorationTitle, kMenu = kMotifDecorationMenu,
                        kMinBox = kMotifDecorationMinimize, kMaxBox = kMotifDecorationMaximize;

TEST(SdlFrameHints, FollowTheWindowsStyleBits) {
    struct Case {
        const char* name;
        DWORD style;
        DWORD exStyle;
        // Changes only the dialog flag, and only with a caption: the second and third rows differ
        // in nothing else.
        bool owned;
        FrameHints expected;
    };
    // WS_CAPTION already contains WS_BORDER, so a border alone must not count as a caption:
    // WS_POPUP | WS_BORDER expects kBorder without kTitle, and no dialog even when owned.
    const Case cases[] = {
        {"the main window", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, false,
         {false, kMove | kResize | kMinimize | kMaximize | kClose,
          kBorder | kHandles | kTitle | kMenu | kMinBox | kMaxBox}},
        {"the choice dialog and the message boxes", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, true,
         {true, kMove | kClose, kBorder | kTitle | kMenu}},
        {"the same popup without an owner", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, false,
         {false, kMove | kClose, kBorder | kTitle | kMenu}},
        {"a fixed window with only a minimise box", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, false,
         {false, kMove | kMinimize | kClose, kBorder | kTitle | kMenu | kMinBox}},
        {"a sizable owned dialog with a maximise box", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX,
         0, true, {true, kMove | kResize | kMaximize | kClose, kBorder | kHandles | kTitle | kMenu | kMaxBox}},
        {"boxes without a system menu are not shown", WS_POPUP | WS_CAPTION | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, true,
         {true, kMove, kBorder | kTitle}},
        {"an owned popup without a caption is no dialog", WS_POPUP | WS_BORDER, 0, true, {false, kMove, kBorder}},
        {"a bare popup has no frame at all", WS_POPUP, 0, true, {false, kMove, 0}},
        {"a captionless popup with a system menu can be closed", WS_POPUPWINDOW, 0, false,
         {false, kMove | kClose, kBorder}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameHints hints = FrameHintsFor(c.style, c.exStyle, c.owned);
        EXPECT_EQ(hints.dialog, c.expected.dialog);
        EXPECT_EQ(hints.functions, c.expected.functions);
        EXPECT_EQ(hints.decorations, c.expected.decorations);
    }
}

}  // namespace
