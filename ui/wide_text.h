// Catalogue texts are UTF-8; everything the window shows is wide text. This
// converts one text into a buffer of exactly the size the conversion reports.
#pragma once

#include "platform/win32.h"

// A freshly allocated, terminated wide copy of utf8, or nullptr when the text
// cannot be converted. The caller releases it with free().
WCHAR* WideFromUtf8(const char* utf8);
