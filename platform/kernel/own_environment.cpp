// See own_environment.h.
#include "platform/kernel/own_environment.h"

#include <stdlib.h>

#include <algorithm>

namespace platform::kernel {
namespace {

std::vector<std::string>& SetHere() {
    static std::vector<std::string> names;
    return names;
}

}  // namespace

void SetForThisProcessOnly(const char* name, const std::string& value) {
    if (getenv(name) != nullptr) return;
    if (setenv(name, value.c_str(), 0) != 0) return;
    std::vector<std::string>& names = SetHere();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

const std::vector<std::string>& VariablesSetForThisProcessOnly() { return SetHere(); }

}  // namespace platform::kernel
