// The scenario fixture: a private executable directory per test, a fresh
// AppState and headless screen, and the helpers the steps use to look at
// windows and pixels.
#include "tests/scenario/scenario_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/kernel/module_path.h"

namespace scenario {

void ScenarioTest::SetUp() {
    home_ = std::make_unique<testsupport::TempDirectory>("zumbalo-scenario");
    // Stops the set-up here, before any path is built from an empty directory name.
    ASSERT_FALSE(home_->path().empty());
    directory_ = home_->path().string();
    // Only the directory part matters to the tests: it is where SettingsPath puts the file they
    // read and write.
    platform::kernel::SetModuleFileNameForTesting(Widen(directory_ + "/zumbalo"));
    // g_app is global to the process, so whatever an earlier run left in it has to be wiped before
    // the next one starts.
    g_app = AppState{};
    headless::Install();
}

void ScenarioTest::TearDown() {
    headless::Install();  // destroys whatever the test left behind
    platform::kernel::SetModuleFileNameForTesting(u"");
    home_.reset();
}

// Ends one set-up and begins another, so the framework's own SetUp and TearDown still pair up
// around the test. Settings written earlier are out of reach afterwards.
void ScenarioTest::StartAfresh() {
    TearDown();
    SetUp();
}

std::string ScenarioTest::SettingsPath() const {
    return directory_ + "/quirembo.cfg";
}

void ScenarioTest::WriteSettings(const std::string& bytes) const {
    // Binary mode keeps "\n" and "\r\n" apart on every platform, which the tests rely on to tell
    // their own file from one the program saved.
    std::ofstream file(SettingsPath(), std::ios::binary);
    file << bytes;
}

std::optional<std::string> ScenarioTest::ReadSettings() const {
    std::ifstream file(SettingsPath(), std::ios::binary);
    if (!file) {
        // Keeps a missing file distinct from an empty one, which gives an empty string.
        return std::nullopt;
    }
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Blocks until the program has ended, so steps may capture the caller's locals by reference.
void ScenarioTest::Run(std::vector<headless::Step> steps) {
    steps.push_back([] { headless::Close(g_app.MainWindow); });
    headless::SetScript(std::move(steps));
    WCHAR commandLine[] = u"";
    int code = RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(headless::ScriptExhausted()) << "the program waited with no step left";
    // Steps left over mean that the program ended early and some checks never ran.
    EXPECT_EQ(headless::StepsLeft(), 0u);
}

RECT RectIn(HWND window, HWND reference) {
    RECT r{};
    GetWindowRect(window, &r);
    // Both corners are converted from screen to client coordinates. With the reference's client
    // origin at (100, 50), a corner at (124, 68) becomes (24, 18).
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ScreenToClient(reference, &corners[0]);
    ScreenToClient(reference, &corners[1]);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

std::vector<int> ShownTiles() {
    std::vector<int> shown;
    for (int i = 0; i < FOLDER_COUNT; ++i) {
        // IsWindowVisible is also false when a parent is hidden, so the list is empty while the
        // main window is not shown.
        if (IsWindowVisible(g_app.Tiles[i])) {
            shown.push_back(i);
        }
    }
    return shown;
}

std::u16string WindowText(HWND window) {
    WCHAR text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

void ClickCentre(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    headless::Click(window, client.right / 2, client.bottom / 2);
}

bool Near(COLORREF actual, COLORREF expected, int tolerance) {
    // Every channel must be within the tolerance by itself; the differences are not summed.
    // Against a red of 23 with tolerance 8, 31 passes and 32 does not.
    return std::abs(int(GetRValue(actual)) - int(GetRValue(expected))) <= tolerance &&
           std::abs(int(GetGValue(actual)) - int(GetGValue(expected))) <= tolerance &&
           std::abs(int(GetBValue(actual)) - int(GetBValue(expected))) <= tolerance;
}

// Reads one channel and marks a pixel when it has gone more than half the way from background to
// white. For RGB(23, 19, 34) the distances to white are 232, 236 and 221, so green is used with
// base 19 and span 236, and a pixel counts from 138 upwards.
std::vector<bool> TextMask(HWND window, const RECT& area, COLORREF background) {
    // The channel with the widest way to white tells coverage most precisely.
    int channel = 0, span = 0;
    for (int c = 0; c < 3; ++c) {
        int room = 255 - int((background >> (8 * c)) & 0xFF);
        if (room > span) {
            channel = c;
            span = room;
        }
    }
    int base = int((background >> (8 * channel)) & 0xFF);
    std::vector<bool> mask;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            int value = int((headless::Pixel(window, x, y) >> (8 * channel)) & 0xFF);
            // On a white background span is 0 and white text can't be told apart, so the mask is
            // all false.
            mask.push_back(span > 0 && 2 * (value - base) > span);
        }
    }
    return mask;
}

int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
    if (a.size() != b.size()) {
        // Masks of different sizes count as wholly different, which also keeps the loop below
        // within both.
        return int(std::max(a.size(), b.size()));
    }
    int count = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        count += a[i] != b[i] ? 1 : 0;
    }
    return count;
}

int CountTrue(const std::vector<bool>& mask) {
    int count = 0;
    for (bool b : mask) {
        count += b ? 1 : 0;
    }
    return count;
}

std::string Describe(COLORREF colour) {
    // The longest result, "RGB(255, 255, 255)", takes 18 characters and the terminator.
    char text[32];
    snprintf(text, sizeof text, "RGB(%d, %d, %d)", GetRValue(colour), GetGValue(colour), GetBValue(colour));
    return text;
}

}  // namespace scenario
