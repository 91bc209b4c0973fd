// zumbalo_demo: runs the demo window on the real display, or on the headless
// screen to write a screenshot.
//
//   zumbalo_demo [--trace]          a real window (SDL); --trace prints every
//                                   input message on standard output
//   zumbalo_demo --headless PATH    renders on the headless screen, moves the
//                                   mouse, types a little, and writes a PNG of
//                                   the window to PATH
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend/headless/headless.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/demo/demo_window.h"

namespace {

// A short visit: hover, click the edit box, type, then the picture and the end.
std::vector<headless::Step> ScreenshotScript(const std::string& path, bool& saved) {
    auto window = [] { return headless::FindWindowByTitle(DEMO_TITLE); };
    return {
        [=] { headless::MoveMouse(window(), 200, 300); },
        [=] { headless::Wheel(window(), 200, 300, -120); },
        [=] { headless::Click(window(), 330, 246); },
        [=] { headless::TypeText("forró"); },
        [=, &saved] { saved = headless::SaveWindowPng(window(), path); },
        [=] { headless::Close(window()); },
    };
}

int RunHeadless(const std::string& path) {
    headless::Install();
    bool saved = false;
    headless::SetScript(ScreenshotScript(path, saved));
    int code = DemoMain(GetModuleHandleW(nullptr), SW_SHOWNORMAL, false);
    if (!saved) {
        std::fprintf(stderr, "zumbalo_demo: could not write %s\n", path.c_str());
        return 1;
    }
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    bool trace = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0 && i + 1 < argc) return RunHeadless(argv[i + 1]);
        if (std::strcmp(argv[i], "--trace") == 0) {
            trace = true;
        } else {
            std::fprintf(stderr, "usage: zumbalo_demo [--trace] | --headless PATH\n");
            return 2;
        }
    }
    if (!platform::sdl::InstallSdlBackend()) {
        std::fprintf(stderr, "zumbalo_demo: cannot open a window, no graphical display is available (%s)\n",
                     platform::sdl::SdlStartError());
        return 1;
    }
    return DemoMain(GetModuleHandleW(nullptr), SW_SHOWNORMAL, trace);
}
