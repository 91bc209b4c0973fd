// MultiByteToWideChar and WideCharToMultiByte for UTF-8 on any bytes.
//
// Invariants: the size query answers exactly what the conversion writes; a
// valid text survives the round trip unchanged; an invalid one is refused
// with MB_ERR_INVALID_CHARS and otherwise decoded with one U+FFFD per
// maximal invalid subsequence, checked against the small decoder below,
// written apart from the layer's; in the other direction every unpaired
// surrogate becomes U+FFFD.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/win32.h"

namespace {

// Decodes UTF-8 the way Unicode recommends for replacement: a lead byte with
// the continuation bytes that may follow it is one character; at the first
// byte that may not follow, what was taken so far is one U+FFFD. valid tells
// whether any replacement was needed.
std::u16string ReferenceDecode(const std::string& in, bool& valid) {
    std::u16string out;
    valid = true;
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char b = static_cast<unsigned char>(in[i]);
        if (b < 0x80) {
            out += static_cast<char16_t>(b);
            ++i;
            continue;
        }
        int length = 0;
        unsigned char low = 0x80, high = 0xBF;  // what the second byte may be
        if (b >= 0xC2 && b <= 0xDF) length = 2;
        else if (b == 0xE0) length = 3, low = 0xA0;
        else if (b >= 0xE1 && b <= 0xEC) length = 3;
        else if (b == 0xED) length = 3, high = 0x9F;
        else if (b >= 0xEE && b <= 0xEF) length = 3;
        else if (b == 0xF0) length = 4, low = 0x90;
        else if (b >= 0xF1 && b <= 0xF3) length = 4;
        else if (b == 0xF4) length = 4, high = 0x8F;
        if (length == 0) {
            out += u'\xFFFD';
            valid = false;
            ++i;
            continue;
        }
        char32_t code = b & (0xFF >> (length + 1));
        int taken = 1;
        for (; taken < length && i + taken < in.size(); ++taken) {
            const unsigned char c = static_cast<unsigned char>(in[i + taken]);
            const bool fits = taken == 1 ? (c >= low && c <= high) : (c >= 0x80 && c <= 0xBF);
            if (!fits) break;
            code = (code << 6) | (c & 0x3F);
        }
        i += taken;
        if (taken < length) {
            out += u'\xFFFD';
            valid = false;
        } else if (code >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(code);
        }
    }
    return out;
}

std::u16string ToWide(const std::string& in, DWORD flags) {
    const int needed = MultiByteToWideChar(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), nullptr, 0);
    if (needed == 0) return {};
    std::u16string out(static_cast<size_t>(needed) + 1, u'#');
    const int written = MultiByteToWideChar(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), out.data(), needed);
    FUZZ_CHECK(written == needed, "the size query equals the conversion");
    FUZZ_CHECK(out[static_cast<size_t>(needed)] == u'#', "nothing is written past the answered size");
    out.resize(static_cast<size_t>(needed));
    if (needed > 1) {
        FUZZ_CHECK(MultiByteToWideChar(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), out.data(), needed - 1) == 0,
                   "one unit short fails");
    }
    return out;
}

std::string ToNarrow(const std::u16string& in, DWORD flags) {
    const int needed =
        WideCharToMultiByte(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), nullptr, 0, nullptr, nullptr);
    if (needed == 0) return {};
    std::string out(static_cast<size_t>(needed) + 1, '#');
    const int written = WideCharToMultiByte(CP_UTF8, flags, in.data(), static_cast<int>(in.size()), out.data(), needed,
                                            nullptr, nullptr);
    FUZZ_CHECK(written == needed, "the size query equals the conversion");
    FUZZ_CHECK(out[static_cast<size_t>(needed)] == '#', "nothing is written past the answered size");
    out.resize(static_cast<size_t>(needed));
    return out;
}

// Unpaired surrogates replaced, as the encoder must treat them.
std::u16string Paired(const std::u16string& in) {
    std::u16string out;
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t c = in[i];
        const bool high = c >= 0xD800 && c <= 0xDBFF;
        const bool low = c >= 0xDC00 && c <= 0xDFFF;
        if (high && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            out += c;
            out += in[++i];
        } else {
            out += (high || low) ? u'\xFFFD' : c;
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0 || size > 4096) return 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // UTF-8 to UTF-16.
    bool valid = true;
    const std::u16string lenient = ToWide(bytes, 0);
    FUZZ_CHECK(lenient == ReferenceDecode(bytes, valid), "one U+FFFD per maximal invalid subsequence");
    const std::u16string strict = ToWide(bytes, MB_ERR_INVALID_CHARS);
    FUZZ_CHECK(strict.empty() == !valid, "the strict conversion fails exactly on invalid input");
    if (!valid) {
        FUZZ_CHECK(GetLastError() == ERROR_NO_UNICODE_TRANSLATION, "the strict failure says why");
    } else {
        FUZZ_CHECK(strict == lenient, "both conversions agree on valid input");
        FUZZ_CHECK(ToNarrow(lenient, 0) == bytes, "a valid text survives the round trip");
    }

    // The same bytes as UTF-16 units, lone surrogates and all.
    std::u16string units;
    for (size_t i = 0; i + 1 < size; i += 2) units += static_cast<char16_t>(data[i] | (data[i + 1] << 8));
    if (units.empty()) return 0;
    const std::string encoded = ToNarrow(units, 0);
    FUZZ_CHECK(ToWide(encoded, MB_ERR_INVALID_CHARS) == Paired(units), "UTF-16 to UTF-8 and back pairs or replaces");
    const bool unpaired = Paired(units) != units;
    FUZZ_CHECK(ToNarrow(units, WC_ERR_INVALID_CHARS).empty() == unpaired,
               "the strict encoder fails exactly on unpaired surrogates");
    return 0;
}
