// When the face list is written during a run: never while a frame is painted
// or presented, once when the program first waits for input with its window on
// screen, and once more at exit if anything changed since, from what was drawn
// even though the fonts are deleted by then. Its own process: the warm-up runs
// once, before any other font call, with a private cache folder.
#include <stdlib.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/gdi/font_warm_up.h"
#include "platform/gdi/remembered_faces.h"
#include "platform/win32.h"
#include "tests/support/temp_directory.h"

namespace {

// Made before main: the warm-up must find this folder.
const testsupport::TempDirectory g_cacheFolder("zumbalo-faces-saving");
const std::string g_cache = g_cacheFolder.path().string();
const bool kCacheReady = !g_cache.empty() && setenv("XDG_CACHE_HOME", g_cache.c_str(), 1) == 0;

std::string ListPath() { return g_cache + "/zumbalo/faces"; }

std::vector<platform::gdi::RememberedFace> ReadList() {
    std::ifstream in(ListPath(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return platform::gdi::ParseRememberedFaces(text.str());
}

// The list is written through a new file renamed over the old one, so each
// write gives it another inode; 0 while there is none.
ino_t ListInode() {
    struct stat info{};
    return stat(ListPath().c_str(), &info) == 0 ? info.st_ino : 0;
}

// A window like the program's: its fonts made when it is created and deleted
// when it is destroyed, a title and a line of text in them, and a square whose
// colour shows which frame the screen has.
struct Drawing {
    std::u16string title = u"Zumbalo";
    std::u16string line = u"Forró";
    COLORREF frame = RGB(200, 0, 0);
} g_drawing;

HFONT g_titleFont = nullptr;
HFONT g_lineFont = nullptr;

LRESULT CALLBACK ListWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    switch (msg) {
    case WM_CREATE:
        g_titleFont = CreateFontW(30, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
        g_lineFont = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, 0, 0, u"Segoe UI");
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH brush = CreateSolidBrush(g_drawing.frame);
        RECT square{0, 0, 8, 8};
        FillRect(dc, &square, brush);
        DeleteObject(brush);
        HGDIOBJ old = SelectObject(dc, g_titleFont);
        TextOutW(dc, 10, 10, g_drawing.title.c_str(), int(g_drawing.title.size()));
        SelectObject(dc, g_lineFont);
        TextOutW(dc, 10, 50, g_drawing.line.c_str(), int(g_drawing.line.size()));
        SelectObject(dc, old);
        EndPaint(hwnd, &ps);
        return 0;
    }
    case WM_DESTROY:
        DeleteObject(g_titleFont);
        DeleteObject(g_lineFont);
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

HWND MakeListWindow() {
    static bool registered = [] {
        WNDCLASSW wc{};
        wc.lpfnWndProc = ListWindowProc;
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = u"FacesSavingTest";
        return RegisterClassW(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    // Hidden at first, as a program's main window is until it shows it.
    return CreateWindowExW(0, u"FacesSavingTest", u"Faces", WS_OVERLAPPEDWINDOW, 100, 100, 400, 200, nullptr,
                           nullptr, nullptr, nullptr);
}

void RunLoop() {
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) DispatchMessageW(&msg);
}

std::string DrawnBy(const std::vector<platform::gdi::RememberedFace>& list, int height) {
    for (const auto& r : list)
        if (r.request.height == height && r.request.face == u"Segoe UI") return r.drawn;
    return "(no such face)";
}

}  // namespace

TEST(FacesSaving, WrittenWhenFirstWaitingOnScreenAndAtExitNeverWhilePresenting) {
    ASSERT_TRUE(kCacheReady);
    ASSERT_EQ(platform::gdi::RememberedFacesPath(), ListPath());
    // The previous start drew the title; the line's face is new to this one.
    std::filesystem::create_directories(g_cache + "/zumbalo");
    std::ofstream(ListPath(), std::ios::binary) << "faces 3\n30 700 0 0 0 Segoe UI\n+Zumbalo\n";
    platform::gdi::StartFontWarmUp();
    platform::gdi::FinishFontWarmUp();
    const ino_t seeded = ListInode();
    ASSERT_NE(seeded, 0u);

    headless::Install();
    HWND top = MakeListWindow();
    ASSERT_NE(top, nullptr);
    ino_t firstWritten = 0;
    headless::SetScript({
        [&] {
            EXPECT_EQ(ListInode(), seeded) << "waiting with no window on screen writes nothing";
            ShowWindow(top, SW_SHOW);
            headless::PumpUntilIdle();
            ASSERT_EQ(headless::Pixel(top, 2, 2), RGB(200, 0, 0)) << "the first frame is on screen";
            EXPECT_EQ(ListInode(), seeded) << "presenting a frame with new characters writes nothing";
        },
        [&] {
            firstWritten = ListInode();
            EXPECT_NE(firstWritten, seeded) << "written when the program first waited with the frame on screen";
            auto list = ReadList();
            ASSERT_EQ(list.size(), 2u);
            EXPECT_EQ(DrawnBy(list, 30), "Zumbalo");
            EXPECT_EQ(DrawnBy(list, -12), "Foró");
            // A later frame draws characters no face had drawn.
            g_drawing.line = u"Axé";
            g_drawing.frame = RGB(0, 0, 200);
            InvalidateRect(top, nullptr, TRUE);
        },
        [&] {
            EXPECT_EQ(headless::Pixel(top, 2, 2), RGB(0, 0, 200)) << "the later frame is on screen";
            EXPECT_EQ(ListInode(), firstWritten) << "neither presenting it nor waiting after it writes";
            headless::Close(top);
        },
    });
    RunLoop();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    EXPECT_EQ(ListInode(), firstWritten) << "destroying the window writes nothing";

    // The exit path, with the window and its fonts gone.
    platform::gdi::SaveRememberedFaces();
    EXPECT_NE(ListInode(), firstWritten) << "what changed is written at exit";
    auto list = ReadList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].request.height, 30) << "in the order the faces were first asked for";
    EXPECT_EQ(DrawnBy(list, 30), "Zumbalo");
    EXPECT_EQ(DrawnBy(list, -12), "ForóAxé") << "everything drawn, though the fonts are deleted";

    const ino_t atExit = ListInode();
    platform::gdi::SaveRememberedFaces();
    EXPECT_EQ(ListInode(), atExit) << "nothing changed: nothing written";
}

TEST(FacesSaving, NothingNewNothingWritten) {
    // A start that draws only what the one before drew: neither its first
    // wait on screen nor its exit writes. (After the test above, in the same
    // process, the run before is that test's.)
    ASSERT_TRUE(kCacheReady);
    std::filesystem::create_directories(g_cache + "/zumbalo");
    std::ofstream(ListPath(), std::ios::binary)
        << "faces 3\n30 700 0 0 0 Segoe UI\n+Zumbalo\n-12 400 0 0 0 Segoe UI\n+Foró\n";
    platform::gdi::StartFontWarmUp();
    platform::gdi::FinishFontWarmUp();
    const ino_t seeded = ListInode();
    ASSERT_NE(seeded, 0u);
    g_drawing = Drawing{};

    headless::Install();
    HWND top = MakeListWindow();
    ASSERT_NE(top, nullptr);
    headless::SetScript({
        [&] { ShowWindow(top, SW_SHOW); },
        [&] {
            EXPECT_EQ(headless::Pixel(top, 2, 2), RGB(200, 0, 0)) << "the frame is on screen";
            EXPECT_EQ(ListInode(), seeded) << "the first wait on screen wrote nothing";
            headless::Close(top);
        },
    });
    RunLoop();
    EXPECT_EQ(headless::StepsLeft(), 0u);
    platform::gdi::SaveRememberedFaces();
    EXPECT_EQ(ListInode(), seeded) << "the exit wrote nothing";
}
