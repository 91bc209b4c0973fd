// Start-up of the program to its first painted frame on the headless screen.
//
// The script's one step runs when the program first waits for input, which is
// after the main window and all its children have painted; that step closes
// the window at once, so each iteration is start, first frame and shutdown.
#include <benchmark/benchmark.h>

#include "app/app_state.h"
#include "bench/program_fixture.h"
#include "platform/backend/headless/headless.h"

namespace {

void BM_StartupToFirstFrame(benchmark::State& state) {
    bench::PrivateHome home;
    for (auto _ : state) {
        g_app = AppState{};
        headless::Install();
        bool painted = false;
        headless::SetScript({[&painted] {
            // The background colour in a corner shows the frame was painted.
            painted = headless::Pixel(g_app.MainWindow, 2, 2) == ColourWindow;
            headless::Close(g_app.MainWindow);
        }});
        WCHAR commandLine[] = u"";
        int code = RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
        if (code != 0 || headless::ScriptExhausted() || !painted) {
            state.SkipWithError("the program did not start, paint and close cleanly");
            break;
        }
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
