// _snwprintf_s on formats built from the input: any flags, widths and
// precisions (INT_MIN and INT_MAX included, written or through '*'), every
// conversion the layer knows, invalid ones, and arguments taken from the
// input (NaNs, lone surrogates, invalid UTF-8).
//
// Invariants, for every buffer size and count rule: the output is always
// terminated inside the buffer and nothing is written past it; what is stored
// is the start of the whole text (as a large buffer receives it); the answer
// is the stored length exactly when nothing was cut, else -1; an invalid
// format stores nothing and answers -1.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "fuzz/fuzz_check.h"
#include "platform/win32.h"

namespace {

using Arg = std::variant<int, long long, double, const WCHAR*, const char*>;
constexpr size_t kMaxArgs = 4;
using Print = std::function<int(WCHAR*, size_t, size_t)>;

struct Call {
    std::u16string format;
    std::vector<Arg> args;
    std::vector<std::u16string> wideTexts;  // what the string arguments point into
    std::vector<std::string> narrowTexts;
};

int PickInt(FuzzedDataProvider& in) {
    static const int kNotable[] = {INT_MIN, INT_MIN + 1, -40, -1, 0, 1, 7, 40, 300, INT_MAX - 1, INT_MAX};
    return in.ConsumeBool() ? in.PickValueInArray(kNotable) : in.ConsumeIntegral<int>();
}

void AddCount(FuzzedDataProvider& in, Call& call) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0: break;
        case 1: call.format += std::u16string(u"0123456789").substr(in.ConsumeIntegralInRange(1, 9), 1); break;
        case 2: call.format += in.ConsumeBool() ? u"2147483647" : u"99999999999"; break;
        default:
            call.format += u'*';
            call.args.emplace_back(PickInt(in));
            break;
    }
}

// Adds one directive; false when it was left unfinished, which only the end of
// the format may be (whatever followed would finish it with no argument).
bool AddDirective(FuzzedDataProvider& in, Call& call) {
    struct Conversion {
        const char16_t* text;
        int kind;  // the Arg alternative it takes, or -1 for none
    };
    static const Conversion kConversions[] = {
        {u"d", 0},   {u"i", 0},    {u"u", 0},  {u"x", 0},   {u"X", 0},    {u"o", 0},  {u"c", 0},  {u"hc", 0},
        {u"hd", 0},  {u"hhu", 0},  {u"ld", 0}, {u"lld", 1}, {u"I64x", 1}, {u"zu", 1}, {u"f", 2},  {u"e", 2},
        {u"G", 2},   {u"a", 2},    {u"s", 3},  {u"ls", 3},  {u"wc", 0},   {u"S", 4},  {u"hs", 4}, {u"%", -1},
        {u"n", -1},  {u"q", -1},   {u"", -1},
    };
    call.format += u'%';
    for (char16_t flag : std::u16string(u"-+ #0")) {
        if (in.ConsumeIntegralInRange(0, 3) == 0) call.format += flag;
    }
    AddCount(in, call);
    if (in.ConsumeBool()) {
        call.format += u'.';
        AddCount(in, call);
    }
    const Conversion& c = in.PickValueInArray(kConversions);
    call.format += c.text;
    switch (c.kind) {
        case 0: call.args.emplace_back(PickInt(in)); break;
        case 1: call.args.emplace_back(in.ConsumeIntegral<long long>()); break;
        case 2: call.args.emplace_back(in.ConsumeFloatingPoint<double>()); break;
        case 3: {
            std::u16string text;
            for (size_t n = in.ConsumeIntegralInRange(0, 12); n > 0; --n) {
                const char16_t unit = in.ConsumeIntegral<char16_t>();
                if (unit) text += unit;
            }
            call.wideTexts.push_back(text);
            call.args.emplace_back(static_cast<const WCHAR*>(nullptr));  // pointed in Finish
            break;
        }
        case 4: {
            std::string text = in.ConsumeRandomLengthString(12);
            call.narrowTexts.push_back(text.substr(0, text.find('\0')));
            call.args.emplace_back(static_cast<const char*>(nullptr));
            break;
        }
        default: break;
    }
    return c.text[0] != 0;
}

// Points the string arguments at their texts (the vectors no longer move).
void Finish(Call& call) {
    size_t wide = 0, narrow = 0;
    for (Arg& a : call.args) {
        if (std::holds_alternative<const WCHAR*>(a)) a = call.wideTexts[wide++].c_str();
        if (std::holds_alternative<const char*>(a)) a = call.narrowTexts[narrow++].c_str();
    }
}

// The format (non-ASCII units as \uXXXX) and the arguments, for a failure report.
std::string Describe(const Call& call) {
    std::string text = "format \"";
    char unit[16];
    for (char16_t c : call.format) {
        if (c >= 0x20 && c < 0x7F) {
            text += static_cast<char>(c);
        } else {
            std::snprintf(unit, sizeof unit, "\\u%04X", static_cast<unsigned>(c));
            text += unit;
        }
    }
    text += "\" arguments";
    for (const Arg& a : call.args) {
        text += " ";
        std::visit(
            [&](auto value) {
                using T = decltype(value);
                if constexpr (std::is_same_v<T, int> || std::is_same_v<T, long long>) text += std::to_string(value);
                else if constexpr (std::is_same_v<T, double>) text += std::to_string(value);
                else if constexpr (std::is_same_v<T, const char*>) text += std::string("narrow \"") + value + "\"";
                else text += "wide(" + std::to_string(std::u16string_view(value).size()) + " units)";
            },
            a);
    }
    return text;
}

template <class... A>
Print Bind(const Call& call, size_t next, A... bound) {
    if constexpr (sizeof...(A) < kMaxArgs) {
        if (next < call.args.size()) {
            return std::visit([&](auto value) { return Bind(call, next + 1, bound..., value); }, call.args[next]);
        }
    }
    const WCHAR* format = call.format.c_str();
    return [format, bound...](WCHAR* buffer, size_t size, size_t count) {
        return _snwprintf_s(buffer, size, count, format, bound...);
    };
}

// What a call stored in a buffer first filled with '#': the units before the
// terminator, which is the last NUL written (a %c of 0 writes one earlier).
std::u16string Stored(const std::vector<WCHAR>& buffer, size_t size) {
    size_t end = size;
    while (end > 0 && buffer[end - 1] != 0) --end;
    FUZZ_CHECK(end > 0, "the output is terminated inside the buffer");
    for (size_t i = end; i < buffer.size(); ++i) FUZZ_CHECK(buffer[i] == u'#', "nothing is written past the end");
    return std::u16string(buffer.data(), end - 1);
}

int Run(const Print& print, size_t size, size_t count, std::u16string& stored) {
    std::vector<WCHAR> buffer(size + 8, u'#');
    const int result = print(buffer.data(), size, count);
    stored = Stored(buffer, size);
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Call call;
    while (call.format.size() < 60 && in.remaining_bytes() > 0 && call.args.size() < kMaxArgs) {
        if (in.ConsumeBool()) {
            if (!AddDirective(in, call)) break;
        } else {
            const char16_t unit = in.ConsumeIntegral<char16_t>();
            if (unit && unit != u'%') call.format += unit;
        }
    }
    if (call.args.size() > kMaxArgs) return 0;  // a last directive took too many; not printable here
    Finish(call);
    const Print print = Bind(call, 0);
    FuzzContext() = Describe(call);

    constexpr size_t kLarge = 8192;
    std::u16string whole;
    const int wholeResult = Run(print, kLarge, _TRUNCATE, whole);
    const bool complete = wholeResult >= 0;
    const bool refused = wholeResult < 0 && whole.size() < kLarge - 1;
    if (complete) FUZZ_CHECK(static_cast<size_t>(wholeResult) == whole.size(), "the answer is the stored length");
    if (refused) FUZZ_CHECK(whole.empty(), "a refused format stores nothing");

    const size_t sizes[] = {1, 2, 3, 7, 16, in.ConsumeIntegralInRange<size_t>(1, 400)};
    for (size_t s : sizes) {
        std::u16string stored;
        // _TRUNCATE: what fits.
        int result = Run(print, s, _TRUNCATE, stored);
        const bool fits = complete && whole.size() <= s - 1;
        FUZZ_CHECK(stored == (refused ? u"" : whole.substr(0, s - 1)), "a cut output is the start of the whole text");
        FUZZ_CHECK(result == (fits ? static_cast<int>(whole.size()) : -1), "-1 exactly when cut or refused");
        // A count below the size: at most count units.
        const size_t count = s / 2;
        result = Run(print, s, count, stored);
        const bool fitsCount = complete && whole.size() <= count;
        FUZZ_CHECK(stored == (refused ? u"" : whole.substr(0, count)), "a counted output is the start of the whole text");
        FUZZ_CHECK(result == (fitsCount ? static_cast<int>(whole.size()) : -1), "-1 exactly when the count cut");
        // A count at or above the size: all or nothing.
        result = Run(print, s, s + 3, stored);
        FUZZ_CHECK(stored == (fits ? whole : u""), "without _TRUNCATE a text that does not fit is not stored");
        FUZZ_CHECK(result == (fits ? static_cast<int>(whole.size()) : -1), "-1 when it does not fit");
    }
    return 0;
}
