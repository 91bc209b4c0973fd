// The headless screen's test driver: installing the screen, the script,
// finding windows, reading pixels, the clock, the shell log and the clipboard.
//
// The driver sits above the window manager. It sees windows only through
// public Win32 calls and the screen's own record (headless_backend.h), never
// through the window manager's.
#include "platform/backend/headless/headless_driver.h"

#include "platform/backend/backend.h"
#include "platform/shell/link_opener.h"
#include "platform/user/wm_reset.h"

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

}  // namespace

HeadlessBackend& ActiveScreen() {
    if (HeadlessBackend* screen = Screen()) return *screen;
    // No screen, or another backend: the test API needs the headless screen.
    Install();
    return *Screen();
}

HWND RootOf(HWND window) {
    if (!IsWindow(window)) return nullptr;
    while (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) window = GetParent(window);
    return window;
}

void Install(int screenWidth, int screenHeight) {
    // Destroying the leftovers first lets them leave the old screen; their
    // procedures may post messages (a quit), which the reset then drops.
    if (platform::BackendInstalled()) platform::user::ResetWindowManager();
    platform::InstallBackend(MakeHeadlessBackend(screenWidth, screenHeight));
    platform::InstallClipboard(platform::MakeMemoryClipboard());
    Shell() = ShellRecorder{};
    platform::shell::SetLinkOpener(RecordLink);
}

void SetScript(std::vector<Step> steps) { ActiveScreen().SetScript(std::move(steps)); }
bool ScriptExhausted() { return ActiveScreen().Exhausted(); }
size_t StepsLeft() { return ActiveScreen().StepsLeft(); }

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
    const ScreenWindow* w = ActiveScreen().FindByTitle(title);
    return w ? w->hwnd : nullptr;
}

std::vector<HWND> TopLevelWindows() { return ActiveScreen().ZOrder(); }

void AdvanceTime(int milliseconds) { ActiveScreen().Advance(milliseconds); }
DWORD Now() { return ActiveScreen().Now(); }

COLORREF Pixel(HWND window, int x, int y) {
    HWND root = RootOf(window);
    if (!root) return CLR_INVALID;
    POINT p{x, y};
    MapWindowPoints(window, root, &p, 1);
    return ActiveScreen().PixelAt(root, p.x, p.y);
}

bool SaveWindowPng(HWND window, const std::string& path, bool withFrame) {
    HWND root = RootOf(window);
    if (!root) return false;
    if (root == window && withFrame) return ActiveScreen().SaveFramed(window, path);
    RECT area;
    GetClientRect(window, &area);
    MapWindowPoints(window, root, reinterpret_cast<POINT*>(&area), 2);
    return ActiveScreen().SaveClientArea(root, area, path);
}

bool SaveScreenPng(const std::string& path) {
    HeadlessBackend* screen = Screen();
    return screen && screen->SaveScreen(path);
}

void RefuseScreenMoves(bool refuse) { ActiveScreen().RefuseMoves(refuse); }
long long PresentedPixels() { return ActiveScreen().PresentedPixels(); }
long long MovedPixels() { return ActiveScreen().MovedPixels(); }

std::vector<std::u16string> ShellRequests() { return Shell().requests; }
void ClearShellRequests() { Shell().requests.clear(); }
void SetShellResult(std::function<int(const std::u16string& link)> result) { Shell().result = std::move(result); }

std::u16string ClipboardText() {
    ActiveScreen();
    return platform::CurrentClipboard().Text();
}
void SetClipboardText(const std::u16string& text) {
    ActiveScreen();
    platform::CurrentClipboard().SetText(text);
}

}  // namespace headless
