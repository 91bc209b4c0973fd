// The edit control's text model: steps that keep surrogate pairs whole, word
// motion, replacing within the limit, and undo.
#include "platform/user/controls/edit_text.h"

#include <gtest/gtest.h>

#include <functional>

namespace platform::controls {
namespace {

// "a", U+1F600 as a surrogate pair, "b".
const std::u16string kWithPair = u"a\U0001F600b";

// Positions count UTF-16 units, not characters: kWithPair is 4 units long, with "a" at 0, the pair
// at 1 and 2, and "b" at 3. The character, word and snap functions all map a text and a position
// to a position, so one table can hold them.
struct StepCase {
    const char* name;
    std::u16string text;
    size_t from;
    std::function<size_t(std::u16string_view, size_t)> step;
    size_t expected;
};

TEST(EditTextSteps, MoveByCharacterAndWord) {
    // "forro" fills units 0 to 4, the blanks 5 and 6, and "modao" 7 to 11, so 12 is the end of the
    // text.
    const std::u16string words = u"forro  modao";
    // A step that has nowhere to go returns the position it was given, or the end of the text when
    // no further word starts. In the last row two pairs take units 0 to 3 and the blank takes 4,
    // so the next word starts at 5.
    const StepCase cases[] = {
        {"next char steps over a pair", kWithPair, 1, NextCharBoundary, 3},
        {"previous char steps back over a pair", kWithPair, 3, PrevCharBoundary, 1},
        {"next char stops at the end", kWithPair, 4, NextCharBoundary, 4},
        {"previous char stops at the start", kWithPair, 0, PrevCharBoundary, 0},
        {"a position inside a pair snaps before it", kWithPair, 2, SnapToBoundary, 1},
        {"a position past the end snaps to the end", kWithPair, 9, SnapToBoundary, 4},
        {"next word from a word start", words, 0, NextWordStart, 7},
        {"next word from inside a word", words, 2, NextWordStart, 7},
        {"next word from the last word", words, 7, NextWordStart, 12},
        {"next word at the end", words, 12, NextWordStart, 12},
        {"previous word from the end", words, 12, PrevWordStart, 7},
        {"previous word from a word start", words, 7, PrevWordStart, 0},
        {"previous word from inside a word", words, 9, PrevWordStart, 7},
        {"previous word from the blanks", words, 6, PrevWordStart, 0},
        {"previous word at the start", words, 0, PrevWordStart, 0},
        {"words made of pairs move whole", u"\U0001F600\U0001F600 x", 0, NextWordStart, 5},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.step(c.text, c.from), c.expected);
    }
}

TEST(EditTextSteps, WordAroundPicksTheRunUnderThePosition) {
    struct Case {
        const char* name;
        size_t pos;
        std::pair<size_t, size_t> expected;
    };
    // The answer is a half-open range, and a run of blanks counts as a run of its own. Position 7
    // touches both runs but belongs to the word that starts there, giving {7, 12} and not {5, 7}.
    // Position 12 has no unit under it, so the run before it is taken.
    const std::u16string text = u"forro  modao";
    const Case cases[] = {
        {"inside the first word", 2, {0, 5}},
        {"on the blanks", 6, {5, 7}},
        {"at the start of the second word", 7, {7, 12}},
        {"at the very end: the last word", 12, {7, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WordAround(text, c.pos), c.expected);
    }
    // With no run to pick, the answer is an empty range at 0.
    EXPECT_EQ(WordAround(u"", 0), std::make_pair(size_t{0}, size_t{0}));
}

// Anchor and caret are the two ends of the selection, in either order, and equal values mean that
// nothing is selected. Anchor 4 with caret 1 in "abcdef" selects "bcd". No expected anchor is
// needed, because the loops require it to equal the caret after the edit.
struct EditCase {
    const char* name;
    std::u16string text;
    size_t anchor;
    size_t caret;
    std::function<EditChange(EditText&)> edit;
    std::u16string expectedText;
    size_t expectedCaret;
    bool changed;
};

TEST(EditTextEditing, DeletingAndReplacing) {
    // The table calls its edits with the model alone, so the lambda fixes the other two arguments
    // of ReplaceSelection.
    auto typeX = [](EditText& t) { return ReplaceSelection(t, u"X", UndoStep::kTyping); };
    // With a selection, backspace, delete and word backspace remove just that and take no further
    // character or word. Without one, the word edits run from the caret to a word start: in "ab
    // cd" at 4, word backspace goes back to 3 and removes "c", leaving "ab d".
    const EditCase cases[] = {
        {"backspace removes the character before", u"abc", 2, 2, DeleteBackward, u"ac", 1, true},
        {"backspace at the start changes nothing", u"abc", 0, 0, DeleteBackward, u"abc", 0, false},
        {"backspace removes a pair whole", kWithPair, 3, 3, DeleteBackward, u"ab", 1, true},
        {"backspace removes the selection only", u"abcdef", 4, 1, DeleteBackward, u"aef", 1, true},
        {"delete removes the character after", u"abc", 0, 0, DeleteForward, u"bc", 0, true},
        {"delete at the end changes nothing", u"abc", 3, 3, DeleteForward, u"abc", 3, false},
        {"delete removes a pair whole", kWithPair, 1, 1, DeleteForward, u"ab", 1, true},
        {"delete removes the selection only", u"abcdef", 1, 4, DeleteForward, u"aef", 1, true},
        {"word backspace removes back to the word start", u"ab cd", 4, 4, DeleteWordBackward, u"ab d", 3, true},
        {"word backspace keeps a pair whole", u"x a\U0001F600", 5, 5, DeleteWordBackward, u"x ", 2, true},
        {"word backspace removes the selection only", u"ab cd", 1, 4, DeleteWordBackward, u"ad", 1, true},
        {"word delete removes the word and its blanks", u"ab  cd", 0, 0, DeleteWordForward, u"cd", 0, true},
        {"word delete at the end changes nothing", u"ab", 2, 2, DeleteWordForward, u"ab", 2, false},
        {"typing inserts at the caret", u"ac", 1, 1, typeX, u"aXc", 2, true},
        {"typing replaces the selection", u"abcd", 3, 1, typeX, u"aXd", 2, true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditText t;
        // The fields are set directly, with no edit function involved, so a new row must give an
        // anchor and a caret that already lie within its text and outside any pair.
        t.text = c.text;
        t.anchor = c.anchor;
        t.caret = c.caret;
        EditChange change = c.edit(t);
        EXPECT_EQ(t.text, c.expectedText);
        EXPECT_EQ(t.caret, c.expectedCaret);
        EXPECT_EQ(t.anchor, t.caret);
        EXPECT_EQ(change.changed, c.changed);
    }
}

// Lone surrogates can meet their other half through an edit; the caret never
// stays between the two.
TEST(EditTextEditing, AnEditThatJoinsAPairLeavesTheCaretOutsideIt) {
    // The text is captured by value because the returned lambda is stored in the table and runs
    // after this call's parameter is gone.
    auto insert = [](std::u16string text) {
        return [text](EditText& t) { return ReplaceSelection(t, text, UndoStep::kSeparate); };
    };
    auto clear = [](EditText& t) { return ReplaceSelection(t, u"", UndoStep::kSeparate); };
    // An insertion that would leave the caret inside a new pair moves it past the pair: pasting
    // the high half before the low one gives 1, then 2. A removal moves it before the pair:
    // clearing units 1 and 2 between the halves gives 1, then 0. A hex escape swallows every hex
    // digit that follows, so a literal that goes on with "b" has to be split in two.
    const EditCase cases[] = {
        {"a lone high pasted before a lone low", u"\xDE00", 0, 0, insert(u"\xD83D"), u"\U0001F600", 2, true},
        {"a paste ending in a high before a low", u"ab\xDE00", 2, 2, insert(u"xy\xD83D"), u"abxy\U0001F600", 6, true},
        {"typing a lone high before a low", u"a\xDE00", 1, 1,
         [](EditText& t) { return ReplaceSelection(t, u"\xD83D", UndoStep::kTyping); }, u"a\U0001F600", 3, true},
        {"a paste starting with a low after a high", u"\xD83D" u"b", 1, 1, insert(u"\xDE00x"), u"\U0001F600xb", 3, true},
        {"replacing a selection between the halves", u"\xD83DXY\xDE00", 1, 3, insert(u"\xDE01\xD83D"),
         u"\U0001F601\U0001F600", 4, true},
        {"clearing a selection between the halves", u"\xD83DXY\xDE00", 3, 1, clear, u"\U0001F600", 0, true},
        {"backspace between the halves", u"\xD83DX\xDE00", 2, 2, DeleteBackward, u"\U0001F600", 0, true},
        {"delete between the halves", u"\xD83DX\xDE00", 1, 1, DeleteForward, u"\U0001F600", 0, true},
        {"word delete between the halves", u"\xD83D  \xDE00", 1, 1, DeleteWordForward, u"\U0001F600", 0, true},
        {"lone halves that stay apart", u"\xDE00\xD83D", 1, 1, insert(u"x"), u"\xDE00x\xD83D", 2, true},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        EditText t;
        t.text = c.text;
        t.anchor = c.anchor;
        t.caret = c.caret;
        EditChange change = c.edit(t);
        EXPECT_EQ(t.text, c.expectedText);
        EXPECT_EQ(t.caret, c.expectedCaret);
        EXPECT_EQ(t.anchor, t.caret);
        // Snapping leaves a position alone unless it is inside a pair or past the end, so this
        // holds whatever caret the row expects.
        EXPECT_EQ(SnapToBoundary(t.text, t.caret), t.caret) << "never inside a pair";
        EXPECT_EQ(change.changed, c.changed);
    }
}

TEST(EditTextEditing, InsertionIsCutToTheLimitWithoutSplittingAPair) {
    EditText t;
    t.text = u"abc";
    t.caret = t.anchor = 3;
    t.limit = 5;
    // The limit counts UTF-16 units. With 3 of 5 in use there is room for 2, so "de" goes in, "fg"
    // is dropped, and truncated reports the loss.
    EditChange change = ReplaceSelection(t, u"defg", UndoStep::kSeparate);
    EXPECT_EQ(t.text, u"abcde");
    EXPECT_TRUE(change.changed);
    EXPECT_TRUE(change.truncated);

    EditText full;
    full.text = u"abcd";
    full.caret = full.anchor = 4;
    full.limit = 5;
    // One unit of room is left and the pair needs two, so nothing goes in. Truncated is still set
    // although changed is not, which tells this apart from an edit with nothing to do.
    change = ReplaceSelection(full, u"\U0001F600", UndoStep::kTyping);
    EXPECT_EQ(full.text, u"abcd") << "half a pair is never inserted";
    EXPECT_FALSE(change.changed);
    EXPECT_TRUE(change.truncated);

    // Replacing a selection frees its room first.
    EditText selected;
    selected.text = u"abcde";
    selected.anchor = 0;
    selected.caret = 5;
    selected.limit = 5;
    // The text is already at its limit, so room counted before the removal would be 0 and the
    // selection would just vanish. Counted after it, the room is 5 and only "!" is cut.
    ReplaceSelection(selected, u"vwxyz!", UndoStep::kSeparate);
    EXPECT_EQ(selected.text, u"vwxyz");
}

TEST(EditTextUndo, TypedRunsUndoTogetherAndASecondUndoRedoes) {
    EditText t;
    // Each character arrives as its own edit; they share one undo step because all are kTyping and
    // the caret is not moved between them.
    for (char16_t c : std::u16string(u"abc")) ReplaceSelection(t, std::u16string(1, c), UndoStep::kTyping);
    ASSERT_TRUE(t.canUndo);
    ASSERT_TRUE(Undo(t));
    EXPECT_EQ(t.text, u"");
    EXPECT_EQ(t.caret, 0u);
    // With no edit in between, a second Undo reverses the first and brings back both the text and
    // the caret.
    ASSERT_TRUE(Undo(t));
    EXPECT_EQ(t.text, u"abc");
    EXPECT_EQ(t.caret, 3u);
}

TEST(EditTextUndo, StepsEndAtCaretMovesAndOtherEdits) {
    EditText t;
    ReplaceSelection(t, u"a", UndoStep::kTyping);
    ReplaceSelection(t, u"b", UndoStep::kTyping);
    // The false collapses the selection at 0 instead of extending it. The next character makes
    // "cab", and Undo must take away just the "c"; had it joined the earlier run, the text would
    // come back empty.
    MoveCaret(t, 0, false);
    ReplaceSelection(t, u"c", UndoStep::kTyping);
    ASSERT_TRUE(Undo(t));
    EXPECT_EQ(t.text, u"ab") << "typing after a caret move is its own step";

    EditText d;
    d.text = u"abc";
    d.caret = d.anchor = 3;
    // The two deletions go from "abc" to "ab" to "a", so one Undo gives "ab". Unlike typed
    // characters, they do not merge.
    DeleteBackward(d);
    DeleteBackward(d);
    ASSERT_TRUE(Undo(d));
    EXPECT_EQ(d.text, u"ab") << "each deletion is its own step";
    EXPECT_EQ(d.caret, 2u);
}

TEST(EditTextUndo, ForgettingAndResettingEmptyTheUndo) {
    EditText t;
    ReplaceSelection(t, u"a", UndoStep::kTyping);
    // A kForget edit changes the text as usual but also drops the step that typing "a" had left,
    // so Undo returns false and "ab" stays.
    ReplaceSelection(t, u"b", UndoStep::kForget);
    EXPECT_FALSE(t.canUndo);
    EXPECT_FALSE(Undo(t));
    EXPECT_EQ(t.text, u"ab");

    // This edit leaves a step behind and the caret at 3, so that ResetText has both to clear.
    ReplaceSelection(t, u"c", UndoStep::kSeparate);
    ResetText(t, u"new text");
    EXPECT_FALSE(t.canUndo);
    EXPECT_EQ(t.caret, 0u);
    EXPECT_EQ(t.anchor, 0u);
}

TEST(EditTextSelection, SelectRangeSnapsBothEnds) {
    EditText t;
    t.text = kWithPair;
    // Position 2 is inside the pair and snaps back to 1, while 9 is past the end and snaps to 4.
    SelectRange(t, 2, 9);
    EXPECT_EQ(t.anchor, 1u);
    EXPECT_EQ(t.caret, 4u);
    EXPECT_EQ(SelectedText(t), u"\U0001F600b");
    // Extending moves the caret to 0 and keeps the anchor at 1. The caret now comes first, so the
    // start and end must be the lower and higher of the two, not the anchor and the caret.
    MoveCaret(t, 0, true);
    EXPECT_EQ(SelectionStart(t), 0u);
    EXPECT_EQ(SelectionEnd(t), 1u);
}

}  // namespace
}  // namespace platform::controls
