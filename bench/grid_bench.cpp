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

// One wheel notch over the grid, as the user turns it: five down, five up,
// each followed by painting what it changed.
void BM_WheelNotchPainted(benchmark::State& state) {
    bench::PrivateHome home;
    int code = bench::RunProgramWith([&] {
        RECT panel;
        GetClientRect(g_app.FolderPanel, &panel);
        int notch = 0;
        for (auto _ : state) {
            int delta = (notch++ % 10) < 5 ? -WHEEL_DELTA : WHEEL_DELTA;
            headless::Wheel(g_app.FolderPanel, panel.right / 2, panel.bottom / 2, delta);
            headless::PumpUntilIdle();
        }
    });
    if (code != 0) state.SkipWithError("the program did not run its script");
}
BENCHMARK(BM_WheelNotchPainted)->Unit(benchmark::kMicrosecond);

// One step of the user dragging the window's corner: 16 x 12 pixels larger or
// smaller, laid out and painted.
void BM_ResizeStepPainted(benchmark::State& state) {
    bench::PrivateHome home;
    int code = bench::RunProgramWith([&] {
        RECT client;
        GetClientRect(g_app.MainWindow, &client);
        int step = 0;
        for (auto _ : state) {
            int k = step % 10 < 5 ? step % 10 + 1 : 10 - step % 10 - 1;
            ++step;
            headless::ResizeClient(g_app.MainWindow, client.right + 16 * k, client.bottom + 12 * k);
            headless::PumpUntilIdle();
        }
    });
    if (code != 0) state.SkipWithError("the program did not run its script");
}
BENCHMARK(BM_ResizeStepPainted)->Unit(benchmark::kMicrosecond);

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

// The window manager alone, without the program: N owner-drawn buttons in
// rows of five inside a scrolling panel, as the folder grid has them. One
// iteration is one scroll step: every child moved up or down by a wheel
// notch's worth, the panel invalidated, and everything painted. Only the
// first rows are on screen, so a linear window manager costs about the same
// for any N, plus a small part per child moved.
constexpr int kGridColumns = 5;
constexpr int kTileWidth = 190, kTileHeight = 118, kTileGap = 12, kScrollStep = 48;

int g_drawItems = 0;
LRESULT CALLBACK ManyChildrenPanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        FillRect(dc, &paint.rcPaint, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
        EndPaint(window, &paint);
        return 0;
    }
    case WM_DRAWITEM: {
        ++g_drawItems;
        const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        FillRect(item->hDC, &item->rcItem, static_cast<HBRUSH>(GetStockObject(DKGRAY_BRUSH)));
        WCHAR text[32];
        GetWindowTextW(item->hwndItem, text, 32);
        RECT r = item->rcItem;
        SetBkMode(item->hDC, TRANSPARENT);
        DrawTextW(item->hDC, text, -1, &r, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
        return TRUE;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void PlaceChildren(const std::vector<HWND>& children, int offset) {
    for (size_t i = 0; i < children.size(); ++i) {
        int column = static_cast<int>(i) % kGridColumns, row = static_cast<int>(i) / kGridColumns;
        SetWindowPos(children[i], nullptr, kTileGap + column * (kTileWidth + kTileGap),
                     kTileGap + row * (kTileHeight + kTileGap) - offset, kTileWidth, kTileHeight,
                     SWP_SHOWWINDOW | SWP_NOZORDER);
    }
}

void BM_ScrollManyChildren(benchmark::State& state) {
    headless::Install();
    WNDCLASSW wc{};
    wc.lpfnWndProc = ManyChildrenPanelProc;
    wc.lpszClassName = u"ManyChildrenPanel";
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    RegisterClassW(&wc);
    wc.lpfnWndProc = DefWindowProcW;
    wc.lpszClassName = u"ManyChildrenTop";
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    RegisterClassW(&wc);
    HWND top = CreateWindowExW(0, u"ManyChildrenTop", u"Many children", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0,
                               1020, 740, nullptr, nullptr, nullptr, nullptr);
    RECT client;
    GetClientRect(top, &client);
    HWND panel = CreateWindowExW(0, u"ManyChildrenPanel", u"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 100,
                                 client.right, client.bottom - 100, top, nullptr, nullptr, nullptr);
    std::vector<HWND> children;
    for (int i = 0; i < state.range(0); ++i) {
        std::u16string name = u"Pasta " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
        children.push_back(CreateWindowExW(0, u"BUTTON", name.c_str(), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, 0, 0,
                                           kTileWidth, kTileHeight, panel,
                                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), nullptr, nullptr));
    }
    PlaceChildren(children, 0);
    ShowWindow(top, SW_SHOWNORMAL);
    UpdateWindow(top);
    headless::PumpUntilIdle();
    int offset = 0;
    for (auto _ : state) {
        offset = offset == 0 ? kScrollStep : 0;
        PlaceChildren(children, offset);
        InvalidateRect(panel, nullptr, TRUE);
        headless::PumpUntilIdle();
    }
    state.SetComplexityN(state.range(0));
    state.counters["drawn"] = benchmark::Counter(g_drawItems, benchmark::Counter::kAvgIterations);
    g_drawItems = 0;
    DestroyWindow(top);
    headless::PumpUntilIdle();
}
BENCHMARK(BM_ScrollManyChildren)->Arg(37)->Arg(370)->Arg(3700)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
