// The headless screen's backend object: the virtual screen's windows in
// z-order, the virtual clock and the scenario script. headless.h is its face for tests; the window manager makes one
// when no backend has been installed.
#pragma once

#include <cairo.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless.h"

namespace headless {

class HeadlessBackend : public platform::Backend {
public:
    HeadlessBackend(int width, int height);

    void Create(const platform::TopLevelState& window) override;
    void Destroy(HWND window) override;
    void Sync(const platform::TopLevelState& window, unsigned flags) override;
    void Present(const platform::TopLevelState& window, const RECT& dirty) override;
    void WaitForInput(int timeoutMs) override;
    DWORD Now() override { return clock_; }
    SIZE ScreenSize() override { return size_; }
    void Beep() override { ++beeps_; }

    void Advance(int ms) { clock_ += DWORD(ms); }
    void SetScript(std::vector<Step> steps);
    bool Exhausted() const { return exhausted_; }
    size_t StepsLeft() const { return script_.size(); }
    // Windows the screen knows, topmost first.
    const std::vector<HWND>& ZOrder() const { return zOrder_; }
    int Beeps() const { return beeps_; }
    int Presents() const { return presents_; }

private:
    void Raise(HWND window);

    SIZE size_;
    DWORD clock_ = 100000;  // a fixed start, far from zero so that differences never wrap
    std::deque<Step> script_;
    bool exhausted_ = false;
    std::vector<HWND> zOrder_;
    int beeps_ = 0;
    int presents_ = 0;
};

std::unique_ptr<platform::Backend> MakeHeadlessBackend(int width, int height);
// The installed headless screen, or nullptr when another backend is active.
HeadlessBackend* Screen();

// Draws the Windows 10 style frame of a top-level window (caption band, title,
// caption buttons, one-pixel border) around its client image at (x, y) of a
// Cairo context; the invisible resize borders are left out.
void DrawFramedWindow(cairo_t* cr, HWND top, int x, int y);
// The visible rectangle of a framed window (screen coordinates).
RECT VisibleFrameRect(HWND top);

}  // namespace headless
