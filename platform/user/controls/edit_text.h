// The text of a single-line edit control and what editing does to it, apart
// from any window: the caret and the anchor of the selection, steps by
// character and by word that keep surrogate pairs whole, replacing the
// selection within the length limit, and the one-level undo that a second
// undo reverses. Positions are UTF-16 offsets that never fall inside a pair.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace platform::controls {

inline constexpr size_t kDefaultEditLimit = 30000;

struct EditSnapshot {
    std::u16string text;
    size_t anchor = 0;
    size_t caret = 0;
};

struct EditText {
    std::u16string text;
    size_t anchor = 0;  // the fixed end of the selection
    size_t caret = 0;   // the moving end, where the caret is drawn
    size_t limit = kDefaultEditLimit;
    EditSnapshot undo;  // the state an undo returns to
    bool canUndo = false;
    bool typing = false;  // the last change was a typed character, so the next one joins its undo step
};

// How a change is remembered for undo.
enum class UndoStep {
    kTyping,    // a typed character: consecutive ones undo together
    kSeparate,  // its own step (delete, cut, paste)
    kForget,    // cannot be undone, and empties the undo buffer
};

struct EditChange {
    bool changed = false;    // something was removed or inserted
    bool truncated = false;  // the insertion was cut to the length limit
};

size_t SelectionStart(const EditText& edit);
size_t SelectionEnd(const EditText& edit);
bool HasSelection(const EditText& edit);
std::u16string SelectedText(const EditText& edit);

size_t NextCharBoundary(std::u16string_view text, size_t pos);
size_t PrevCharBoundary(std::u16string_view text, size_t pos);
// The nearest boundary at or before pos, clamped to the text.
size_t SnapToBoundary(std::u16string_view text, size_t pos);
// Ctrl+Right: past the rest of this word and the blanks after it.
size_t NextWordStart(std::u16string_view text, size_t pos);
// Ctrl+Left: back over blanks, then to the start of the word before them.
size_t PrevWordStart(std::u16string_view text, size_t pos);
// The run a double click at pos selects: the word there, or the blanks there.
std::pair<size_t, size_t> WordAround(std::u16string_view text, size_t pos);

// Moves the caret; with extend the anchor stays, else it follows the caret.
void MoveCaret(EditText& edit, size_t pos, bool extend);
// Sets both ends (EM_SETSEL, select all), snapped to boundaries.
void SelectRange(EditText& edit, size_t anchor, size_t caret);

EditChange ReplaceSelection(EditText& edit, std::u16string_view insert, UndoStep undo);
EditChange DeleteBackward(EditText& edit);  // the selection, or the character before the caret
EditChange DeleteForward(EditText& edit);   // the selection, or the character after the caret
// Ctrl+Backspace and Ctrl+Delete: the selection, or else back to where
// Ctrl+Left would go, or on to where Ctrl+Right would go.
EditChange DeleteWordBackward(EditText& edit);
EditChange DeleteWordForward(EditText& edit);
// Swaps the text with the undo state; false when there is nothing to undo.
bool Undo(EditText& edit);
// WM_SETTEXT: the new text whatever the limit, the caret at the start, no undo.
void ResetText(EditText& edit, std::u16string_view text);

}  // namespace platform::controls
