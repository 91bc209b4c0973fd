// The headless screen's test API: installing it, the script, finding windows,
// reading pixels, the clock, the shell log and the clipboard.
#include <cstring>

#include "platform/backend/clipboard.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/shell/link_opener.h"
#include "platform/user/window.h"
#include "platform/user/window_ops.h"

namespace headless {
namespace {

// The links ShellExecuteW handed over, and the answer the test chose.
struct ShellRecorder {
    std::vector<std::u16string> requests;
    std::function<int(const std::u16string&)> result;
};

ShellRecorder& Shell() {
    static auto* recorder = new ShellRecorder();
    return *recorder;
}

int RecordLink(const std::u16string& link) {
    Shell().requests.push_back(link);
    return Shell().result ? Shell().result(link) : 42;
}

HeadlessBackend& Active() {
    if (HeadlessBackend* screen = Screen()) return *screen;
    // Another backend is active: the test API needs the headless screen.
    Install();
    return *Screen();
}

}  // namespace

void Install(int screenWidth, int screenHeight) {
    // Destroying the leftovers first lets them leave the old screen; their
    // procedures may post messages (a quit), which the reset then drops.
    platform::user::ResetWindowManager();
    platform::InstallBackend(MakeHeadlessBackend(screenWidth, screenHeight));
    platform::InstallClipboard(platform::MakeMemoryClipboard());
    Shell() = ShellRecorder{};
    platform::shell::SetLinkOpener(RecordLink);
}

void SetScript(std::vector<Step> steps) { Active().SetScript(std::move(steps)); }
bool ScriptExhausted() { return Active().Exhausted(); }
size_t StepsLeft() { return Active().StepsLeft(); }

void PumpUntilIdle() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            // Left for the test's own loop to see.
            PostQuitMessage(int(msg.wParam));
            return;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

HWND FindWindowByTitle(const std::u16string& title) {
    for (platform::user::Window* top : platform::user::TopLevels())
        if (top->text == title) return top->handle;
    return nullptr;
}

std::vector<HWND> TopLevelWindows() { return Active().ZOrder(); }

void AdvanceTime(int milliseconds) { Active().Advance(milliseconds); }
DWORD Now() { return Active().Now(); }

COLORREF Pixel(HWND window, int x, int y) {
    using namespace platform::user;
    Window* w = FromHandle(window);
    if (!w) return CLR_INVALID;
    Window* root = RootOf(w);
    POINT origin = ClientOriginInRoot(w);
    int sx = origin.x + x, sy = origin.y + y;
    cairo_surface_t* surface = root->surface;
    if (!surface || sx < 0 || sy < 0 || sx >= cairo_image_surface_get_width(surface) ||
        sy >= cairo_image_surface_get_height(surface))
        return CLR_INVALID;
    cairo_surface_flush(surface);
    const unsigned char* row = cairo_image_surface_get_data(surface) + sy * cairo_image_surface_get_stride(surface);
    uint32_t pixel;
    std::memcpy(&pixel, row + sx * 4, sizeof pixel);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

std::vector<std::u16string> ShellRequests() { return Shell().requests; }
void ClearShellRequests() { Shell().requests.clear(); }
void SetShellResult(std::function<int(const std::u16string& link)> result) { Shell().result = std::move(result); }

std::u16string ClipboardText() {
    Active();
    return platform::CurrentClipboard().Text();
}
void SetClipboardText(const std::u16string& text) {
    Active();
    platform::CurrentClipboard().SetText(text);
}

}  // namespace headless
