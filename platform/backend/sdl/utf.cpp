// Text conversions between SDL and the window manager.
//
// GLib refuses malformed input as a whole, but a window title or a clipboard
// text should not vanish because of one bad unit, so both directions first
// make the text well-formed with U+FFFD in place of what cannot be converted.
#include "platform/backend/sdl/utf.h"

#include <glib.h>

namespace platform::sdl {

namespace {

bool IsHigh(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLow(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string WithPairedSurrogates(const std::u16string& text) {
    std::u16string clean;
    clean.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (IsHigh(c) && i + 1 < text.size() && IsLow(text[i + 1])) {
            clean += c;
            clean += text[++i];
        } else {
            clean += IsHigh(c) || IsLow(c) ? u'\uFFFD' : c;
        }
    }
    return clean;
}

}  // namespace

std::string ToUtf8(const std::u16string& text) {
    std::u16string clean = WithPairedSurrogates(text);
    glong written = 0;
    gchar* utf8 = g_utf16_to_utf8(reinterpret_cast<const gunichar2*>(clean.data()),
                                  static_cast<glong>(clean.size()), nullptr, &written, nullptr);
    if (utf8 == nullptr) return {};
    std::string result(utf8, static_cast<size_t>(written));
    g_free(utf8);
    return result;
}

std::u16string ToUtf16(const char* text) {
    if (text == nullptr) return {};
    gchar* valid = g_utf8_make_valid(text, -1);
    glong written = 0;
    gunichar2* utf16 = g_utf8_to_utf16(valid, -1, nullptr, &written, nullptr);
    g_free(valid);
    if (utf16 == nullptr) return {};
    std::u16string result(reinterpret_cast<const char16_t*>(utf16), static_cast<size_t>(written));
    g_free(utf16);
    return result;
}

}  // namespace platform::sdl
