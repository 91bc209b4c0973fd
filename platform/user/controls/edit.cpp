// The "EDIT" window procedure (single line).
//
// Every change of the text goes through Commit, which keeps the order the
// parent relies on: EN_UPDATE, the repaint, then EN_CHANGE, once per change
// and only when something was really removed or inserted, so caret keys and a
// Backspace at the start stay silent. Shortcuts are handled as keys; the
// control characters the same keys also produce as WM_CHAR are swallowed, so
// they never end up in the text.
#include "platform/user/controls/edit.h"

#include <algorithm>
#include <utility>

#include "platform/backend/backend.h"
#include "platform/user/controls/control_support.h"
#include "platform/user/controls/edit_layout.h"
#include "platform/user/controls/edit_painter.h"

namespace platform::controls {

namespace {

constexpr UINT_PTR kCaretTimer = 1;

bool IsHighSurrogate(WCHAR c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(WCHAR c) { return c >= 0xDC00 && c <= 0xDFFF; }
// GetKeyState sets the top bit of a SHORT while the key is down, which makes the value negative.
bool KeyHeld(int vk) { return GetKeyState(vk) < 0; }

// Caret and text widths are measured from the start of the unscrolled text, the same scale as
// scroll. This has to run after the text, caret, font or box width changes, since scroll is stored
// and not worked out at paint time.
void ScrollCaretIntoView(HWND hwnd, EditState* s) {
    EditMeasure measure(hwnd, s->font);
    std::u16string_view text = s->model.text;
    int caretX = measure.Width(text.substr(0, s->model.caret));
    s->scroll = ScrollToShow(s->scroll, caretX, measure.Width(text), measure.Line().Width());
}

// Turns a client x into an offset within the whole text: if the line started at 3 and 40 pixels
// were scrolled out, a click at 13 would be offset 50. NearestPosition then measures prefixes of
// the text to find the boundary.
size_t PositionAt(HWND hwnd, const EditState* s, int x) {
    EditMeasure measure(hwnd, s->font);
    std::u16string_view text = s->model.text;
    int offset = x - measure.Line().left + s->scroll;
    return NearestPosition(text, offset, [&](size_t n) { return measure.Width(text.substr(0, n)); });
}

// The caret shows at once after any move and blinks from there.
void RestartCaret(HWND hwnd, EditState* s) {
    // Setting a timer with an identifier already in use replaces it, so a full blink interval
    // passes after each move before the caret can go dark. Without the focus no timer starts.
    s->caretOn = true;
    if (s->focused) SetTimer(hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
}

// For moves that leave the text alone, so the parent hears nothing; changes of the text go through
// Commit.
void AfterCaretMove(HWND hwnd, EditState* s) {
    ScrollCaretIntoView(hwnd, s);
    RestartCaret(hwnd, s);
    InvalidateRect(hwnd, nullptr, FALSE);
}

// Without ES_AUTOHSCROLL the text may not grow wider than the box.
bool Fits(HWND hwnd, const EditState* s, const EditText& next) {
    if (StyleOf(hwnd) & ES_AUTOHSCROLL) return true;
    // Only text that gets longer is measured. Deleting must still work when the text is already
    // wider than the box, for instance after the box was made narrower.
    if (next.text.size() <= s->model.text.size()) return true;
    EditMeasure measure(hwnd, s->font);
    return measure.Width(next.text) <= measure.Line().Width();
}

// The candidate text arrives as a separate value, so a refusal for width leaves the current text,
// selection and undo state as they were.
void Commit(HWND hwnd, EditState* s, EditText next, EditChange change) {
    if (change.changed && !Fits(hwnd, s, next)) {
        NotifyParent(hwnd, EN_MAXTEXT);
        return;
    }
    s->model = std::move(next);
    if (change.truncated) NotifyParent(hwnd, EN_MAXTEXT);
    // NotifyParent sends synchronously, and the parent's handler may destroy this window, which
    // frees s. That is why IsWindow is asked again before s or hwnd is used after a notification,
    // and why callers do not touch s once Commit returns.
    if (!change.changed || !IsWindow(hwnd)) return;
    ScrollCaretIntoView(hwnd, s);
    RestartCaret(hwnd, s);
    NotifyParent(hwnd, EN_UPDATE);
    if (!IsWindow(hwnd)) return;
    InvalidateRect(hwnd, nullptr, FALSE);
    // Forces the paint now, so the new text is on the screen before the parent's EN_CHANGE handler
    // runs.
    UpdateWindow(hwnd);
    NotifyParent(hwnd, EN_CHANGE);
}

// Runs the operation on a copy of the model and lets Commit decide whether that copy replaces the
// original. The operation returns the EditChange that says what to report.
template <typename Operation>
void Edit(HWND hwnd, EditState* s, Operation operation) {
    EditText next = s->model;
    EditChange change = operation(next);
    Commit(hwnd, s, std::move(next), change);
}

void ReplaceWith(HWND hwnd, EditState* s, std::u16string_view text, UndoStep undo) {
    Edit(hwnd, s, [&](EditText& t) { return ReplaceSelection(t, text, undo); });
}

void Copy(const EditState* s) {
    if (HasSelection(s->model)) platform::CurrentClipboard().SetText(SelectedText(s->model));
}

// Returns early without a selection, so the clipboard keeps its contents. The copy has to come
// before the replacement, which removes the selected text.
void Cut(HWND hwnd, EditState* s) {
    if (!HasSelection(s->model)) return;
    Copy(s);
    ReplaceWith(hwnd, s, u"", UndoStep::kSeparate);
}

void Clear(HWND hwnd, EditState* s) {
    if (HasSelection(s->model)) ReplaceWith(hwnd, s, u"", UndoStep::kSeparate);
}

// A single line takes the clipboard's text up to its first line break.
void Paste(HWND hwnd, EditState* s) {
    std::u16string text = platform::CurrentClipboard().Text();
    // Without a match find_first_of returns npos, the largest size_t, so min keeps the whole text.
    // The explicit length 3 puts the NUL in the set too. "ab\r\ncd" pastes as "ab"; text that
    // begins with a line break pastes nothing and leaves the selection alone.
    text.resize(std::min(text.size(), text.find_first_of(std::u16string_view(u"\r\n\0", 3))));
    if (!text.empty()) ReplaceWith(hwnd, s, text, UndoStep::kSeparate);
}

// The result answers EM_UNDO and WM_UNDO: false when there was nothing to undo. The undo itself
// passes through Commit like any other edit, so the parent gets the same notifications.
bool UndoLast(HWND hwnd, EditState* s) {
    if (!s->model.canUndo) return false;
    Edit(hwnd, s, [](EditText& t) { return EditChange{Undo(t), false}; });
    return true;
}

void MoveTo(HWND hwnd, EditState* s, size_t pos, bool extend) {
    MoveCaret(s->model, pos, extend);
    AfterCaretMove(hwnd, s);
}

// Left and Right collapse a selection to its near end before moving on.
size_t HorizontalTarget(const EditText& m, bool right, bool ctrl, bool shift) {
    // With characters 2 to 5 selected, plain Left goes to 2 and plain Right to 5; the next press
    // moves by a character. With Shift or Ctrl the target is reckoned from the caret instead.
    if (!shift && !ctrl && HasSelection(m)) return right ? SelectionEnd(m) : SelectionStart(m);
    if (ctrl) return right ? NextWordStart(m.text, m.caret) : PrevWordStart(m.text, m.caret);
    return right ? NextCharBoundary(m.text, m.caret) : PrevCharBoundary(m.text, m.caret);
}

// Letters arrive as virtual key codes, which equal the capital letters whatever the Shift state.
// Returning false hands the key back to OnKeyDown, where Ctrl may still change its meaning.
bool OnShortcut(HWND hwnd, EditState* s, WPARAM vk) {
    switch (vk) {
    case 'A':
        SelectRange(s->model, 0, s->model.text.size());
        AfterCaretMove(hwnd, s);
        return true;
    case 'C':
    case VK_INSERT:
        Copy(s);
        return true;
    case 'X':
        Cut(hwnd, s);
        return true;
    case 'V':
        Paste(hwnd, s);
        return true;
    case 'Z':
        UndoLast(hwnd, s);
        return true;
    default:
        return false;
    }
}

LRESULT OnKeyDown(HWND hwnd, EditState* s, WPARAM vk, LPARAM lParam) {
    bool ctrl = KeyHeld(VK_CONTROL);
    bool shift = KeyHeld(VK_SHIFT);
    // Tried first, so Ctrl+Insert copies and never reaches the VK_INSERT case below. Ctrl with an
    // arrow, Backspace or Delete is no shortcut and falls through to the word-wise forms.
    if (ctrl && OnShortcut(hwnd, s, vk)) return 0;
    switch (vk) {
    case VK_LEFT:
    case VK_RIGHT:
        MoveTo(hwnd, s, HorizontalTarget(s->model, vk == VK_RIGHT, ctrl, shift), shift);
        return 0;
    case VK_HOME:
        MoveTo(hwnd, s, 0, shift);
        return 0;
    case VK_END:
        MoveTo(hwnd, s, s->model.text.size(), shift);
        return 0;
    case VK_BACK:
        Edit(hwnd, s, ctrl ? DeleteWordBackward : DeleteBackward);
        return 0;
    case VK_DELETE:
        // Shift is tested before Ctrl, so Shift+Delete cuts even with Ctrl held.
        if (shift) {
            Cut(hwnd, s);
        } else {
            Edit(hwnd, s, ctrl ? DeleteWordForward : DeleteForward);
        }
        return 0;
    case VK_INSERT:
        if (shift) Paste(hwnd, s);
        return 0;
    default:
        return DefWindowProcW(hwnd, WM_KEYDOWN, vk, lParam);
    }
}

LRESULT OnChar(HWND hwnd, EditState* s, WCHAR c) {
    if (c < 0x20 || c == 0x7F) return 0;  // Backspace, Enter, Tab, Escape, Ctrl+letter
    // The first half is held back so that the text never gains half a pair from typing. U+1F600
    // arrives as D83D and then DE00, and both go in with one ReplaceWith, giving one undo step
    // request and one EN_CHANGE.
    if (IsHighSurrogate(c)) {
        s->pendingHigh = c;
        return 0;
    }
    std::u16string typed;
    if (IsLowSurrogate(c)) {
        if (!s->pendingHigh) return 0;  // half a character is no character
        typed.push_back(s->pendingHigh);
    }
    // Cleared for ordinary characters too: a first half followed by "a" is forgotten and only "a"
    // goes in.
    s->pendingHigh = 0;
    typed.push_back(c);
    ReplaceWith(hwnd, s, typed, UndoStep::kTyping);
    return 0;
}

void OnButtonDown(HWND hwnd, EditState* s, WPARAM keys, LPARAM lParam) {
    if (!s->focused) SetFocus(hwnd);
    MoveTo(hwnd, s, PositionAt(hwnd, s, GET_X_LPARAM(lParam)), (keys & MK_SHIFT) != 0);
    // Must come after SetFocus, which delivers WM_SETFOCUS before it returns, and OnFocus clears
    // this flag.
    s->dragging = true;
    // Capture keeps the mouse messages coming when the pointer leaves the box, so the selection
    // can be dragged past either end and the view scrolls along.
    SetCapture(hwnd);
}

void OnDrag(HWND hwnd, EditState* s, LPARAM lParam) {
    if (!s->dragging) return;
    size_t pos = PositionAt(hwnd, s, GET_X_LPARAM(lParam));
    // Moves within the same character are ignored, which saves a repaint and keeps the blink timer
    // from restarting.
    if (pos != s->model.caret) MoveTo(hwnd, s, pos, true);
}

// The second press arrives as WM_LBUTTONDBLCLK in place of WM_LBUTTONDOWN, so no drag starts and
// later mouse moves leave the word selected.
void OnDoubleClick(HWND hwnd, EditState* s, LPARAM lParam) {
    auto [start, end] = WordAround(s->model.text, PositionAt(hwnd, s, GET_X_LPARAM(lParam)));
    SelectRange(s->model, start, end);
    AfterCaretMove(hwnd, s);
}

void OnFocus(HWND hwnd, EditState* s, bool gained) {
    // Stored before RestartCaret, which starts the timer only when this is set. The parent is told
    // last, when s is no longer needed.
    s->focused = gained;
    s->dragging = false;
    if (gained) {
        RestartCaret(hwnd, s);
    } else {
        KillTimer(hwnd, kCaretTimer);
        s->caretOn = false;
    }
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// The model is reset in place before Commit, so Fits compares it with text of equal length and the
// new text is not refused for its width. The change is always reported as real, so setting the
// same text again still sends EN_UPDATE and EN_CHANGE. Null counts as empty.
LRESULT OnSetText(HWND hwnd, EditState* s, LPCWSTR text) {
    ResetText(s->model, text ? std::u16string_view(text) : std::u16string_view());
    s->scroll = 0;
    Commit(hwnd, s, s->model, EditChange{true, false});
    return TRUE;
}

// Capacity includes the terminator: with room for 4, "hello" gives "hel" and a NUL, and the result
// is 3.
LRESULT OnGetText(const EditState* s, WPARAM capacity, LPWSTR buffer) {
    if (!buffer || capacity == 0) return 0;
    size_t count = std::min<size_t>(s->model.text.size(), capacity - 1);
    std::copy_n(s->model.text.data(), count, buffer);
    buffer[count] = 0;
    return static_cast<LRESULT>(count);
}

// The two pointers are optional and receive full 32-bit positions. The packed result has 16 bits
// for each, so it becomes -1 when either position is above 65535.
LRESULT OnGetSel(const EditState* s, WPARAM startOut, LPARAM endOut) {
    DWORD start = static_cast<DWORD>(SelectionStart(s->model));
    DWORD end = static_cast<DWORD>(SelectionEnd(s->model));
    if (startOut) *reinterpret_cast<DWORD*>(startOut) = start;
    if (endOut) *reinterpret_cast<DWORD*>(endOut) = end;
    if (start > 0xFFFF || end > 0xFFFF) return -1;
    return MAKELRESULT(start, end);
}

// EM_SETSEL: a start of -1 only drops the selection; a negative or too large
// end means the end of the text.
LRESULT OnSetSel(HWND hwnd, EditState* s, WPARAM startArg, LPARAM endArg) {
    size_t length = s->model.text.size();
    auto clamp = [length](intptr_t v) { return v < 0 ? length : std::min(static_cast<size_t>(v), length); };
    // Going through int makes -1 come out the same whether the caller passed it as 32 bits or as a
    // full 64-bit value. On a text of 5, the pair 0 and -1 selects 0 to 5.
    intptr_t start = static_cast<intptr_t>(static_cast<int>(startArg));
    if (start == -1) {
        SelectRange(s->model, s->model.caret, s->model.caret);
    } else {
        SelectRange(s->model, clamp(start), clamp(static_cast<intptr_t>(static_cast<int>(endArg))));
    }
    AfterCaretMove(hwnd, s);
    return 0;
}

// Takes the window's initial text directly, without Commit, so creation sends the parent no
// notifications.
LRESULT OnCreate(EditState* s, const CREATESTRUCTW* create) {
    ResetText(s->model, create && create->lpszName ? std::u16string_view(create->lpszName) : std::u16string_view());
    return 0;
}

}  // namespace

LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // WM_NCCREATE gets its new state here and then falls to the default case, because
    // DefWindowProcW must still see it for creation to go on.
    EditState* s = ControlState<EditState>(hwnd, message);
    if (!s) return DefWindowProcW(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        return OnCreate(s, reinterpret_cast<const CREATESTRUCTW*>(lParam));
    case WM_KEYDOWN:
        return OnKeyDown(hwnd, s, wParam, lParam);
    case WM_CHAR:
        return OnChar(hwnd, s, static_cast<WCHAR>(wParam));
    case WM_LBUTTONDOWN:
        OnButtonDown(hwnd, s, wParam, lParam);
        return 0;
    case WM_MOUSEMOVE:
        OnDrag(hwnd, s, lParam);
        return 0;
    case WM_LBUTTONUP:
        s->dragging = false;
        // Releases only its own capture, since another window may have taken it since the press.
        if (GetCapture() == hwnd) ReleaseCapture();
        return 0;
    // When the capture goes elsewhere the button-up may never arrive here, so the drag ends now.
    case WM_CAPTURECHANGED:
        s->dragging = false;
        return 0;
    case WM_LBUTTONDBLCLK:
        OnDoubleClick(hwnd, s, lParam);
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocus(hwnd, s, message == WM_SETFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam != kCaretTimer) return DefWindowProcW(hwnd, message, wParam, lParam);
        // A WM_TIMER already queued when OnFocus kills the timer can still arrive; the test of
        // focused keeps it from showing the caret again.
        s->caretOn = s->focused && !s->caretOn;
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_SETTEXT:
        return OnSetText(hwnd, s, reinterpret_cast<LPCWSTR>(lParam));
    case WM_GETTEXT:
        return OnGetText(s, wParam, reinterpret_cast<LPWSTR>(lParam));
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(s->model.text.size());
    case EM_GETSEL:
        return OnGetSel(s, wParam, lParam);
    case EM_SETSEL:
        return OnSetSel(hwnd, s, wParam, lParam);
    // Null text simply deletes the selection. wParam says whether the change can be undone.
    case EM_REPLACESEL:
        ReplaceWith(hwnd, s, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"",
                    wParam ? UndoStep::kSeparate : UndoStep::kForget);
        return 0;
    case EM_LIMITTEXT:
        // Zero asks for the largest limit. Text already longer than a new limit is not shortened
        // here.
        s->model.limit = wParam ? static_cast<size_t>(wParam) : 0x7FFFFFFEu;
        return 0;
    case EM_CANUNDO:
        return s->model.canUndo ? TRUE : FALSE;
    case EM_UNDO:
    case WM_UNDO:
        return UndoLast(hwnd, s) ? TRUE : FALSE;
    case WM_CUT:
        Cut(hwnd, s);
        return 0;
    case WM_COPY:
        Copy(s);
        return 0;
    case WM_PASTE:
        Paste(hwnd, s);
        return 0;
    case WM_CLEAR:
        Clear(hwnd, s);
        return 0;
    case EM_SETCUEBANNER:
        s->cueWhileFocused = wParam != 0;
        // The text is copied, so the caller's buffer need not outlive the message.
        s->cue = lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"";
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    case WM_SETFONT:
        // The handle is only borrowed and nothing here deletes it. Another font changes the
        // widths, so scroll is worked out again before the redraw.
        s->font = reinterpret_cast<HFONT>(wParam);
        ScrollCaretIntoView(hwnd, s);
        if (LOWORD(lParam)) InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(s->font);
    case WM_SIZE:
        // A wider box may now show text that was scrolled out at the left.
        ScrollCaretIntoView(hwnd, s);
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETDLGCODE:
        // Arrow keys are claimed so that a dialog does not use them to move between controls; Tab
        // is not claimed and keeps moving the focus.
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_ERASEBKGND:
        return 1;  // the paint fills the interior
    case WM_PAINT:
        return PaintControl(hwnd, [&](HDC hdc) { PaintEdit(hwnd, hdc, *s); });
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

}  // namespace platform::controls
