// The process entry: what the Windows C runtime's start-up code does before it
// calls a GUI program's WinMain, here on a real display through SDL.
//
// The show command comes from the start-up information as Windows hands it to
// a program started from a shortcut ("run minimised"), else SW_SHOWDEFAULT.
// The command line is passed on as wide text; the program ignores it.
#include <cstdio>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_compose_cache.h"
#include "platform/gdi/font_warm_up.h"
#include "platform/win32.h"

namespace {

int StartupShowCommand() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    return (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWDEFAULT;
}

// The arguments after the program name, joined by spaces as a Windows command
// line would hold them.
std::u16string WideCommandLine(int argc, char** argv) {
    std::u16string line;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) line += u' ';
        int needed = MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, nullptr, 0);
        if (needed <= 1) continue;
        std::u16string argument(static_cast<size_t>(needed), u'\0');
        MultiByteToWideChar(CP_UTF8, 0, argv[i], -1, argument.data(), needed);
        argument.resize(static_cast<size_t>(needed - 1));
        line += argument;
    }
    return line;
}

}  // namespace

// The fonts are prepared while SDL connects to the display (the two take
// about as long, and neither needs the other), or after the first picture
// when the previous start's texts can draw it. What the environment needs for
// SDL's start is set first, while no other thread reads it.
int main(int argc, char** argv) {
    platform::sdl::OfferComposeCache();
    platform::gdi::PrepareFontsForStart();
    if (!platform::sdl::InstallSdlBackend()) {
        platform::gdi::FinishFontWarmUp();
        std::fprintf(stderr, "zumbalo: cannot open a window, no graphical display is available (%s)\n",
                     platform::sdl::SdlStartError());
        return 1;
    }
    std::u16string commandLine = WideCommandLine(argc, argv);
    int code = RunApplication(GetModuleHandleW(nullptr), nullptr, commandLine.data(), StartupShowCommand());
    platform::gdi::FinishFontWarmUp();
    // What the windows drew after the list was first written (a search for
    // "forró", a dialog) is kept for the next start, once, now that nobody
    // waits for a frame.
    platform::gdi::SaveRememberedFaces();
    return code;
}
