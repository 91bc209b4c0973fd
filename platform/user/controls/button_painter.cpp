// Drawing the three kinds of button from their state.
//
// A push button asks its parent with WM_CTLCOLORBTN, as the system's does, but
// its face, text and bevel keep the system colours: the classic push button
// ignores what a parent answers, which is why the choice dialog's push buttons
// look standard on its dark background. A check box asks with
// WM_CTLCOLORSTATIC and honours the answer: the brush fills its background and
// its caption is drawn in the text colour and background mode the parent set.
#include "platform/user/controls/button_painter.h"

#include "platform/user/controls/classic_painter.h"
#include "platform/user/controls/control_support.h"

namespace platform::controls {

namespace {

constexpr int kCheckTextGap = 4;  // between the box and its caption

void PaintOwnerDraw(HWND hwnd, HDC hdc, const ButtonState& s, UINT action) {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
    item.itemAction = action;
    item.itemState = (s.pushed ? ODS_SELECTED : 0) | (HasFocus(hwnd) ? ODS_FOCUS : 0) |
                     (IsWindowEnabled(hwnd) ? 0 : ODS_DISABLED);
    item.hwndItem = hwnd;
    item.hDC = hdc;
    GetClientRect(hwnd, &item.rcItem);
    if (HWND parent = GetParent(hwnd)) {
        SendMessageW(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    }
}

void PaintPush(HWND hwnd, HDC hdc, const ButtonState& s) {
    AskParentForColours(hwnd, hdc, WM_CTLCOLORBTN);
    RECT client;
    GetClientRect(hwnd, &client);
    bool isDefault = (StyleOf(hwnd) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    RECT face = client;
    classic::PushButtonFace(hdc, face, isDefault, s.pushed);

    RECT text = face;
    if (s.pushed) OffsetRect(&text, 1, 1);
    SelectedFont font(hdc, s.font);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(IsWindowEnabled(hwnd) ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    std::u16string caption = WindowText(hwnd);
    DrawTextW(hdc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    if (HasFocus(hwnd)) {
        RECT focus = client;
        int inset = isDefault || s.pushed ? 4 : 3;  // one pixel inside the bevel
        InflateRect(&focus, -inset, -inset);
        classic::FocusRectangle(hdc, focus);
    }
}

void PaintCheckBox(HWND hwnd, HDC hdc, const ButtonState& s) {
    HBRUSH background = AskParentForColours(hwnd, hdc, WM_CTLCOLORSTATIC);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, background);

    bool disabled = !IsWindowEnabled(hwnd);
    int boxTop = (client.bottom - classic::kCheckBoxSize) / 2;
    classic::CheckBox(hdc, 0, boxTop, s.check == BST_CHECKED, s.pushed, disabled);

    SelectedFont font(hdc, s.font);
    if (disabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    std::u16string caption = WindowText(hwnd);
    int count = static_cast<int>(caption.size());
    RECT text{classic::kCheckBoxSize + kCheckTextGap, 0, client.right, client.bottom};
    DrawTextW(hdc, caption.c_str(), count, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);

    if (HasFocus(hwnd) && count > 0) {
        RECT extent = text;
        DrawTextW(hdc, caption.c_str(), count, &extent, DT_LEFT | DT_SINGLELINE | DT_CALCRECT);
        int height = extent.bottom - extent.top;
        RECT focus{text.left - 1, (client.bottom - height) / 2 - 1, extent.right + 1, 0};
        focus.bottom = focus.top + height + 2;
        classic::FocusRectangle(hdc, focus);
    }
}

}  // namespace

ButtonKind KindOf(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_OWNERDRAW:
        return ButtonKind::kOwnerDraw;
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return ButtonKind::kCheckBox;
    default:
        return ButtonKind::kPush;
    }
}

void PaintButton(HWND hwnd, HDC hdc, const ButtonState& state, UINT action) {
    switch (KindOf(StyleOf(hwnd))) {
    case ButtonKind::kOwnerDraw:
        PaintOwnerDraw(hwnd, hdc, state, action);
        break;
    case ButtonKind::kCheckBox:
        PaintCheckBox(hwnd, hdc, state);
        break;
    case ButtonKind::kPush:
        PaintPush(hwnd, hdc, state);
        break;
    }
}

}  // namespace platform::controls
