// The headless screen's backend: a virtual screen in memory that knows of each
// top-level window only what the window manager told it through Create, Sync
// and Present (backend.h), as a real screen would. It keeps the windows in
// z-order with their title, place, show state and a copy of the pixels they
// presented, the virtual clock and the scenario script. Screenshots, window
// lookup and pixels are built from this record, so a change the window
// manager forgot to tell the screen shows up here too.
//
// headless.h is the face tests use; the driver behind it (headless_driver.cpp,
// headless_input.cpp) sits above the window manager.
#pragma once

#include <cairo.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace headless {

// One step of a scenario script (headless.h's Step).
using ScriptStep = std::function<void()>;

// One top-level window as the screen knows it. Rectangles are in screen
// coordinates, as in platform::TopLevelState.
struct ScreenWindow {
    HWND hwnd = nullptr;
    std::u16string title;
    RECT windowRect{};
    RECT clientRect{};
    DWORD style = 0;
    DWORD exStyle = 0;
    bool visible = false;
    int showState = 0;  // 0 normal, 1 minimised, 2 maximised
    bool enabled = true;
    HWND owner = nullptr;
    SIZE minTrackSize{};
    SIZE maxTrackSize{};
    HICON icon = nullptr;
    // What the window presented: an ARGB32 image the size of its client area,
    // owned by the screen.
    cairo_surface_t* pixels = nullptr;
    int presents = 0;
};

class HeadlessBackend : public platform::Backend {
public:
    HeadlessBackend(int width, int height);
    ~HeadlessBackend() override;

    void Create(const platform::TopLevelState& window) override;
    void Destroy(HWND window) override;
    void Sync(const platform::TopLevelState& window, unsigned flags) override;
    void Present(const platform::TopLevelState& window, const RECT& dirty) override;
    // Moves the screen's own pixels of the window, unless moves are refused.
    bool MovePresented(const platform::TopLevelState& window, const platform::Region* to, POINT shift) override;
    bool MovesPresented(const platform::TopLevelState&) override { return !refuseMoves_; }
    void WaitForInput(int timeoutMs) override;
    DWORD Now() override { return clock_; }
    SIZE ScreenSize() override { return size_; }
    void Beep() override { ++beeps_; }

    // The screen's own record of a window; nullptr for one it does not show.
    const ScreenWindow* Find(HWND window) const;
    // The topmost window with that title, visible or not.
    const ScreenWindow* FindByTitle(const std::u16string& title) const;
    // Windows the screen knows, topmost first.
    std::vector<HWND> ZOrder() const;

    // The user changed a window through its frame. The screen applies the
    // change to its own record first, as a real screen has already resized or
    // moved its window when it tells the window manager; the window manager
    // syncs back only what it does not accept (a size below the minimum).
    // Both return false when the screen does not take the change (no such
    // window, or it is minimised).
    bool UserResizedClient(HWND window, int width, int height);
    bool UserMoved(HWND window, int outerX, int outerY);

    // The presented pixel at client coordinates of a top-level window, or
    // CLR_INVALID outside it.
    COLORREF PixelAt(HWND window, int x, int y) const;
    // PNG files: a part of the client image (client coordinates), the window
    // with its frame, the whole screen.
    bool SaveClientArea(HWND window, const RECT& area, const std::string& path) const;
    bool SaveFramed(HWND window, const std::string& path) const;
    bool SaveScreen(const std::string& path) const;

    void Advance(int ms) { clock_ += DWORD(ms); }
    void SetScript(std::vector<ScriptStep> steps);
    bool Exhausted() const { return exhausted_; }
    size_t StepsLeft() const { return script_.size(); }
    int Beeps() const { return beeps_; }
    int Presents() const { return presents_; }
    // Pixels handed over by Present (each call's rectangle within the
    // window), and pixels moved on the screen instead.
    long long PresentedPixels() const { return presentedPixels_; }
    long long MovedPixels() const { return movedPixels_; }
    // Refusing makes the window manager present moved pixels, as on a screen
    // that keeps none of its own.
    void RefuseMoves(bool refuse) { refuseMoves_ = refuse; }

private:
    ScreenWindow* FindMutable(HWND window);
    void Raise(HWND window);

    SIZE size_;
    DWORD clock_ = 100000;  // a fixed start, far from zero so that differences never wrap
    std::deque<ScriptStep> script_;
    bool exhausted_ = false;
    std::vector<std::unique_ptr<ScreenWindow>> windows_;  // topmost first
    int beeps_ = 0;
    int presents_ = 0;
    long long presentedPixels_ = 0;
    long long movedPixels_ = 0;
    bool refuseMoves_ = false;
};

std::unique_ptr<platform::Backend> MakeHeadlessBackend(int width, int height);
// The installed headless screen, or nullptr when no backend or another one is
// installed.
HeadlessBackend* Screen();

// Draws the Windows 10 style frame of a top-level window (caption band, title,
// caption buttons, one-pixel border) around its client image at (x, y) of a
// Cairo context; the invisible resize borders are left out.
void DrawFramedWindow(cairo_t* cr, const ScreenWindow& window, int x, int y);
// The visible rectangle of a framed window (screen coordinates).
RECT VisibleFrameRect(const ScreenWindow& window);

}  // namespace headless
