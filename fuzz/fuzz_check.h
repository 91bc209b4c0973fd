// The one way a fuzz target reports a broken invariant: it names the rule,
// prints what the target said about the input (FuzzContext), and aborts,
// which libFuzzer records as a crash with the input that caused it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline std::string& FuzzContext() {
    static std::string context;
    return context;
}

#define FUZZ_CHECK(condition, rule)                                                                     \
    do {                                                                                                \
        if (!(condition)) {                                                                             \
            std::fprintf(stderr, "%s:%d: broken: %s (%s)\n", __FILE__, __LINE__, rule, #condition);    \
            if (!FuzzContext().empty()) std::fprintf(stderr, "input: %s\n", FuzzContext().c_str());    \
            std::abort();                                                                               \
        }                                                                                               \
    } while (0)
