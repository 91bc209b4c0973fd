// The headless run of the program that the benchmarks measure inside.
#include "bench/program_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/app_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/kernel/module_path.h"

namespace bench {

PrivateHome::PrivateHome() : dir_("zumbalo-bench") {
    std::string exe = dir_.file("zumbalo");
    // Widens the path one byte to one UTF-16 unit, which is right only while it is ASCII.
    platform::kernel::SetModuleFileNameForTesting(std::u16string(exe.begin(), exe.end()));
}

// This body runs before dir_ is destroyed, so the module name no longer points into the directory
// when that is removed.
PrivateHome::~PrivateHome() {
    platform::kernel::SetModuleFileNameForTesting(u"");
}

int RunProgramWith(const std::function<void()>& body) {
    g_app = AppState{};
    headless::Install();
    bool ran = false;
    // Capturing by reference is sound because RunApplication, below, runs the step while these
    // locals still live.
    headless::SetScript({[&] {
        body();
        ran = true;
        headless::Close(g_app.MainWindow);
    }});
    WCHAR commandLine[] = u"";
    int code = RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
    return ran ? code : -1;
}

}  // namespace bench
