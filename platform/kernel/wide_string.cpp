// The C runtime's wide string functions for 16-bit WCHAR text.
//
// The C library's own versions work on 32-bit wchar_t, so these are separate
// overloads with the same contracts: terminated strings, comparisons as
// unsigned code units, wcsncpy padding with zeros.
#include "platform/win32.h"

// Scans, compares, copies and searches terminated WCHAR text in place, allocating nothing. The
// mutable wcschr, wcsrchr and wcsstr overloads cast their argument to const so that they reach the
// const versions instead of calling themselves. Copies trust the caller for room, since only
// wcsncpy is given a limit.
size_t wcslen(const WCHAR* s) {
    const WCHAR* end = s;
    while (*end) ++end;
    return static_cast<size_t>(end - s);
}

// The bound is tested before the unit is read, so text that fills max units needs no terminator.
size_t wcsnlen(const WCHAR* s, size_t max) {
    size_t n = 0;
    while (n < max && s[n]) ++n;
    return n;
}

int wcscmp(const WCHAR* a, const WCHAR* b) {
    while (*a && *a == *b) {
        ++a;
        ++b;
    }
    // A prefix sorts first because its terminator is the smaller unit: "ab" against "abc" compares
    // 0 with 'c' and gives -1.
    return *a == *b ? 0 : (*a < *b ? -1 : 1);
}

int wcsncmp(const WCHAR* a, const WCHAR* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
        if (!a[i]) return 0;
    }
    return 0;
}

WCHAR* wcscpy(WCHAR* dst, const WCHAR* src) {
    WCHAR* out = dst;
    // The loop tests the unit just stored, so the terminator is copied before it stops.
    while ((*out++ = *src++)) {
    }
    return dst;
}

WCHAR* wcsncpy(WCHAR* dst, const WCHAR* src, size_t n) {
    size_t i = 0;
    for (; i < n && src[i]; ++i) dst[i] = src[i];
    // Nothing is left to pad when src has n or more units, and dst then gets no terminator: "abcd"
    // with n = 3 stores just a, b, c.
    for (; i < n; ++i) dst[i] = 0;
    return dst;
}

WCHAR* wcscat(WCHAR* dst, const WCHAR* src) {
    wcscpy(dst + wcslen(dst), src);
    return dst;
}

const WCHAR* wcschr(const WCHAR* s, WCHAR c) {
    for (;; ++s) {
        // Matching comes before the end test, so searching for 0 returns the terminator's address.
        if (*s == c) return s;
        if (!*s) return nullptr;
    }
}

WCHAR* wcschr(WCHAR* s, WCHAR c) { return const_cast<WCHAR*>(wcschr(static_cast<const WCHAR*>(s), c)); }

const WCHAR* wcsrchr(const WCHAR* s, WCHAR c) {
    const WCHAR* last = nullptr;
    for (;; ++s) {
        if (*s == c) last = s;
        if (!*s) return last;
    }
}

WCHAR* wcsrchr(WCHAR* s, WCHAR c) { return const_cast<WCHAR*>(wcsrchr(static_cast<const WCHAR*>(s), c)); }

const WCHAR* wcsstr(const WCHAR* haystack, const WCHAR* needle) {
    if (!*needle) return haystack;
    for (; *haystack; ++haystack) {
        size_t i = 0;
        while (needle[i] && haystack[i] == needle[i]) ++i;
        // The inner loop cannot run past the haystack, whose terminator never equals a nonzero
        // needle unit.
        if (!needle[i]) return haystack;
    }
    return nullptr;
}

WCHAR* wcsstr(WCHAR* haystack, const WCHAR* needle) {
    return const_cast<WCHAR*>(wcsstr(static_cast<const WCHAR*>(haystack), needle));
}
