// The headless run of the program that the benchmarks measure inside.
#include "bench/program_fixture.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "app/app_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/kernel/module_path.h"

namespace bench {

PrivateHome::PrivateHome() {
    char pattern[] = "/tmp/zumbalo-bench-XXXXXX";
    if (mkdtemp(pattern) != nullptr) dir_ = pattern;
    std::string exe = dir_ + "/zumbalo";
    platform::kernel::SetModuleFileNameForTesting(std::u16string(exe.begin(), exe.end()));
}

PrivateHome::~PrivateHome() {
    platform::kernel::SetModuleFileNameForTesting(u"");
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
}

int RunProgramWith(const std::function<void()>& body) {
    g_app = AppState{};
    headless::Install();
    bool ran = false;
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
