// UTF-8 test texts as the layer's wide text.
#pragma once

#include <string>

#include "platform/win32.h"

namespace testsupport {

// Through MultiByteToWideChar, as the program converts; a text that is not
// UTF-8 gets the replacement characters the conversion puts in.
inline std::u16string Widen(const std::string& utf8) {
    int size = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::u16string wide(size > 0 ? size - 1 : 0, u'\0');
    if (size > 1) MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide.data(), size);
    return wide;
}

}  // namespace testsupport
