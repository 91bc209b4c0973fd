// A private X display for tests: an Xvfb server on a free display number,
// programs started on it with a bounded life, and the few looks into the
// server a test needs (find a window by title, its size, its pixels, its icon,
// a close request as a window manager sends it, the properties a window
// manager reads), and a desktop window manager for the tests that need one.
//
// Everything here ends what it started: the destructors kill the processes
// that are still running, and every wait has a time limit, so a test that
// fails half-way leaves nothing behind and cannot hang.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/temp_directory.h"

namespace xsession {

// A child process, optionally with its standard output read line by line.
class Child {
public:
    Child() = default;
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child();

    // Starts argv[0] (a path) with the environment changes given as
    // "NAME=value" ("NAME=" alone removes the variable). With readOutput the
    // standard output is read as lines, with readErrors the standard error too.
    bool Start(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
               bool readOutput, bool readErrors = false);
    // Waits until a line equal to `line` has been printed; false after timeoutMs.
    bool WaitForLine(const std::string& line, int timeoutMs);
    // Waits until at least `count` lines have been printed; false after timeoutMs
    // or when the output ended first.
    bool WaitForLines(size_t count, int timeoutMs);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The exit code, or -1 when the process had not ended within timeoutMs
    // (it is then killed) or ended by a signal.
    int WaitForExit(int timeoutMs);
    void Kill();
    bool Running() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }

private:
    void ReadAvailable(int timeoutMs);
    pid_t pid_ = -1;
    int output_ = -1;
    std::string partial_;
    std::vector<std::string> lines_;
};

// HOME and the XDG folders, all set to `home` ("NAME=value" each): a program
// started with them keeps its settings, caches and desktop files there, and
// finds no real browser to open.
std::vector<std::string> HomeEnvironment(const std::string& home);

// Runs a command to its end; its exit code, or -1 when it was killed at the limit.
int Run(const std::vector<std::string>& argv, const std::vector<std::string>& environment, int timeoutMs);

// Asks condition again every 20 ms until it holds; false after timeoutMs.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

class VirtualDisplay {
public:
    static bool XvfbInstalled();
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

    // Starts Xvfb with a screen of the given size and connects to it.
    bool Start(int width, int height);
    const std::string& Name() const { return name_; }  // ":N"
    Display* X() const { return display_; }
    std::string Environment() const { return "DISPLAY=" + name_; }

    // The first shown top-level window whose title is `title`, other than
    // `except`; 0 after timeoutMs. Windows a window manager has put into its
    // frames are found too.
    Window FindWindow(const std::string& title, int timeoutMs, Window except = 0) const;
    bool Size(Window window, int& width, int& height) const;
    // The pixel at window coordinates as 0xRRGGBB.
    unsigned long Pixel(Window window, int x, int y) const;
    // Waits until the pixel has the colour; false after timeoutMs.
    bool WaitForPixel(Window window, int x, int y, unsigned long rgb, int timeoutMs) const;
    // True once the X input focus is `window` or lies inside it, so that typed
    // keys reach it; false after timeoutMs. A click on a window that is not yet
    // active gives it the focus only after the program and the window manager
    // have both answered, which a busy machine can delay past the next keys.
    bool WaitForInputFocus(Window window, int timeoutMs) const;
    bool SavePng(Window window, const std::string& path) const;
    // The width and height of the window's _NET_WM_ICON, 0 when it has none.
    bool IconSize(Window window, int& width, int& height) const;
    // The window it is declared transient for (its owner), or 0.
    Window TransientFor(Window window) const;
    // Whether the window asks the desktop for one fixed size (min = max).
    bool HasFixedSize(Window window) const;
    // The smallest size the window lets the desktop give it.
    bool MinimumSize(Window window, int& width, int& height) const;
    // The largest, false when the window sets none.
    bool MaximumSize(Window window, int& width, int& height) const;
    // What the close box of a desktop's window manager does: WM_DELETE_WINDOW.
    void RequestClose(Window window) const;
    // The names of the atoms in a window's ATOM-list property
    // ("_NET_WM_WINDOW_TYPE"), empty when it has none.
    std::vector<std::string> AtomNames(Window window, const std::string& property) const;
    // The items of a window's format-32 property ("_MOTIF_WM_HINTS").
    std::vector<unsigned long> Cardinals(Window window, const std::string& property) const;
    // The window the desktop's window manager says is active, or 0.
    Window ActiveWindow() const;
    // Asks the window manager to activate a window, as a pager or task bar does.
    void RequestActivation(Window window) const;
    // Runs xdotool (the user's mouse and keyboard) against this display; its
    // exit code, or -1 when it was killed at the limit.
    int Xdotool(std::vector<std::string> arguments) const;

private:
    Window FindIn(Window parent, const std::string& title, Window except, int depth) const;
    Child server_;
    std::string name_;
    Display* display_ = nullptr;
};

// A desktop window manager (openbox) on a display, for as long as it lives.
class WindowManager {
public:
    static bool OpenboxInstalled();
    // Starts openbox with its own empty home directory, so no user's settings
    // apply, and waits until it manages the screen. With clicksFocus false a
    // click inside a window neither raises nor focuses it, as on desktops
    // where the focus follows the pointer.
    bool Start(const VirtualDisplay& display, bool clicksFocus = true);
    ~WindowManager();

private:
    Child openbox_;
    std::unique_ptr<testsupport::TempDirectory> home_;
};

// The time to wait for anything on the display: generous, because a loaded
// CI machine can be slow, and only ever spent when something is broken.
constexpr int kPatienceMs = 20000;

}  // namespace xsession
