// The wide-character C runtime functions of the Win32 subset, for 16-bit WCHAR.
//
// On Linux the C library's wide functions work on 32-bit wchar_t, so these are
// overloads for WCHAR (char16_t) text. The formatted print follows the Microsoft
// convention: in a wide format, %s takes a wide string and %S a narrow one.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/win32/base.h"

size_t wcslen(const WCHAR* s);
size_t wcsnlen(const WCHAR* s, size_t max);
int wcscmp(const WCHAR* a, const WCHAR* b);
int wcsncmp(const WCHAR* a, const WCHAR* b, size_t n);
WCHAR* wcscpy(WCHAR* dst, const WCHAR* src);
WCHAR* wcsncpy(WCHAR* dst, const WCHAR* src, size_t n);
WCHAR* wcscat(WCHAR* dst, const WCHAR* src);
const WCHAR* wcschr(const WCHAR* s, WCHAR c);
WCHAR* wcschr(WCHAR* s, WCHAR c);
const WCHAR* wcsrchr(const WCHAR* s, WCHAR c);
WCHAR* wcsrchr(WCHAR* s, WCHAR c);
const WCHAR* wcsstr(const WCHAR* haystack, const WCHAR* needle);
WCHAR* wcsstr(WCHAR* haystack, const WCHAR* needle);

// Microsoft's truncation marker for the secure counted prints.
#define _TRUNCATE ((size_t)-1)
typedef int errno_t;

// Formats into buffer (sizeInWords WCHARs including the terminator). With count
// _TRUNCATE the output is cut to fit and always terminated; returns the number
// of characters written, or -1 when the output was cut.
int _snwprintf_s(WCHAR* buffer, size_t sizeInWords, size_t count, const WCHAR* format, ...);
int _vsnwprintf_s(WCHAR* buffer, size_t sizeInWords, size_t count, const WCHAR* format, va_list args);
// The narrow counterpart; snprintf from <cstdio> also works for narrow text.
int _snprintf_s(char* buffer, size_t sizeInBytes, size_t count, const char* format, ...);

// Opens a file with a wide path. Text mode ("r", "w", "a" without "b") turns
// "\n" into "\r\n" on writing and "\r\n" back into "\n" on reading, as the
// Windows C runtime does.
FILE* _wfopen(const WCHAR* path, const WCHAR* mode);
int _wremove(const WCHAR* path);
int _wrename(const WCHAR* from, const WCHAR* to);

// The runtime's random numbers for names nobody may guess (the system's
// cryptographic source); returns 0, or an error number.
errno_t rand_s(unsigned int* randomValue);
