// UTF-8 to wide conversion into a temporary buffer, in the two-call shape of
// MultiByteToWideChar: ask for the size (terminator included), then convert.
#include "ui/wide_text.h"

#include <cstdlib>

WCHAR* WideFromUtf8(const char* utf8) {
    if (utf8 == nullptr) {
        return nullptr;
    }
    int size = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (size <= 0) {
        return nullptr;
    }
    WCHAR* wide = static_cast<WCHAR*>(malloc(sizeof(WCHAR) * size));
    if (wide == nullptr) {
        return nullptr;
    }
    if (MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, size) <= 0) {
        free(wide);
        return nullptr;
    }
    return wide;
}
