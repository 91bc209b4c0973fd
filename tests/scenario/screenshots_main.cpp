// Renders the main window on the headless screen in its typical states and
// writes one PNG per state, so anyone can look at the program without a
// display. Each state is a fresh run of the real program with a fresh AppState
// and a private settings file (in a temporary directory, never beside the
// build's own executable).
//
// Usage: zumbalo_screenshots <output directory>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "platform/backend/headless/headless.h"
#include "platform/kernel/module_path.h"
#include "tests/scenario/scenario_fixture.h"

namespace {

// A table of shots drives one loop: main points the program at a temporary directory, then passes
// each Shot to Render, which queues the shot's actions followed by a save and a close, and runs
// the application on that script. The step builders return closures that read g_app only when the
// script plays, because the table is built before any window exists. All shots share one directory
// and one global state, so Render has to reset both before each run.
struct Shot {
    const char* file;
    std::string settings;  // content of the settings file, empty for none
    std::vector<headless::Step> actions;
};

headless::Step ResizeTo(int width, int height) {
    return [=] { headless::ResizeClient(g_app.MainWindow, width, height); };
}

headless::Step Search(const char* text) {
    return [=] {
        RECT box{};
        GetClientRect(g_app.SearchBox, &box);
        headless::Click(g_app.SearchBox, box.right / 2, box.bottom / 2);
        headless::TypeText(text);
    };
}

// Wheel deltas come in units of 120 per notch, negative for down: 5 notches send -600. At 60
// pixels a notch, 40 notches ask for 2400, far past the end of the grid, so that shot rests at the
// bottom.
headless::Step WheelDown(int notches) {
    return [=] { headless::Wheel(g_app.FolderPanel, 20, 20, -120 * notches); };
}

// The button is never released, so the save step that follows catches the tile while it is held.
headless::Step PressTile(int index) {
    return [=] { headless::MouseDown(g_app.Tiles[index], 60, 60); };
}

std::vector<Shot> Shots() {
    return {
        {"default.png", "", {}},
        {"wide-718.png", "", {ResizeTo(718, 701)}},
        {"narrow-717.png", "", {ResizeTo(717, 701)}},
        {"minimum-size.png", "", {[] { headless::ResizeOuter(g_app.MainWindow, 660, 520); }}},
        {"filtered-forro.png", "", {Search("forro")}},
        {"filtered-nothing.png", "", {Search("zzz")}},
        {"scrolled.png", "", {WheelDown(5)}},
        {"scrolled-bottom.png", "", {WheelDown(40)}},
        {"narrow-scrolled-filtered.png", "", {ResizeTo(717, 600), Search("a"), WheelDown(3)}},
        {"service-spotify.png", "0 0\n", {}},
        {"service-deezer.png", "1 0\n", {}},
        {"service-youtube-music.png", "2 0\n", {}},
        {"open-mode-browser.png", "0 2\n", {}},
        {"tile-pressed.png", "0 2\n", {PressTile(5)}},
    };
}

bool Render(const Shot& shot, const std::filesystem::path& output, const std::filesystem::path& home) {
    // The previous shot may have left its file here, and a shot without settings must start with
    // none. Removing a file that does not exist is not an error.
    std::filesystem::remove(home / "quirembo.cfg");
    if (!shot.settings.empty()) {
        FILE* file = fopen((home / "quirembo.cfg").c_str(), "wb");
        if (file == nullptr) {
            return false;
        }
        fputs(shot.settings.c_str(), file);
        fclose(file);
    }

    g_app = AppState{};
    headless::Install();
    bool saved = false;
    std::vector<headless::Step> steps = shot.actions;
    std::string path = (output / shot.file).string();
    // This captures locals by reference, which works because the script plays inside
    // RunApplication, before Render returns. It must come after the shot's actions and before the
    // close.
    steps.push_back([&] { saved = headless::SaveWindowPng(g_app.MainWindow, path, true); });
    steps.push_back([] { headless::Close(g_app.MainWindow); });
    headless::SetScript(std::move(steps));

    WCHAR commandLine[] = u"";
    int code = RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine, SW_SHOWNORMAL);
    // An exit code of 0 does not prove that a picture was written; saved stays false if the run
    // ends before the save step.
    bool ok = code == 0 && saved && !headless::ScriptExhausted();
    printf("%s %s\n", ok ? "wrote" : "FAILED", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
        return 2;
    }
    std::filesystem::path output = argv[1];
    std::filesystem::create_directories(output);

    testsupport::TempDirectory directory("zumbalo-screenshots");
    if (directory.path().empty()) {
        perror("mkdtemp");
        return 1;
    }
    const std::filesystem::path& home = directory.path();
    // The settings file is looked up next to the module path, so this must be set before the first
    // Render.
    platform::kernel::SetModuleFileNameForTesting(scenario::Widen((home / "zumbalo").string()));

    // A failed shot does not stop the others; it only turns the exit code into 1.
    int failures = 0;
    for (const Shot& shot : Shots()) {
        failures += Render(shot, output, home) ? 0 : 1;
    }
    return failures == 0 ? 0 : 1;
}
