// UTF-8 and UTF-16 conversion for the layer's own use.
//
// The Win32 face speaks UTF-16 and Linux speaks UTF-8, so every area of the
// layer crosses between the two: paths handed to the system, text handed to
// Pango or SDL. These helpers follow the replacement rules of the Windows
// conversion functions, so that the layer converts text the same way wherever
// it does it: every maximal invalid UTF-8 subsequence becomes one U+FFFD, and
// so does every unpaired surrogate in UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace platform::kernel {

// Decodes UTF-8 into UTF-16, appending to out. Returns false when the input
// held anything invalid; then out still holds the lenient result.
bool Utf8ToUtf16(std::string_view in, std::u16string& out);
// Encodes UTF-16 as UTF-8, appending to out. Returns false when the input held
// an unpaired surrogate; then out still holds the lenient result.
bool Utf16ToUtf8(std::u16string_view in, std::string& out);

// Lenient one-call forms.
std::u16string ToUtf16(std::string_view in);
std::string ToUtf8(std::u16string_view in);

// A terminated wide path as the system wants it; an empty string for nullptr.
std::string PathToUtf8(const char16_t* path);

}  // namespace platform::kernel
