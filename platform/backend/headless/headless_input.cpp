// Input injection on the headless screen: each call turns a window's client
// coordinates into its top-level's (MapWindowPoints) and hands the event to the
// window manager through platform::input, exactly as a real backend would.
#include "platform/backend/headless/headless_driver.h"
#include "platform/kernel/utf.h"

namespace headless {
namespace {

struct TopPoint {
    HWND top = nullptr;
    int x = 0, y = 0;
};

TopPoint ToTop(HWND window, int x, int y) {
    HWND root = RootOf(window);
    if (!root) return TopPoint{};
    POINT p{x, y};
    MapWindowPoints(window, root, &p, 1);
    return TopPoint{root, p.x, p.y};
}

// The frame around a window's client area.
RECT FrameInsets(HWND top) {
    RECT r{0, 0, 0, 0};
    AdjustWindowRectEx(&r, DWORD(GetWindowLongW(top, GWL_STYLE)), FALSE, DWORD(GetWindowLongW(top, GWL_EXSTYLE)));
    return RECT{-r.left, -r.top, r.right, r.bottom};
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

// The screen resizes or moves its window first and then tells the window
// manager, as a real display does after the user dragged the frame.
void ResizeClient(HWND top, int width, int height) {
    if (ActiveScreen().UserResizedClient(top, width, height)) platform::input::ClientResized(top, width, height);
}

void ResizeOuter(HWND top, int width, int height) {
    if (!IsWindow(top)) return;
    RECT f = FrameInsets(top);
    ResizeClient(top, width - f.left - f.right, height - f.top - f.bottom);
}

void MoveTo(HWND top, int x, int y) {
    if (!IsWindow(top)) return;
    RECT f = FrameInsets(top);
    if (ActiveScreen().UserMoved(top, x, y)) platform::input::Moved(top, x + f.left, y + f.top);
}

void Minimize(HWND top) { platform::input::Minimized(top); }
void Maximize(HWND top) { platform::input::Maximized(top); }
void Restore(HWND top) { platform::input::Restored(top); }
void Close(HWND top) { platform::input::CloseRequested(top); }

}  // namespace headless
