// Environment variables the program sets for the libraries it runs, not for
// the programs it starts: those get the environment the program was given.
#pragma once

#include <string>
#include <vector>

namespace platform::kernel {

// Sets `name` unless the environment already has it, and remembers it. Call
// before any other thread runs: the environment is not safe to change beside
// a thread that reads it.
void SetForThisProcessOnly(const char* name, const std::string& value);

// The variables SetForThisProcessOnly set, for whoever starts a program.
const std::vector<std::string>& VariablesSetForThisProcessOnly();

}  // namespace platform::kernel
