// The folder grid's work per keystroke of a search, on the real program's
// windows, and the drawing of one folder tile.
//
// A keystroke is measured as the search box's text changing to the next prefix
// of a query: the edit's change notification resets the scroll and lays the
// grid out again. The painted variant also lets every invalidated window paint,
// which is what the user waits for before the grid looks right.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "bench/program_fixture.h"
#include "platform/backend/headless/headless.h"
#include "ui/folder_panel.h"
#include "ui/owner_draw.h"

namespace {

// The texts the search box holds while "forro" is typed and then erased.
std::vector<std::u16string> KeystrokeTexts() {
    const std::u16string query = u"forro";
    std::vector<std::u16string> texts;
    for (size_t n = 1; n <= query.size(); ++n) texts.push_back(query.substr(0, n));
    for (size_t n = query.size(); n-- > 0;) texts.push_back(query.substr(0, n));
    return texts;
}

void TypeAndErase(benchmark::State& state, bool paint) {
    bench::PrivateHome home;
    const std::vector<std::u16string> texts = KeystrokeTexts();
    int code = bench::RunProgramWith([&] {
        for (auto _ : state) {
            for (const std::u16string& text : texts) {
                SetWindowTextW(g_app.SearchBox, text.c_str());
                if (paint) headless::PumpUntilIdle();
            }
        }
        state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
    });
    if (code != 0) state.SkipWithError("the program did not run its script");
}

void BM_SearchKeystrokeLayout(benchmark::State& state) { TypeAndErase(state, false); }
BENCHMARK(BM_SearchKeystrokeLayout)->Unit(benchmark::kMicrosecond);

void BM_SearchKeystrokePainted(benchmark::State& state) { TypeAndErase(state, true); }
BENCHMARK(BM_SearchKeystrokePainted)->Unit(benchmark::kMicrosecond);

// LayoutFolderGrid alone, with every tile shown (empty search).
void BM_LayoutFolderGrid(benchmark::State& state) {
    bench::PrivateHome home;
    int code = bench::RunProgramWith([&] {
        for (auto _ : state) LayoutFolderGrid();
    });
    if (code != 0) state.SkipWithError("the program did not run its script");
}
BENCHMARK(BM_LayoutFolderGrid)->Unit(benchmark::kMicrosecond);

// One tile drawn into its own client area, as WM_DRAWITEM would ask for it.
void BM_DrawFolderTile(benchmark::State& state) {
    bench::PrivateHome home;
    const int index = static_cast<int>(state.range(0));
    int code = bench::RunProgramWith([&] {
        HWND tile = g_app.Tiles[index];
        HDC dc = GetDC(tile);
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(IdTileFirst + index);
        item.itemAction = ODA_DRAWENTIRE;
        item.hwndItem = tile;
        item.hDC = dc;
        GetClientRect(tile, &item.rcItem);
        for (auto _ : state) DrawFolderTile(&item);
        ReleaseDC(tile, dc);
    });
    if (code != 0) state.SkipWithError("the program did not run its script");
}
// A short name and the longest one, which wraps onto more lines.
BENCHMARK(BM_DrawFolderTile)->Arg(11)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
