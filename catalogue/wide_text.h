// Catalogue texts are UTF-8; everything the windows show or hand to the shell
// is wide text. This is the program's one conversion between the two.
#pragma once

#include "platform/win32.h"

// A freshly allocated, terminated wide copy of utf8, in a buffer of exactly
// the size the conversion reports; nullptr for a missing text or when it
// cannot be converted. The caller releases it with free() right after use.
WCHAR* WideFromUtf8(const char* utf8);
