// What a message box shows and where, as plain values: the buttons its flags
// ask for with their captions in the user's language, what Escape answers, the
// lines of its text, and the Windows 10 arrangement of icon, text and the
// button strip around a text block of measured size.
#pragma once

#include <string_view>
#include <vector>

#include "platform/win32.h"

namespace platform::controls {

enum class MessageIcon { kNone, kInformation, kWarning };
MessageIcon IconFor(UINT type);

struct MessageButtons {
    int count = 0;
    int ids[3] = {};
    int defaultIndex = 0;  // MB_DEFBUTTONn, the first when n is past the last button
    int escapeAnswer = 0;  // what Escape and the close box answer; 0: they do nothing
};
MessageButtons ButtonsFor(UINT type);

// "Sim", "Não", "OK", "Cancelar" for Portuguese, the English captions otherwise.
const WCHAR* ButtonCaption(int id, LANGID language);

// The text's lines, broken at CR, LF or CR LF; two breaks in a row leave an
// empty line between them.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// Windows 10 at 96 DPI, in pixels.
inline constexpr int kMessageTextMaxWidth = 380;  // where long lines wrap
inline constexpr int kMessagePadding = 24;        // around icon and text on the white area
inline constexpr int kMessageIconGap = 12;        // between icon and text
inline constexpr int kMessageButtonWidth = 88;
inline constexpr int kMessageButtonHeight = 26;
inline constexpr int kMessageButtonGap = 10;
inline constexpr int kMessageStripMargin = 12;  // right of the last button, and the least at the left
inline constexpr int kMessageStripHeight = kMessageButtonHeight + 2 * 8;
inline constexpr int kMessageFontHeight = -12;  // "Segoe UI" 9 pt: a 12-pixel em

struct MessageBoxLayout {
    SIZE client{};
    RECT icon{};  // empty without an icon
    RECT text{};  // the text block
    RECT strip{};
    RECT buttons[3]{};
};

MessageBoxLayout LayoutMessageBox(SIZE textBlock, bool hasIcon, int buttonCount);

// The outer top-left that centres a box of this size over `over` (the owner's
// window, or the screen), moved back onto the screen where it would stick out.
POINT CentredPosition(SIZE outer, const RECT& over, SIZE screen);

}  // namespace platform::controls
