// The message box's buttons, captions and geometry.
#include "platform/user/controls/message_box_layout.h"

#include <algorithm>

namespace platform::controls {

// Turns MessageBoxW's type flags, text and measured sizes into plain values, with no window or
// drawing calls. The flags give the icon and the buttons, and SplitLines cuts the text for
// measuring. The measured block, the icon's presence and the button count then go to
// LayoutMessageBox, whose client size the caller grows to an outer size before CentredPosition
// places it. An icon flag not handled here yields kNone, so no room is reserved for it.
MessageIcon IconFor(UINT type) {
    switch (type & MB_ICONMASK) {
    case MB_ICONINFORMATION:
        return MessageIcon::kInformation;
    case MB_ICONWARNING:
        return MessageIcon::kWarning;
    default:
        return MessageIcon::kNone;
    }
}

// Each entry lists the count, the ids from left to right, the default index and the Escape answer.
// Yes/No and Abort/Retry/Ignore have no cancelling button, so their Escape answer is 0.
MessageButtons ButtonsFor(UINT type) {
    MessageButtons b;
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
        b = {2, {IDOK, IDCANCEL, 0}, 0, IDCANCEL};
        break;
    case MB_ABORTRETRYIGNORE:
        b = {3, {IDABORT, IDRETRY, IDIGNORE}, 0, 0};
        break;
    case MB_YESNOCANCEL:
        b = {3, {IDYES, IDNO, IDCANCEL}, 0, IDCANCEL};
        break;
    case MB_YESNO:
        b = {2, {IDYES, IDNO, 0}, 0, 0};
        break;
    case MB_RETRYCANCEL:
        b = {2, {IDRETRY, IDCANCEL, 0}, 0, IDCANCEL};
        break;
    default:  // MB_OK, and what is not a known type
        b = {1, {IDOK, 0, 0}, 0, IDOK};
        break;
    }
    // MB_DEFBUTTON2 is 0x100 and so gives index 1; with a lone OK button that is out of range and
    // falls back to 0.
    int requested = static_cast<int>((type & MB_DEFMASK) >> 8);
    b.defaultIndex = requested < b.count ? requested : 0;
    return b;
}

const WCHAR* ButtonCaption(int id, LANGID language) {
    bool portuguese = PRIMARYLANGID(language) == LANG_PORTUGUESE;
    switch (id) {
    case IDOK:
        return u"OK";
    case IDCANCEL:
        return portuguese ? u"Cancelar" : u"Cancel";
    case IDYES:
        return portuguese ? u"Sim" : u"Yes";
    case IDNO:
        return portuguese ? u"Não" : u"No";
    case IDABORT:
        return portuguese ? u"Anular" : u"Abort";
    case IDRETRY:
        return portuguese ? u"Repetir" : u"Retry";
    case IDIGNORE:
        return portuguese ? u"Ignorar" : u"Ignore";
    default:
        return u"";
    }
}

// The views point into the caller's text, which must outlive them. Empty text gives one empty
// line, and a trailing break adds one.
std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
    std::vector<std::u16string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.push_back(text.substr(start, i - start));
        // Skips the LF of a CR LF pair, which would otherwise count as a second break.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

MessageBoxLayout LayoutMessageBox(SIZE textBlock, bool hasIcon, int buttonCount) {
    MessageBoxLayout l;
    const int iconSize = 32;
    int textLeft = kMessagePadding;
    int textTop = kMessagePadding;
    int contentBottom = kMessagePadding + textBlock.cy;
    if (hasIcon) {
        l.icon = {kMessagePadding, kMessagePadding, kMessagePadding + iconSize, kMessagePadding + iconSize};
        textLeft = l.icon.right + kMessageIconGap;
        // A text shorter than the icon is centred beside it.
        if (textBlock.cy < iconSize) textTop += (iconSize - textBlock.cy) / 2;
        // With a text 16 high the icon decides: the text spans 32 to 48, but the content ends at
        // 56.
        contentBottom = std::max<int>(l.icon.bottom, textTop + textBlock.cy);
    }
    l.text = {textLeft, textTop, textLeft + textBlock.cx, textTop + textBlock.cy};

    // The buttons array has three slots.
    int count = std::clamp(buttonCount, 0, 3);
    int buttonsWidth = count * kMessageButtonWidth + std::max(0, count - 1) * kMessageButtonGap;
    l.client.cx = std::max<int>(l.text.right + kMessagePadding, buttonsWidth + 2 * kMessageStripMargin);
    int stripTop = contentBottom + kMessagePadding;
    l.client.cy = stripTop + kMessageStripHeight;
    l.strip = {0, stripTop, l.client.cx, l.client.cy};

    int right = l.client.cx - kMessageStripMargin;
    int top = stripTop + (kMessageStripHeight - kMessageButtonHeight) / 2;
    // Placed from the right edge leftwards. Two buttons in a 210-pixel client span 110 to 198 and
    // 12 to 100.
    for (int i = count - 1; i >= 0; --i) {
        l.buttons[i] = {right - kMessageButtonWidth, top, right, top + kMessageButtonHeight};
        right -= kMessageButtonWidth + kMessageButtonGap;
    }
    return l;
}

POINT CentredPosition(SIZE outer, const RECT& over, SIZE screen) {
    LONG x = over.left + (over.right - over.left - outer.cx) / 2;
    LONG y = over.top + (over.bottom - over.top - outer.cy) / 2;
    // The lower bound is applied last, so a box larger than the screen keeps its top-left corner
    // visible.
    x = std::max<LONG>(0, std::min<LONG>(x, screen.cx - outer.cx));
    y = std::max<LONG>(0, std::min<LONG>(y, screen.cy - outer.cy));
    return POINT{x, y};
}

}  // namespace platform::controls
