// The headless backend: what the window manager tells a screen, kept in
// memory, and the scenario script run whenever the program waits for input.
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>

namespace headless {

HeadlessBackend::HeadlessBackend(int width, int height) : size_{width, height} {}

void HeadlessBackend::Create(const platform::TopLevelState& window) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window.hwnd), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), window.hwnd);
}

void HeadlessBackend::Destroy(HWND window) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
}

void HeadlessBackend::Raise(HWND window) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), window), zOrder_.end());
    zOrder_.insert(zOrder_.begin(), window);
}

void HeadlessBackend::Sync(const platform::TopLevelState& window, unsigned flags) {
    if (flags & platform::kSyncActivate) {
        Raise(window.hwnd);
        // Owned windows stay above their owner, as a modal popup must.
        std::vector<HWND> owned;
        for (HWND h : zOrder_)
            if (GetWindow(h, GW_OWNER) == window.hwnd) owned.push_back(h);
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) Raise(*it);
    }
}

void HeadlessBackend::Present(const platform::TopLevelState&, const RECT&) { ++presents_; }

void HeadlessBackend::WaitForInput(int) {
    if (script_.empty()) {
        // Nothing left to do: end the program's loop rather than wait forever.
        exhausted_ = true;
        PostQuitMessage(0);
        return;
    }
    Step step = std::move(script_.front());
    script_.pop_front();
    if (step) step();
}

void HeadlessBackend::SetScript(std::vector<Step> steps) {
    script_.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    exhausted_ = false;
}

std::unique_ptr<platform::Backend> MakeHeadlessBackend(int width, int height) {
    return std::make_unique<HeadlessBackend>(width, height);
}

HeadlessBackend* Screen() { return dynamic_cast<HeadlessBackend*>(&platform::CurrentBackend()); }

}  // namespace headless
