// Wine on a private desktop, for running the Windows build: an Xvfb server
// with openbox, a fresh Wine prefix in a temporary folder owned by the test
// (never the home folder), its own wineserver, and the registry values that
// make Wine's frames, scroll bars, colours and fonts those of Windows 10. The
// shell's browser is a script that records every link it is given.
//
// Everything it starts ends with it, by process id: the program, the
// wineserver of its prefix (which takes the prefix's other processes with
// it), openbox and Xvfb. Every wait is bounded.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

#include "x_session.h"

namespace winetest {

class WineDesktop {
public:
    static bool WineInstalled();
    // What this machine lacks to run a Wine desktop (Xvfb, openbox or Wine),
    // said as a reason to skip; empty when it has it all.
    static std::string MissingTool();
    WineDesktop() = default;
    WineDesktop(const WineDesktop&) = delete;
    WineDesktop& operator=(const WineDesktop&) = delete;
    ~WineDesktop();

    // Sets everything up; false with the reason in `error`.
    bool Start(std::string& error);

    xsession::VirtualDisplay& Display() { return display_; }
    // The variables every Wine process of this desktop runs with.
    std::vector<std::string> Environment() const;
    // Where the program is copied to, and so where its settings file lies.
    const std::filesystem::path& AppFolder() const { return app_; }

    // Imports more registry values (the text of a .reg file).
    bool ImportRegistry(const std::string& values, std::string& error);

    // Copies the executable into the app folder and starts it under Wine.
    bool StartProgram(const std::string& exe, xsession::Child& program);
    // The links the shell handed to the browser so far, one per line.
    std::vector<std::string> BrowserLinks() const;

private:
    // The wineserver of the prefix, started and waited for; ended with every
    // process of the prefix.
    bool StartServer(std::string& error);
    void StopServer();
    bool WriteBrowser(std::string& error);
    // The calibration of windows10.reg, with the recording browser's path.
    bool Calibration(std::string& registry, std::string& error);

    std::unique_ptr<testsupport::TempDirectory> directory_;  // root_, removed last
    std::filesystem::path root_, prefix_, app_, browserLog_;
    xsession::VirtualDisplay display_;
    xsession::WindowManager windowManager_;
    xsession::Child wineserver_;
};

// Where a window's top-left corner is on the screen.
bool ScreenPosition(const xsession::VirtualDisplay& display, Window window, int& x, int& y);

// The time Wine gets to set up a prefix or start a program: longer than for
// our own program, and only ever spent when something is broken.
constexpr int kWinePatienceMs = 60000;

}  // namespace winetest
