// The grid scrolled on a screen that moves the window's pixels itself: after
// every step the screen shows what it shows when every moved pixel is
// presented, and what the window's image holds; a notch hands the screen only
// what came into view, not the grid.
#include "platform/backend/backend.h"
#include "tests/scenario/scenario_fixture.h"
#include "tests/support/screen_pixels.h"

namespace scenario {
namespace {

using ScreenMoveTest = ScenarioTest;

constexpr int kGridPixels = 1004 * 471;  // the default window's panel

std::vector<COLORREF> ScreenPixels() { return testsupport::ClientPixels(g_app.MainWindow); }

void Notch(int delta) { headless::Wheel(g_app.FolderPanel, 300, 200, delta); }

// Handled at once, not when the message loop gets to it (which presents it
// before anything else can happen).
void NotchNow(int delta) { SendMessageW(g_app.FolderPanel, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0); }

TEST_F(ScreenMoveTest, EveryStepShowsWhatPresentingEverythingShows) {
    using Steps = std::vector<headless::Step>;
    const struct {
        const char* name;
        Steps steps;
    } cases[] = {
        {"notches down, then up",
         {[] { Notch(-120); }, [] { Notch(-120); }, [] { Notch(-120); }, [] { Notch(120); }, [] { Notch(120); },
          [] { Notch(120); }}},
        {"to the end, past it, and back",
         {[] { Notch(-40 * 120); }, [] { Notch(-120); }, [] { Notch(120); }, [] { Notch(40 * 120); },
          [] { Notch(120); }}},
        {"two notches before one present",
         {[] {
              Notch(-120);
              Notch(-120);
          },
          [] {
              NotchNow(-120);
              NotchNow(120);
              NotchNow(-120);
          }}},
        {"a tile pressed as the grid scrolls",
         {[] {
              headless::MouseDown(g_app.Tiles[5], 40, 60);
              Notch(-120);
          },
          [] { headless::MouseUp(g_app.MainWindow, 500, 20); }, [] { Notch(120); }}},
        {"everything repainted as a notch comes",
         {[] {
              RedrawWindow(g_app.MainWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
              Notch(-120);
          },
          [] {
              RedrawWindow(g_app.MainWindow, nullptr, nullptr,
                           RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
              Notch(-120);
          }}},
        {"hidden right after a notch, then shown",
         {[] {
              NotchNow(-120);
              ShowWindow(g_app.MainWindow, SW_HIDE);
          },
          [] { ShowWindow(g_app.MainWindow, SW_SHOW); }, [] { Notch(-120); }}},
        {"minimised right after a notch, then restored",
         {[] {
              NotchNow(-120);
              ShowWindow(g_app.MainWindow, SW_MINIMIZE);
          },
          [] { ShowWindow(g_app.MainWindow, SW_RESTORE); }, [] { Notch(-120); }}},
        {"a notch right after the window grew",
         {[] { Notch(-120); },
          [] {
              headless::ResizeClient(g_app.MainWindow, 1100, 760);
              Notch(-120);
          },
          [] { Notch(120); }}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What the screen shows after each step; nothing while the window
        // is hidden or minimised, when the user sees none of it.
        std::vector<std::vector<COLORREF>> screens[2];
        long long moved[2] = {};
        for (bool refuse : {false, true}) {
            StartAfresh();
            headless::RefuseScreenMoves(refuse);
            Steps steps;
            for (size_t i = 0; i <= c.steps.size(); ++i) {
                steps.push_back([&, i] {
                    if (i > 0) {
                        // The screen as the step left it, and as it is once
                        // the whole image is presented again.
                        screens[refuse].emplace_back();
                        if (IsWindowVisible(g_app.MainWindow) && !IsIconic(g_app.MainWindow)) {
                            screens[refuse].back() = ScreenPixels();
                            platform::input::Exposed(g_app.MainWindow);
                            headless::PumpUntilIdle();
                            EXPECT_EQ(testsupport::DifferingPixels(screens[refuse].back(), ScreenPixels()), 0)
                                << "after step " << i << (refuse ? ", moves refused" : ", moves allowed");
                        }
                    }
                    if (i < c.steps.size()) c.steps[i]();
                });
            }
            Run(steps);
            moved[refuse] = headless::MovedPixels();
        }
        EXPECT_GT(moved[false], 0);
        EXPECT_EQ(moved[true], 0);
        ASSERT_EQ(screens[false].size(), c.steps.size());
        ASSERT_EQ(screens[true].size(), c.steps.size());
        for (size_t i = 0; i < c.steps.size(); ++i)
            EXPECT_EQ(testsupport::DifferingPixels(screens[false][i], screens[true][i]), 0) << "after step " << i + 1;
    }
}

TEST_F(ScreenMoveTest, ANotchHandsTheScreenOnlyWhatCameIntoView) {
    long long presented[2] = {};
    for (bool refuse : {false, true}) {
        StartAfresh();
        headless::RefuseScreenMoves(refuse);
        long long before = 0;
        Run({[&] {
                 before = headless::PresentedPixels();
                 Notch(-120);
             },
             [&] { presented[refuse] = headless::PresentedPixels() - before; }});
    }
    // Without moves nearly the whole grid goes; with them the strip that came
    // into view (a sixth of the grid's height) and the scroll bar.
    EXPECT_GE(presented[true], kGridPixels * 3 / 4);
    EXPECT_LT(presented[false], kGridPixels / 6);
    std::printf("one notch presents %lld pixels with moves, %lld without\n", presented[false], presented[true]);
}

}  // namespace
}  // namespace scenario
