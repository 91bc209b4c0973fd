// Shared fixture of the scenario tests: the real program, run by RunApplication
// on the headless screen, with a settings file of its own.
//
// Each test gets a fresh temporary directory that the program takes for its
// executable's directory, so its settings file is private and tests can run in
// parallel. A test hands Run a script of steps; whenever the program waits for
// input the next step runs, and Run adds a last step that closes the main window.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/backend/headless/headless.h"
#include "tests/support/temp_directory.h"
#include "tests/support/wide.h"

namespace scenario {

class ScenarioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new private directory, AppState and screen, for tables of whole runs.
    void StartAfresh();

    // The settings file beside the program's executable.
    std::string SettingsPath() const;
    void WriteSettings(const std::string& bytes) const;
    // The file's bytes, or nothing when it does not exist.
    std::optional<std::string> ReadSettings() const;

    // Runs the program through steps and a closing step; expects exit code 0
    // and a script that was not used up before the window closed.
    void Run(std::vector<headless::Step> steps);

private:
    std::unique_ptr<testsupport::TempDirectory> home_;  // the executable's directory
    std::string directory_;
};

// A window's rectangle in the client coordinates of another (usually its parent).
RECT RectIn(HWND window, HWND reference);
// Catalogue indices of the tiles that are shown, in catalogue order.
std::vector<int> ShownTiles();
std::u16string WindowText(HWND window);
// Clicks the middle of a child window.
void ClickCentre(HWND window);

// Colours within a small distance per channel (anti-aliased edges, blending).
bool Near(COLORREF actual, COLORREF expected, int tolerance = 8);
// The pixels of a window's client rectangle that white text drawn over a plain
// background covers more than half, row by row. Coverage is read back from the
// blend, so equal texts give equal masks over different backgrounds.
std::vector<bool> TextMask(HWND window, const RECT& area, COLORREF background);
// How many positions two masks of one size disagree on.
int Differences(const std::vector<bool>& a, const std::vector<bool>& b);
int CountTrue(const std::vector<bool>& mask);

std::string Describe(COLORREF colour);

// UTF-8 as wide text, for paths and texts the tests hand to the program.
using testsupport::Widen;

}  // namespace scenario
