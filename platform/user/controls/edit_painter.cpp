// Painting the edit control.
//
// The selected part is drawn by painting the whole line once in the normal
// colours and then again, clipped to the selection, in the highlight colours:
// both passes put every glyph at the same place, so the selection never shifts
// the text. The caret is inverted onto what is drawn, as the system caret is.
#include "platform/user/controls/edit_painter.h"

#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_layout.h"

namespace platform::controls {

namespace {

void DrawLine(HDC hdc, const std::u16string& text, int x, int y) {
    TextOutW(hdc, x, y, text.c_str(), static_cast<int>(text.size()));
}

void DrawSelection(HDC hdc, const EditState& s, const EditLine& line, int originX) {
    const EditText& m = s.model;
    int from = originX + TextWidth(hdc, std::u16string_view(m.text).substr(0, SelectionStart(m)));
    int to = originX + TextWidth(hdc, std::u16string_view(m.text).substr(0, SelectionEnd(m)));
    RECT band{from, line.top, to, line.top + line.height};
    FillRect(hdc, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, band.left, band.top, band.right, band.bottom);
    SetBkMode(hdc, TRANSPARENT);
    SetTextColor(hdc, GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawLine(hdc, m.text, originX, line.top);
    RestoreDC(hdc, saved);
}

}  // namespace

bool CueVisible(const EditState& s) {
    return s.model.text.empty() && !s.cue.empty() && (!s.focused || s.cueWhileFocused);
}

void PaintEdit(HWND hwnd, HDC hdc, const EditState& s) {
    bool enabled = IsWindowEnabled(hwnd);
    HBRUSH background = AskParentForColours(hwnd, hdc, enabled ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC);
    RECT client;
    GetClientRect(hwnd, &client);
    FillRect(hdc, &client, background);

    SelectedFont font(hdc, s.font);
    EditLine line = LineOf(hwnd, hdc);
    int originX = line.left - s.scroll;
    int saved = SaveDC(hdc);
    IntersectClipRect(hdc, line.left, client.top, line.right, client.bottom);
    if (CueVisible(s)) {
        SetBkMode(hdc, TRANSPARENT);
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        DrawLine(hdc, s.cue, line.left, line.top);
    } else if (!s.model.text.empty()) {
        if (!enabled) SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
        DrawLine(hdc, s.model.text, originX, line.top);
        if (s.focused && HasSelection(s.model)) DrawSelection(hdc, s, line, originX);
    }
    RestoreDC(hdc, saved);

    if (s.focused && s.caretOn && enabled) {
        int caretX = originX + TextWidth(hdc, std::u16string_view(s.model.text).substr(0, s.model.caret));
        PatBlt(hdc, caretX, line.top, 1, line.height, DSTINVERT);
    }
}

}  // namespace platform::controls
