// MultiByteToWideChar and WideCharToMultiByte for UTF-8.
//
// Only UTF-8 exists here: CP_ACP is taken as UTF-8 too, which is what a
// Windows 10 system set to "use Unicode UTF-8 for worldwide language support"
// does. The argument checks, the size query with a zero output size, the
// counted terminator of a -1 input length and the error codes follow Windows,
// because callers size their buffers from these answers.
#include <cstring>
#include <string>

#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

bool IsUtf8CodePage(UINT codePage) { return codePage == CP_UTF8 || codePage == CP_ACP; }

// Copies a converted text out, or answers its size when the caller asks for it.
template <class C>
int DeliverConverted(const std::basic_string<C>& text, C* out, int outCount) {
    if (text.size() > 0x7FFFFFFF) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    const int needed = static_cast<int>(text.size());
    if (outCount == 0) return needed;
    if (needed > outCount) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(out, text.data(), text.size() * sizeof(C));
    return needed;
}

}  // namespace

int WINAPI MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR multiByte, int multiByteCount, LPWSTR wide,
                               int wideCount) {
    if (!IsUtf8CodePage(codePage) || !multiByte || multiByteCount == 0 || multiByteCount < -1 ||
        wideCount < 0 || (wideCount > 0 && !wide)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((flags & ~static_cast<DWORD>(MB_ERR_INVALID_CHARS)) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    // With -1 the terminator is part of the input, so it is converted and counted.
    const size_t length = multiByteCount == -1 ? std::strlen(multiByte) + 1 : static_cast<size_t>(multiByteCount);
    std::u16string text;
    const bool valid = platform::kernel::Utf8ToUtf16(std::string_view(multiByte, length), text);
    if (!valid && (flags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return DeliverConverted(text, wide, wideCount);
}

int WINAPI WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR wide, int wideCount, LPSTR multiByte,
                               int multiByteCount, LPCSTR defaultChar, BOOL* usedDefaultChar) {
    // UTF-8 has no default character: Windows refuses both arguments for it.
    if (!IsUtf8CodePage(codePage) || !wide || wideCount == 0 || wideCount < -1 || multiByteCount < 0 ||
        (multiByteCount > 0 && !multiByte) || defaultChar || usedDefaultChar) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if ((flags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    const size_t length = wideCount == -1 ? wcslen(wide) + 1 : static_cast<size_t>(wideCount);
    std::string text;
    const bool valid = platform::kernel::Utf16ToUtf8(std::u16string_view(wide, length), text);
    if (!valid && (flags & WC_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    return DeliverConverted(text, multiByte, multiByteCount);
}
