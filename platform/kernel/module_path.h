// The running module's path, and a way for tests to move it.
//
// Settings live beside the executable. Scenario tests that run side by side
// would all share one settings file, so each can give the program a path of
// its own choosing instead of the real executable's.
#pragma once

#include <string>

namespace platform::kernel {

// Makes GetModuleFileNameW(NULL, ...) answer path; an empty path restores the
// real executable's path.
void SetModuleFileNameForTesting(const std::u16string& path);

}  // namespace platform::kernel
