// Runs the real program on the headless screen for a benchmark.
//
// Benchmarks measure inside a script step, while RunApplication waits for
// input with every window built and painted, so what they time is the program's
// own work on its real windows. The settings file goes to a private temporary
// directory, never beside the benchmark executable.
#pragma once

#include <functional>
#include <string>

#include "tests/support/temp_directory.h"

namespace bench {

// Gives the program a fresh temporary directory as its executable's home and
// removes it again when destroyed.
class PrivateHome {
public:
    PrivateHome();
    ~PrivateHome();
    PrivateHome(const PrivateHome&) = delete;
    PrivateHome& operator=(const PrivateHome&) = delete;

private:
    testsupport::TempDirectory dir_;
};

// Fresh state and screen, then RunApplication with one step that calls `body`
// and closes the main window. Returns RunApplication's exit code, or -1 when
// the step never ran.
int RunProgramWith(const std::function<void()>& body);

}  // namespace bench
