// Editing operations on EditText.
#include "platform/user/controls/edit_text.h"

#include <algorithm>

namespace platform::controls {

namespace {

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsBlank(char16_t c) { return c == u' ' || c == u'\t' || c == 0x00A0 || c == 0x3000; }

// The longest prefix of text of at most count units that does not end inside
// a surrogate pair.
size_t FittingPrefix(std::u16string_view text, size_t count) {
    if (count >= text.size()) return text.size();
    return SnapToBoundary(text, count);
}

// A change can join a lone high surrogate and a lone low one into a pair
// around the caret (the text held halves already, or the insertion brought
// one). The caret then steps out of the pair: past it when something was
// inserted, which the caret stays after, or back before it when something
// was only removed.
size_t OutsidePair(std::u16string_view text, size_t pos, bool inserted) {
    const size_t before = SnapToBoundary(text, pos);
    return before == pos || !inserted ? before : NextCharBoundary(text, before);
}

void Remember(EditText& edit) {
    edit.undo = EditSnapshot{edit.text, edit.anchor, edit.caret};
    edit.canUndo = true;
}

// The deleting keys: a selection goes whatever the key, else the text between
// the caret and target, as its own undo step, leaving the caret at its start.
EditChange DeleteToward(EditText& edit, size_t target) {
    if (HasSelection(edit)) return ReplaceSelection(edit, u"", UndoStep::kSeparate);
    size_t start = std::min(edit.caret, target);
    size_t end = std::max(edit.caret, target);
    if (start == end) return {};
    Remember(edit);
    edit.text.erase(start, end - start);
    edit.caret = edit.anchor = OutsidePair(edit.text, start, false);
    edit.typing = false;
    return EditChange{true, false};
}

}  // namespace

size_t SelectionStart(const EditText& edit) { return std::min(edit.anchor, edit.caret); }
size_t SelectionEnd(const EditText& edit) { return std::max(edit.anchor, edit.caret); }
bool HasSelection(const EditText& edit) { return edit.anchor != edit.caret; }

std::u16string SelectedText(const EditText& edit) {
    return edit.text.substr(SelectionStart(edit), SelectionEnd(edit) - SelectionStart(edit));
}

size_t NextCharBoundary(std::u16string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    if (IsHighSurrogate(text[pos]) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1])) return pos + 2;
    return pos + 1;
}

size_t PrevCharBoundary(std::u16string_view text, size_t pos) {
    pos = std::min(pos, text.size());
    if (pos == 0) return 0;
    if (pos >= 2 && IsLowSurrogate(text[pos - 1]) && IsHighSurrogate(text[pos - 2])) return pos - 2;
    return pos - 1;
}

size_t SnapToBoundary(std::u16string_view text, size_t pos) {
    if (pos >= text.size()) return text.size();
    if (pos > 0 && IsLowSurrogate(text[pos]) && IsHighSurrogate(text[pos - 1])) return pos - 1;
    return pos;
}

size_t NextWordStart(std::u16string_view text, size_t pos) {
    pos = SnapToBoundary(text, pos);
    while (pos < text.size() && !IsBlank(text[pos])) pos = NextCharBoundary(text, pos);
    while (pos < text.size() && IsBlank(text[pos])) ++pos;
    return pos;
}

size_t PrevWordStart(std::u16string_view text, size_t pos) {
    pos = SnapToBoundary(text, pos);
    while (pos > 0 && IsBlank(text[pos - 1])) --pos;
    while (pos > 0 && !IsBlank(text[pos - 1])) pos = PrevCharBoundary(text, pos);
    return pos;
}

std::pair<size_t, size_t> WordAround(std::u16string_view text, size_t pos) {
    pos = SnapToBoundary(text, pos);
    if (text.empty()) return {0, 0};
    // At the very end the word before the caret is meant.
    size_t probe = pos < text.size() ? pos : PrevCharBoundary(text, pos);
    bool blank = IsBlank(text[probe]);
    size_t start = probe;
    while (start > 0 && IsBlank(text[start - 1]) == blank) start = PrevCharBoundary(text, start);
    size_t end = probe;
    while (end < text.size() && IsBlank(text[end]) == blank) end = NextCharBoundary(text, end);
    return {start, end};
}

void MoveCaret(EditText& edit, size_t pos, bool extend) {
    edit.caret = SnapToBoundary(edit.text, pos);
    if (!extend) edit.anchor = edit.caret;
    edit.typing = false;
}

void SelectRange(EditText& edit, size_t anchor, size_t caret) {
    edit.anchor = SnapToBoundary(edit.text, anchor);
    edit.caret = SnapToBoundary(edit.text, caret);
    edit.typing = false;
}

EditChange ReplaceSelection(EditText& edit, std::u16string_view insert, UndoStep undo) {
    size_t start = SelectionStart(edit);
    size_t removed = SelectionEnd(edit) - start;
    size_t kept = edit.text.size() - removed;
    size_t room = edit.limit > kept ? edit.limit - kept : 0;
    std::u16string_view fitted = insert.substr(0, FittingPrefix(insert, room));

    EditChange change;
    change.truncated = fitted.size() < insert.size();
    change.changed = removed > 0 || !fitted.empty();
    if (!change.changed) return change;

    bool joinsTyping = undo == UndoStep::kTyping && edit.typing && removed == 0;
    if (undo == UndoStep::kForget) {
        edit.canUndo = false;
    } else if (!joinsTyping) {
        Remember(edit);
    }
    edit.text.replace(start, removed, fitted);
    edit.caret = edit.anchor = OutsidePair(edit.text, start + fitted.size(), !fitted.empty());
    edit.typing = undo == UndoStep::kTyping;
    return change;
}

EditChange DeleteBackward(EditText& edit) { return DeleteToward(edit, PrevCharBoundary(edit.text, edit.caret)); }
EditChange DeleteForward(EditText& edit) { return DeleteToward(edit, NextCharBoundary(edit.text, edit.caret)); }
EditChange DeleteWordBackward(EditText& edit) { return DeleteToward(edit, PrevWordStart(edit.text, edit.caret)); }
EditChange DeleteWordForward(EditText& edit) { return DeleteToward(edit, NextWordStart(edit.text, edit.caret)); }

bool Undo(EditText& edit) {
    if (!edit.canUndo) return false;
    EditSnapshot current{edit.text, edit.anchor, edit.caret};
    edit.text = std::move(edit.undo.text);
    edit.anchor = edit.undo.anchor;
    edit.caret = edit.undo.caret;
    edit.undo = std::move(current);
    edit.typing = false;
    return true;
}

void ResetText(EditText& edit, std::u16string_view text) {
    edit.text.assign(text);
    edit.anchor = edit.caret = 0;
    edit.undo = EditSnapshot{};
    edit.canUndo = false;
    edit.typing = false;
}

}  // namespace platform::controls
