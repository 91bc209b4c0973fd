// See own_environment.h.
#include "platform/kernel/own_environment.h"

#include <stdlib.h>

namespace platform::kernel {
namespace {

std::vector<std::string>& SetHere() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

// A variable set here is present from then on, so each name is set, and
// remembered, at most once.
void SetForThisProcessOnly(const char* name, const std::string& value) {
    if (getenv(name) != nullptr) return;
    if (setenv(name, value.c_str(), 0) != 0) return;
    SetHere().push_back(name);
}

const std::vector<std::string>& VariablesSetForThisProcessOnly() { return SetHere(); }

}  // namespace platform::kernel
