// Registers the standard control classes with the window manager, once.
#include "platform/user/controls/controls.h"

#include "platform/user/controls/button.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit.h"
#include "platform/user/controls/message_box.h"
#include "platform/user/controls/static_control.h"

namespace platform::controls {

namespace {

void Register(LPCWSTR name, WNDPROC proc, UINT style, LPCWSTR cursor) {
    WNDCLASSW wc{};
    wc.style = style | CS_GLOBALCLASS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = kStateBytes;
    wc.hCursor = LoadCursorW(nullptr, cursor);
    wc.lpszClassName = name;
    RegisterClassW(&wc);
}

}  // namespace

void RegisterStandardClasses() {
    // Registration may itself look classes up; the flag keeps that from
    // coming back here.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Buttons and edits see double clicks: an owner-drawn button turns the
    // second press into BN_DOUBLECLICKED, an edit selects a word. All three
    // draw by their size (centred captions, wrapped text, the edit's scroll),
    // so a resize repaints them whole.
    constexpr UINT kRedrawOnResize = CS_HREDRAW | CS_VREDRAW;
    Register(u"BUTTON", ButtonProc, CS_DBLCLKS | kRedrawOnResize, IDC_ARROW);
    Register(u"EDIT", EditProc, CS_DBLCLKS | kRedrawOnResize, IDC_IBEAM);
    Register(u"STATIC", StaticProc, kRedrawOnResize, IDC_ARROW);
    Register(kMessageBoxClass, MessageBoxProc, 0, IDC_ARROW);
}

}  // namespace platform::controls
