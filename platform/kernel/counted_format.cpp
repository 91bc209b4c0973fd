// _snwprintf_s, _vsnwprintf_s and _snprintf_s: Microsoft's counted formatted
// prints, for WCHAR and for narrow text.
//
// Microsoft's rules differ from the C standard's in two ways that matter to a
// program written for Windows. In a wide format %s and %c take wide arguments
// and %S, %hs, %C, %hc narrow ones (in a narrow format the other way round;
// %ls and %lc are always wide). And the l size is 32 bits, as long is on
// Windows. Narrow text is UTF-8 here, the layer's only multi-byte code page.
//
// The output is built and then stored, cut to fit: with _TRUNCATE the call
// stores what fits, always terminates, and answers -1 when it had to cut. Only
// as much is built as the buffer can show, plus one unit to tell a cut from a
// fit, so a width or precision of INT_MAX costs nothing. Numbers are formatted
// by the C library from a rebuilt narrow directive, so flags, width and
// precision mean exactly what they mean in C; when the C library fails, the
// call fails as Microsoft's does: -1 and an empty buffer.
#include <algorithm>
#include <cerrno>
#include <climits>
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

// The text built so far, never longer than `cap`: the most the caller can see
// plus one unit.
template <class C>
struct Output {
    std::basic_string<C> text;
    size_t cap = 0;
    bool failed = false;  // the C library refused a conversion
    size_t Room() const { return text.size() < cap ? cap - text.size() : 0; }
    bool Full() const { return text.size() >= cap; }
};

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
// zeros too when the 0 flag is given. Padding past the room left would never
// be seen, so it is not built.
template <class C>
void AppendPadded(const std::basic_string<C>& piece, const Directive& d, Output<C>& out) {
    const size_t width = d.width > 0 ? static_cast<size_t>(d.width) : 0;
    const size_t fill = std::min(piece.size() < width ? width - piece.size() : 0, out.Room());
    if (d.leftAlign()) {
        out.text += piece;
        out.text.append(std::min(fill, out.Room()), C(' '));
    } else {
        out.text.append(fill, C(d.zeroPad() ? '0' : ' '));
        if (!out.Full()) out.text += piece;
    }
}

// A width or precision so large that the visible part cannot depend on it is
// brought down to one that gives the same visible part. A double's exact
// decimal expansion ends within 1100 digits, so digits beyond those are zeros
// and round nothing; a number without its padding is shorter than 1100 + 400.
constexpr long long kExactDigits = 1100;
constexpr long long kLongestNumber = 400;

int Bounded(int value, long long bound) {
    return value > bound ? static_cast<int>(std::min<long long>(bound, INT_MAX)) : value;
}

// Formats one number with the C library from the directive rebuilt in narrow form.
template <class C, class T>
void AppendNumber(const Directive& d, const char* length, T value, Output<C>& out) {
    if (out.Full() || out.failed) return;
    const long long room = static_cast<long long>(std::min<size_t>(out.Room(), INT_MAX));
    const int precision = Bounded(d.precision, std::max(room + 64, kExactDigits));
    const int width = Bounded(d.width, room + 1 + std::max(precision, 0) + kLongestNumber);
    std::string directive = "%" + d.flags;
    if (width >= 0) directive += std::to_string(width);
    if (precision >= 0) directive += "." + std::to_string(precision);
    directive += length;
    directive += d.conversion;
    const int n = std::snprintf(nullptr, 0, directive.c_str(), value);
    if (n < 0) {
        out.failed = true;
        return;
    }
    std::string text(static_cast<size_t>(n) + 1, '\0');
    if (std::snprintf(text.data(), text.size(), directive.c_str(), value) != n) {
        out.failed = true;
        return;
    }
    AppendNarrow(text.data(), static_cast<size_t>(n), out.text);
}

template <class C>
void AppendSigned(const Directive& d, ArgList& args, Output<C>& out) {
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
void AppendUnsigned(const Directive& d, ArgList& args, Output<C>& out) {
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
void AppendCharacter(const Directive& d, ArgList& args, Output<C>& out) {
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
void AppendString(const Directive& d, ArgList& args, Output<C>& out) {
    // No more of the argument is read than could be shown (and, with a
    // precision, than the precision allows). A unit of either output comes
    // from at most three bytes or one unit of the argument, and a sequence
    // cut at the end spoils only what lies past the room.
    const size_t room = out.Room();
    const size_t visible = room < SIZE_MAX / 8 ? room * 4 + 4 : SIZE_MAX;
    const size_t max = std::min(d.precision >= 0 ? static_cast<size_t>(d.precision) : SIZE_MAX, visible);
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
        // A negative '*' width aligns left; INT_MIN has no positive twin.
        d.flags += '-';
        d.width = d.width == INT_MIN ? INT_MAX : -d.width;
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
bool AppendDirective(const Directive& d, ArgList& args, Output<C>& out) {
    switch (d.conversion) {
        case '%': out.text.push_back(C('%')); return true;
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
            AppendNarrow(text, static_cast<size_t>(n), out.text);
            return true;
        }
        case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
            AppendNumber(d, "", va_arg(args.list, double), out);
            return true;
        }
        default: return false;  // %n is refused as Microsoft's runtime refuses it
    }
}

// Formats the text up to out.cap units; false when the format holds an
// invalid directive. The whole format is read even once the output is full,
// so a bad directive anywhere fails the call as it would with a large buffer.
template <class C>
bool FormatText(const C* format, ArgList& args, Output<C>& out) {
    for (const C* p = format; *p;) {
        if (*p != C('%')) {
            if (!out.Full()) out.text.push_back(*p);
            ++p;
            continue;
        }
        ++p;
        Directive d;
        if (!ReadDirective(p, args, d) || !AppendDirective(d, args, out)) return false;
        if (out.text.size() > out.cap) out.text.resize(out.cap);
    }
    return true;
}

// The most units a call may store: the buffer less its terminator, or fewer
// when count asks for fewer.
size_t StoreLimit(size_t size, size_t count) { return count != _TRUNCATE && count < size ? count : size - 1; }

// Stores text (built up to limit + 1 units) in a buffer of size units under
// Microsoft's count rules.
template <class C>
int StoreCounted(const std::basic_string<C>& text, C* buffer, size_t size, size_t count) {
    const size_t limit = StoreLimit(size, count);
    if (count != _TRUNCATE && count >= size && text.size() > limit) {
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
    Output<C> out;
    out.cap = StoreLimit(size, count) + 1;
    const bool ok = FormatText(format, list, out);
    va_end(list.list);
    if (!ok || out.failed) {
        buffer[0] = 0;
        if (!ok || errno == 0) errno = EINVAL;
        return -1;
    }
    return StoreCounted(out.text, buffer, size, count);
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
