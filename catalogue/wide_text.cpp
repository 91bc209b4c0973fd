// UTF-8 to wide conversion into a temporary buffer, in the two-call shape of
// MultiByteToWideChar: ask for the size (terminator included), then convert.
#include "catalogue/wide_text.h"

#include <cstdlib>

WCHAR* WideFromUtf8(const char* utf8) {
    if (utf8 == nullptr) return nullptr;
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    if (units <= 0) return nullptr;
    auto* wide = static_cast<WCHAR*>(std::malloc(sizeof(WCHAR) * static_cast<size_t>(units)));
    if (wide != nullptr && MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide, units) != units) {
        std::free(wide);
        wide = nullptr;
    }
    return wide;
}
