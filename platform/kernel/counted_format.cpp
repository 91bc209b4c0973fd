// _snwprintf_s, _vsnwprintf_s and _snprintf_s: Microsoft's counted formatted
// prints, for WCHAR and for narrow text.
//
// Microsoft's rules differ from the C standard's in two ways that matter to a
// program written for Windows. In a wide format %s and %c take wide arguments
// and %S, %hs, %C, %hc narrow ones (in a narrow format the other way round;
// %ls and %lc are always wide). And the l size is 32 bits, as long is on
// Windows. Narrow text is UTF-8 here, the layer's only multi-byte code page.
//
// The output is built whole and then stored, cut to fit: with _TRUNCATE the
// call stores what fits, always terminates, and answers -1 when it had to cut.
// Numbers are formatted by the C library from a rebuilt narrow directive, so
// flags, width and precision mean exactly what they mean in C.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/kernel/utf.h"
#include "platform/win32.h"

namespace {

// va_list may be an array type, which cannot be passed on by pointer safely;
// wrapping it in a struct can.
struct ArgList {
    va_list list;
};

enum class ArgSize { Default, Char, Short, Long32, Long64, SizeT, Wide, Narrow };

struct Directive {
    std::string flags;  // any of "-+ #0", as written
    int width = -1;
    int precision = -1;
    ArgSize size = ArgSize::Default;
    char conversion = 0;
    bool leftAlign() const { return flags.find('-') != std::string::npos; }
    bool zeroPad() const { return flags.find('0') != std::string::npos; }
};

template <class C>
void AppendNarrow(const char* s, size_t n, std::basic_string<C>& out) {
    if constexpr (std::is_same_v<C, char16_t>) {
        platform::kernel::Utf8ToUtf16(std::string_view(s, n), out);
    } else {
        out.append(s, n);
    }
}

template <class C>
void AppendWide(const char16_t* s, size_t n, std::basic_string<C>& out) {
    if constexpr (std::is_same_v<C, char16_t>) {
        out.append(s, n);
    } else {
        platform::kernel::Utf16ToUtf8(std::u16string_view(s, n), out);
    }
}

// Pads a converted piece to the directive's width. Microsoft pads text with
// zeros too when the 0 flag is given.
template <class C>
void AppendPadded(const std::basic_string<C>& piece, const Directive& d, std::basic_string<C>& out) {
    const size_t width = d.width > 0 ? static_cast<size_t>(d.width) : 0;
    const size_t fill = piece.size() < width ? width - piece.size() : 0;
    if (d.leftAlign()) {
        out += piece;
        out.append(fill, C(' '));
    } else {
        out.append(fill, C(d.zeroPad() ? '0' : ' '));
        out += piece;
    }
}

// Formats one number with the C library from the directive rebuilt in narrow form.
template <class C, class T>
void AppendNumber(const Directive& d, const char* length, T value, std::basic_string<C>& out) {
    std::string directive = "%" + d.flags;
    if (d.width >= 0) directive += std::to_string(d.width);
    if (d.precision >= 0) directive += "." + std::to_string(d.precision);
    directive += length;
    directive += d.conversion;
    const int n = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (n <= 0) return;
    std::string text(static_cast<size_t>(n) + 1, '\0');
    std::snprintf(text.data(), text.size(), directive.c_str(), value);
    AppendNarrow(text.data(), static_cast<size_t>(n), out);
}

template <class C>
void AppendSigned(const Directive& d, ArgList& args, std::basic_string<C>& out) {
    long long value = 0;
    switch (d.size) {
        case ArgSize::Char: value = static_cast<signed char>(va_arg(args.list, int)); break;
        case ArgSize::Short: value = static_cast<short>(va_arg(args.list, int)); break;
        case ArgSize::Long64: value = va_arg(args.list, long long); break;
        case ArgSize::SizeT: value = va_arg(args.list, ptrdiff_t); break;
        default: value = va_arg(args.list, int); break;
    }
    AppendNumber(d, "ll", value, out);
}

template <class C>
void AppendUnsigned(const Directive& d, ArgList& args, std::basic_string<C>& out) {
    unsigned long long value = 0;
    switch (d.size) {
        case ArgSize::Char: value = static_cast<unsigned char>(va_arg(args.list, unsigned)); break;
        case ArgSize::Short: value = static_cast<unsigned short>(va_arg(args.list, unsigned)); break;
        case ArgSize::Long64: value = va_arg(args.list, unsigned long long); break;
        case ArgSize::SizeT: value = va_arg(args.list, size_t); break;
        default: value = va_arg(args.list, unsigned); break;
    }
    AppendNumber(d, "ll", value, out);
}

// Whether a %c or %s directive takes a wide argument in an output of type C.
template <class C>
bool TakesWide(const Directive& d) {
    if (d.size == ArgSize::Short || d.size == ArgSize::Narrow) return false;
    if (d.size == ArgSize::Long32 || d.size == ArgSize::Wide) return true;
    const bool wideOutput = std::is_same_v<C, char16_t>;
    const bool capital = d.conversion == 'S' || d.conversion == 'C';
    return capital ? !wideOutput : wideOutput;
}

template <class C>
void AppendCharacter(const Directive& d, ArgList& args, std::basic_string<C>& out) {
    std::basic_string<C> piece;
    if (TakesWide<C>(d)) {
        const char16_t c = static_cast<char16_t>(va_arg(args.list, int));
        AppendWide(&c, 1, piece);
    } else {
        const char c = static_cast<char>(va_arg(args.list, int));
        AppendNarrow(&c, 1, piece);
    }
    AppendPadded(piece, d, out);
}

template <class C>
void AppendString(const Directive& d, ArgList& args, std::basic_string<C>& out) {
    const size_t max = d.precision >= 0 ? static_cast<size_t>(d.precision) : static_cast<size_t>(-1);
    std::basic_string<C> piece;
    if (TakesWide<C>(d)) {
        const char16_t* s = va_arg(args.list, const char16_t*);
        if (!s) s = u"(null)";
        AppendWide(s, wcsnlen(s, max), piece);
    } else {
        const char* s = va_arg(args.list, const char*);
        if (!s) s = "(null)";
        AppendNarrow(s, strnlen(s, max), piece);
    }
    AppendPadded(piece, d, out);
}

template <class C>
bool IsAscii(C c) {
    return static_cast<std::make_unsigned_t<C>>(c) < 0x80;
}

// Reads a decimal number or '*' (taken from the arguments) at p.
template <class C>
int ReadCount(const C*& p, ArgList& args) {
    if (*p == C('*')) {
        ++p;
        return va_arg(args.list, int);
    }
    int n = 0;
    while (*p >= C('0') && *p <= C('9')) {
        if (n < 100000) n = n * 10 + static_cast<int>(*p - C('0'));
        ++p;
    }
    return n;
}

template <class C>
ArgSize ReadSize(const C*& p) {
    auto at = [&p](const char* s) {
        for (size_t i = 0; s[i]; ++i)
            if (p[i] != C(s[i])) return false;
        p += std::strlen(s);
        return true;
    };
    if (at("hh")) return ArgSize::Char;
    if (at("h")) return ArgSize::Short;
    if (at("ll") || at("I64") || at("j")) return ArgSize::Long64;
    if (at("l") || at("I32")) return ArgSize::Long32;
    if (at("I") || at("z") || at("t")) return ArgSize::SizeT;
    if (at("w")) return ArgSize::Wide;
    return ArgSize::Default;
}

// Parses the directive after a '%'; false when the format is malformed.
template <class C>
bool ReadDirective(const C*& p, ArgList& args, Directive& d) {
    while (*p && IsAscii(*p) && std::strchr("-+ #0", static_cast<char>(*p))) d.flags += static_cast<char>(*p++);
    d.width = ReadCount(p, args);
    if (d.width < 0) {
        d.flags += '-';
        d.width = -d.width;
    }
    if (*p == C('.')) {
        ++p;
        d.precision = ReadCount(p, args);
        if (d.precision < 0) d.precision = -1;  // a negative '*' precision is as if none
    }
    d.size = ReadSize(p);
    if (!*p || !IsAscii(*p)) return false;
    d.conversion = static_cast<char>(*p++);
    return true;
}

template <class C>
bool AppendDirective(const Directive& d, ArgList& args, std::basic_string<C>& out) {
    switch (d.conversion) {
        case '%': out.push_back(C('%')); return true;
        case 'd':
        case 'i': AppendSigned(d, args, out); return true;
        case 'u':
        case 'o':
        case 'x':
        case 'X': AppendUnsigned(d, args, out); return true;
        case 'c':
        case 'C': AppendCharacter(d, args, out); return true;
        case 's':
        case 'S': AppendString(d, args, out); return true;
        case 'p': {
            char text[32];
            const int n = std::snprintf(text, sizeof text, "%016llX",
                                        static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(va_arg(args.list, void*))));
            AppendNarrow(text, static_cast<size_t>(n), out);
            return true;
        }
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            AppendNumber(d, "", va_arg(args.list, double), out);
            return true;
        }
        default: return false;  // %n is refused as Microsoft's runtime refuses it
    }
}

// Formats the whole text; false when the format holds an invalid directive.
template <class C>
bool FormatText(const C* format, ArgList& args, std::basic_string<C>& out) {
    for (const C* p = format; *p;) {
        if (*p != C('%')) {
            out.push_back(*p++);
            continue;
        }
        ++p;
        Directive d;
        if (!ReadDirective(p, args, d) || !AppendDirective(d, args, out)) return false;
    }
    return true;
}

// Stores text in a buffer of size units under Microsoft's count rules.
template <class C>
int StoreCounted(const std::basic_string<C>& text, C* buffer, size_t size, size_t count) {
    size_t limit = size - 1;
    if (count != _TRUNCATE && count < size) {
        limit = count;
    } else if (count != _TRUNCATE && text.size() > limit) {
        // Not allowed to cut: Microsoft's runtime empties the buffer and fails.
        buffer[0] = 0;
        errno = ERANGE;
        return -1;
    }
    const size_t stored = text.size() < limit ? text.size() : limit;
    std::memcpy(buffer, text.data(), stored * sizeof(C));
    buffer[stored] = 0;
    return stored < text.size() ? -1 : static_cast<int>(stored);
}

template <class C>
int CountedFormat(C* buffer, size_t size, size_t count, const C* format, va_list args) {
    if (!buffer || size == 0 || !format) {
        if (buffer && size) buffer[0] = 0;
        errno = EINVAL;
        return -1;
    }
    ArgList list;
    va_copy(list.list, args);
    std::basic_string<C> text;
    const bool ok = FormatText(format, list, text);
    va_end(list.list);
    if (!ok) {
        buffer[0] = 0;
        errno = EINVAL;
        return -1;
    }
    return StoreCounted(text, buffer, size, count);
}

}  // namespace

int _vsnwprintf_s(WCHAR* buffer, size_t sizeInWords, size_t count, const WCHAR* format, va_list args) {
    return CountedFormat(buffer, sizeInWords, count, format, args);
}

int _snwprintf_s(WCHAR* buffer, size_t sizeInWords, size_t count, const WCHAR* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = _vsnwprintf_s(buffer, sizeInWords, count, format, args);
    va_end(args);
    return result;
}

int _snprintf_s(char* buffer, size_t sizeInBytes, size_t count, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int result = CountedFormat(buffer, sizeInBytes, count, format, args);
    va_end(args);
    return result;
}
