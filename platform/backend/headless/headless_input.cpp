// Input injection on the headless screen: each call turns a window's client
// coordinates into its top-level's and hands the event to the window manager
// exactly as a real backend would.
#include "platform/backend/headless/headless_backend.h"
#include "platform/kernel/utf.h"
#include "platform/user/frame_metrics.h"
#include "platform/user/window.h"

namespace headless {
namespace {

struct TopPoint {
    HWND top = nullptr;
    int x = 0, y = 0;
};

TopPoint ToTop(HWND window, int x, int y) {
    platform::user::Window* w = platform::user::FromHandle(window);
    if (!w) return TopPoint{};
    platform::user::Window* root = platform::user::RootOf(w);
    POINT origin = platform::user::ClientOriginInRoot(w);
    return TopPoint{root->handle, origin.x + x, origin.y + y};
}

platform::input::MouseButton Button(int button) {
    return button == 1 ? platform::input::kRight : button == 2 ? platform::input::kMiddle : platform::input::kLeft;
}

void Press(HWND window, int x, int y, int button, bool down) {
    TopPoint p = ToTop(window, x, y);
    if (p.top) platform::input::MouseButtonEvent(p.top, p.x, p.y, Button(button), down);
}

}  // namespace

void MoveMouse(HWND window, int x, int y) {
    TopPoint p = ToTop(window, x, y);
    if (p.top) platform::input::MouseMove(p.top, p.x, p.y);
}

void MouseDown(HWND window, int x, int y, int button) { Press(window, x, y, button, true); }
void MouseUp(HWND window, int x, int y, int button) { Press(window, x, y, button, false); }

void Click(HWND window, int x, int y) {
    AdvanceTime(int(GetDoubleClickTime()) + 1);
    MoveMouse(window, x, y);
    MouseDown(window, x, y);
    MouseUp(window, x, y);
}

void DoubleClick(HWND window, int x, int y) {
    Click(window, x, y);
    MouseDown(window, x, y);
    MouseUp(window, x, y);
}

void Wheel(HWND window, int x, int y, int delta) {
    TopPoint p = ToTop(window, x, y);
    if (p.top) platform::input::MouseWheel(p.top, p.x, p.y, delta);
}

void KeyDown(int vk) { platform::input::Key(vk, true, false); }
void KeyUp(int vk) { platform::input::Key(vk, false, false); }

void PressKey(int vk, bool ctrl, bool shift) {
    if (ctrl) KeyDown(VK_CONTROL);
    if (shift) KeyDown(VK_SHIFT);
    KeyDown(vk);
    KeyUp(vk);
    if (shift) KeyUp(VK_SHIFT);
    if (ctrl) KeyUp(VK_CONTROL);
}

void TypeText(const std::string& utf8) {
    platform::input::Text(platform::kernel::ToUtf16(utf8));
}

void ResizeClient(HWND top, int width, int height) { platform::input::ClientResized(top, width, height); }

void ResizeOuter(HWND top, int width, int height) {
    platform::user::Window* t = platform::user::FromHandle(top);
    if (!t) return;
    RECT f = platform::user::FrameInsets(t->style, t->exStyle);
    ResizeClient(top, width - f.left - f.right, height - f.top - f.bottom);
}

void MoveTo(HWND top, int x, int y) {
    platform::user::Window* t = platform::user::FromHandle(top);
    if (!t) return;
    RECT f = platform::user::FrameInsets(t->style, t->exStyle);
    platform::input::Moved(top, x + f.left, y + f.top);
}

void Minimize(HWND top) { platform::input::Minimized(top); }
void Maximize(HWND top) { platform::input::Maximized(top); }
void Restore(HWND top) { platform::input::Restored(top); }
void Close(HWND top) { platform::input::CloseRequested(top); }

}  // namespace headless
