// DrawTextW, TextOutW and GetTextExtentPoint32W.
//
// DrawTextW's line breaking is done here, not by Pango, because Windows' rules
// differ from Pango's: lines break only at spaces (the spaces at a break are
// dropped), and a word wider than the rectangle stays whole on its own line
// and is clipped, where Pango would break it inside. Pango shapes and draws
// each finished line.
#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "platform/gdi/text_run.h"

namespace platform::gdi {
namespace {

// The visible characters after mnemonic processing, with the indices (into
// text) of the characters to underline.
struct PlainText {
    std::u16string text;
    std::vector<size_t> underlined;
};

bool IsLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// "&x" shows x underlined, "&&" shows one "&", a lone "&" at the end shows
// nothing. Without prefix processing the text is taken as it is.
PlainText StripPrefixes(std::u16string_view in, bool process, bool underline) {
    PlainText out;
    for (size_t i = 0; i < in.size(); ++i) {
        if (!process || in[i] != u'&') {
            out.text += in[i];
            continue;
        }
        if (++i >= in.size()) break;
        if (in[i] != u'&' && underline && !IsLineBreak(in[i])) out.underlined.push_back(out.text.size());
        out.text += in[i];
    }
    return out;
}

// The run for text[begin, end): UTF-8, line breaks left out, underlines moved
// to byte offsets.
TextRun MakeRun(const PlainText& plain, size_t begin, size_t end) {
    TextRun run;
    size_t next = 0;
    while (next < plain.underlined.size() && plain.underlined[next] < begin) ++next;
    for (size_t i = begin; i < end; ++i) {
        if (IsLineBreak(plain.text[i])) continue;
        size_t units = (plain.text[i] >= 0xD800 && plain.text[i] <= 0xDBFF && i + 1 < end) ? 2 : 1;
        int start = static_cast<int>(run.utf8.size());
        run.utf8 += Utf16ToUtf8(std::u16string_view(plain.text).substr(i, units));
        if (next < plain.underlined.size() && plain.underlined[next] == i) {
            run.underlines.emplace_back(start, static_cast<int>(run.utf8.size()));
            ++next;
        }
        i += units - 1;
    }
    return run;
}

struct Line {
    TextRun run;
    int width = 0;
};

size_t SkipSpaces(const std::u16string& text, size_t i, size_t end) {
    while (i < end && text[i] == u' ') ++i;
    return i;
}

size_t WordEnd(const std::u16string& text, size_t i, size_t end) {
    while (i < end && text[i] != u' ') ++i;
    return i;
}

// Breaks text[begin, end) (one paragraph) into lines no wider than width, at spaces.
void WrapParagraph(const FontFace* face, const PlainText& plain, size_t begin, size_t end, int width,
                   std::vector<Line>& lines) {
    size_t pos = begin;
    do {
        size_t lineEnd = pos, cursor = pos;
        int lineWidth = 0;
        for (;;) {
            size_t wordStart = SkipSpaces(plain.text, cursor, end);
            if (wordStart >= end) break;
            size_t wordEnd = WordEnd(plain.text, wordStart, end);
            int candidate = MeasureRun(face, MakeRun(plain, pos, wordEnd));
            bool first = lineEnd == pos;
            if (candidate > width && !first) break;
            lineEnd = wordEnd;
            lineWidth = candidate;
            cursor = wordEnd;
            if (candidate > width) break;  // an overlong word stands alone
        }
        lines.push_back(Line{MakeRun(plain, pos, lineEnd), lineWidth});
        pos = SkipSpaces(plain.text, lineEnd, end);
    } while (pos < end);
}

// Cuts a line that is too wide and ends it with "...".
void AddEllipsis(const FontFace* face, const PlainText& plain, size_t begin, size_t end, int width, Line& line) {
    int dots = MeasureUtf8(face, "...");
    size_t keep = end;
    while (keep > begin) {
        --keep;
        if (keep > begin && plain.text[keep] >= 0xDC00 && plain.text[keep] <= 0xDFFF) --keep;
        if (MeasureRun(face, MakeRun(plain, begin, keep)) + dots <= width) break;
    }
    line.run = MakeRun(plain, begin, keep);
    line.run.utf8 += "...";
    line.width = MeasureRun(face, line.run);
}

std::vector<Line> BreakLines(const FontFace* face, const PlainText& plain, UINT format, int width) {
    std::vector<Line> lines;
    const std::u16string& text = plain.text;
    if (format & DT_SINGLELINE) {
        Line line{MakeRun(plain, 0, text.size()), 0};
        line.width = MeasureRun(face, line.run);
        if ((format & DT_END_ELLIPSIS) && line.width > width) AddEllipsis(face, plain, 0, text.size(), width, line);
        lines.push_back(std::move(line));
        return lines;
    }
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = begin;
        while (end < text.size() && !IsLineBreak(text[end])) ++end;
        if (format & DT_WORDBREAK) {
            WrapParagraph(face, plain, begin, end, width, lines);
        } else {
            Line line{MakeRun(plain, begin, end), 0};
            line.width = MeasureRun(face, line.run);
            if ((format & DT_END_ELLIPSIS) && line.width > width) AddEllipsis(face, plain, begin, end, width, line);
            lines.push_back(std::move(line));
        }
        if (end >= text.size()) break;
        begin = end + ((text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ? 2 : 1);
        if (begin >= text.size()) break;  // a final line break starts no new line
    }
    return lines;
}

// A window repaints the same labels in the same rectangles again and again,
// and wrapping one measures every prefix of it; so the lines of a text are
// remembered per face, flags and width. The width only matters to wrapping
// and ellipses. The memory is bounded: a full cache starts afresh.
struct LinesKey {
    const FontFace* face;
    UINT format;
    int width;
    std::u16string text;
    bool operator==(const LinesKey&) const = default;
};

struct LinesKeyHash {
    size_t operator()(const LinesKey& k) const {
        size_t h = std::hash<std::u16string>()(k.text);
        h ^= std::hash<const void*>()(k.face) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h ^= (size_t(k.format) << 32 | unsigned(k.width)) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        return h;
    }
};

const std::vector<Line>& LinesOf(const FontFace* face, std::u16string_view text, UINT format, int width) {
    constexpr size_t kRememberedTexts = 1024;
    static auto* known = new std::unordered_map<LinesKey, std::vector<Line>, LinesKeyHash>();
    UINT shaping = format & (DT_SINGLELINE | DT_WORDBREAK | DT_END_ELLIPSIS | DT_NOPREFIX | DT_HIDEPREFIX);
    bool widthMatters = (format & DT_END_ELLIPSIS) || ((format & DT_WORDBREAK) && !(format & DT_SINGLELINE));
    LinesKey key{face, shaping, widthMatters ? width : 0, std::u16string(text)};
    auto found = known->find(key);
    if (found != known->end()) return found->second;
    if (known->size() >= kRememberedTexts) known->clear();
    PlainText plain = StripPrefixes(text, !(format & DT_NOPREFIX), !(format & DT_HIDEPREFIX));
    return known->emplace(std::move(key), BreakLines(face, plain, format, width)).first->second;
}

int LineX(const RECT& rect, int lineWidth, UINT format) {
    if (format & DT_CENTER) return rect.left + (rect.right - rect.left - lineWidth) / 2;
    if (format & DT_RIGHT) return rect.right - lineWidth;
    return rect.left;
}

int FirstLineY(const RECT& rect, int lineHeight, UINT format) {
    if (!(format & DT_SINGLELINE)) return rect.top;
    if (format & DT_VCENTER) return rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    if (format & DT_BOTTOM) return rect.bottom - lineHeight;
    return rect.top;
}

// The layout adds and subtracts coordinates, widths and heights, and Cairo
// holds coordinates in fixed point up to about +-2^23, so the layout takes
// coordinates only within +-2^22: far beyond any surface, within Cairo's
// reach, and with room to spare before an int overflows.
constexpr LONG kFarthest = 1 << 22;

bool IsFar(const RECT& r) {
    auto beyond = [](LONG v) { return v < -kFarthest || v > kFarthest; };
    return beyond(r.left) || beyond(r.top) || beyond(r.right) || beyond(r.bottom);
}

// Drawing clips to the rectangle, so an empty or inverted one shows nothing.
bool ClipsEverything(const RECT& r, UINT format) {
    return !(format & (DT_NOCLIP | DT_CALCRECT)) && (r.right <= r.left || r.bottom <= r.top);
}

LONG Saturated(long long v) { return static_cast<LONG>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); }

}  // namespace
}  // namespace platform::gdi

using namespace platform::gdi;

// DrawTextW for the rectangles the layout does not take as they are: far ones
// are brought within reach, and one that clips everything is only measured,
// so the text's height is still the answer.
static int DrawTextInReach(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    auto within = [](LONG v) { return std::clamp(v, -kFarthest, kFarthest); };
    RECT safe{within(rect->left), within(rect->top), within(rect->right), within(rect->bottom)};
    const bool measureOnly = ClipsEverything(safe, format);
    const int result = DrawTextW(hdc, text, count, &safe, measureOnly ? format | DT_CALCRECT : format);
    if ((format & DT_CALCRECT) && !measureOnly) {
        rect->right = Saturated(static_cast<long long>(rect->left) + (safe.right - safe.left));
        rect->bottom = Saturated(static_cast<long long>(rect->top) + (safe.bottom - safe.top));
    }
    return result;
}

int WINAPI DrawTextW(HDC hdc, LPCWSTR text, int count, LPRECT rect, UINT format) {
    if (rect && (IsFar(*rect) || ClipsEverything(*rect, format))) return DrawTextInReach(hdc, text, count, rect, format);
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !rect || (!text && count != 0)) return 0;
    size_t length = count < 0 ? std::char_traits<char16_t>::length(text) : static_cast<size_t>(count);
    if (length == 0) {
        if (format & DT_CALCRECT) {
            rect->right = rect->left;
            rect->bottom = rect->top;
        }
        return 0;
    }
    const FontFace* face = FaceOf(*dc->state.font);
    int width = std::max<int>(0, rect->right - rect->left);
    const std::vector<Line>& lines = LinesOf(face, std::u16string_view(text, length), format, width);

    int lineHeight = face->cellHeight;
    int total = lineHeight * static_cast<int>(lines.size());
    int top = FirstLineY(*rect, lineHeight, format);
    int result = (format & (DT_VCENTER | DT_BOTTOM)) ? top - rect->top + total : total;
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const Line& line : lines) widest = std::max(widest, line.width);
        rect->right = rect->left + widest;
        rect->bottom = rect->top + total;
        return result;
    }
    const RECT* clip = (format & DT_NOCLIP) ? nullptr : rect;
    for (size_t i = 0; i < lines.size(); ++i) {
        int y = top + static_cast<int>(i) * lineHeight;
        DrawRun(*dc, lines[i].run, LineX(*rect, lines[i].width, format), y, clip);
    }
    return result;
}

BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR text, int count) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || count < 0 || (!text && count > 0)) return FALSE;
    PlainText plain{std::u16string(text ? text : u"", static_cast<size_t>(count)), {}};
    DrawRun(*dc, MakeRun(plain, 0, plain.text.size()), x, y, nullptr);
    return TRUE;
}

BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR text, int count, LPSIZE size) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !size || count < 0 || (!text && count > 0)) return FALSE;
    const FontFace* face = FaceOf(*dc->state.font);
    PlainText plain{std::u16string(text ? text : u"", static_cast<size_t>(count)), {}};
    size->cx = MeasureRun(face, MakeRun(plain, 0, plain.text.size()));
    size->cy = face->cellHeight;
    return TRUE;
}
