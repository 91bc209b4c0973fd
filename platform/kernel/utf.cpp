// UTF-8 decoding and encoding with the Windows replacement rules.
//
// Invalid UTF-8 is replaced by "maximal subparts": a lead byte followed by as
// many bytes as could still begin a valid sequence counts as one error, and the
// byte that broke the sequence is looked at again as a fresh start. That is why
// the allowed range of the second byte depends on the lead byte: it is what
// rejects overlong forms, encoded surrogates and values above U+10FFFF at the
// earliest byte where they become certain.
#include "platform/kernel/utf.h"

#include <cstddef>

namespace platform::kernel {
namespace {

constexpr char16_t kReplacement = 0xFFFD;

void AppendCodePoint(char32_t cp, std::u16string& out) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

// How a lead byte continues: the number of continuation bytes and the range
// allowed for the first of them. need < 0 marks a byte that cannot lead.
struct LeadRule {
    int need;
    unsigned char low;
    unsigned char high;
};

LeadRule RuleFor(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) return {1, 0x80, 0xBF};
    if (lead == 0xE0) return {2, 0xA0, 0xBF};  // below A0 would be overlong
    if (lead == 0xED) return {2, 0x80, 0x9F};  // above 9F would be a surrogate
    if (lead >= 0xE1 && lead <= 0xEF) return {2, 0x80, 0xBF};
    if (lead == 0xF0) return {3, 0x90, 0xBF};  // below 90 would be overlong
    if (lead == 0xF4) return {3, 0x80, 0x8F};  // above 8F would pass U+10FFFF
    if (lead >= 0xF1 && lead <= 0xF3) return {3, 0x80, 0xBF};
    return {-1, 0, 0};
}

void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

bool Utf8ToUtf16(std::string_view in, std::u16string& out) {
    bool valid = true;
    size_t i = 0;
    while (i < in.size()) {
        const unsigned char lead = static_cast<unsigned char>(in[i]);
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        const LeadRule rule = RuleFor(lead);
        size_t j = i + 1;
        char32_t cp = lead & (0x7F >> (rule.need + 1));
        bool complete = rule.need > 0;
        for (int k = 0; complete && k < rule.need; ++k) {
            const unsigned char low = k == 0 ? rule.low : 0x80;
            const unsigned char high = k == 0 ? rule.high : 0xBF;
            const unsigned char next = j < in.size() ? static_cast<unsigned char>(in[j]) : 0;
            if (j >= in.size() || next < low || next > high) {
                complete = false;
                break;
            }
            cp = (cp << 6) | (next & 0x3F);
            ++j;
        }
        if (complete) {
            AppendCodePoint(cp, out);
        } else {
            out.push_back(kReplacement);
            valid = false;
        }
        i = j;
    }
    return valid;
}

bool Utf16ToUtf8(std::u16string_view in, std::string& out) {
    bool valid = true;
    for (size_t i = 0; i < in.size(); ++i) {
        const char16_t unit = in[i];
        const bool high = unit >= 0xD800 && unit <= 0xDBFF;
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (high && i + 1 < in.size() && in[i + 1] >= 0xDC00 && in[i + 1] <= 0xDFFF) {
            AppendUtf8(0x10000 + ((char32_t(unit) - 0xD800) << 10) + (in[i + 1] - 0xDC00), out);
            ++i;
        } else if (high || low) {
            AppendUtf8(kReplacement, out);
            valid = false;
        } else {
            AppendUtf8(unit, out);
        }
    }
    return valid;
}

std::u16string ToUtf16(std::string_view in) {
    std::u16string out;
    Utf8ToUtf16(in, out);
    return out;
}

std::string ToUtf8(std::u16string_view in) {
    std::string out;
    Utf16ToUtf8(in, out);
    return out;
}

std::string PathToUtf8(const char16_t* path) {
    return path ? ToUtf8(std::u16string_view(path)) : std::string();
}

}  // namespace platform::kernel
