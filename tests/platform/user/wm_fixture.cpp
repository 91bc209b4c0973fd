// The recording window procedure and the fixture behind the window manager tests.
#include "wm_fixture.h"

#include <map>

namespace wmtest {
namespace {

// Records each message its windows receive in one shared log and lets a test answer messages
// through a handler. RecordingProc logs first, then asks the window's handler, and falls back to
// DefWindowProcW when the handler declines. The log and the handlers are function-local statics
// shared by all tests, so WmTest empties them around each one.
std::map<HWND, Handler>& Handlers() {
    static std::map<HWND, Handler> handlers;
    return handlers;
}

// Taken up by a window without its own entry at its first message, so a test can answer creation
// messages before it has the handle. It stays set for further windows until replaced or reset.
Handler& NextHandler() {
    static Handler next;
    return next;
}

// Filters Messages only; Count and MessagesIn still see these.
bool Noise(UINT msg) { return msg == WM_SETCURSOR || msg == WM_GETMINMAXINFO + 0x1000; }

}  // namespace

// Hands out the log itself, so callers can clear it. Sending a message while looping over it may
// invalidate the iterators.
std::vector<Recorded>& Log() {
    static std::vector<Recorded> log;
    return log;
}

// A null window means the messages of all windows, here and in the two functions below.
std::vector<UINT> Messages(HWND hwnd) {
    std::vector<UINT> out;
    for (const Recorded& r : Log())
        if ((!hwnd || r.hwnd == hwnd) && !Noise(r.msg)) out.push_back(r.msg);
    return out;
}

// The result follows the log's order, not that of wanted, and keeps repeats.
std::vector<UINT> MessagesIn(HWND hwnd, const std::vector<UINT>& wanted) {
    std::vector<UINT> out;
    for (const Recorded& r : Log())
        if ((!hwnd || r.hwnd == hwnd) && std::find(wanted.begin(), wanted.end(), r.msg) != wanted.end())
            out.push_back(r.msg);
    return out;
}

int Count(HWND hwnd, UINT msg) {
    int n = 0;
    for (const Recorded& r : Log())
        if ((!hwnd || r.hwnd == hwnd) && r.msg == msg) ++n;
    return n;
}

// An empty handler still counts as an entry: the window gets default handling and does not take up
// the next handler.
void SetHandler(HWND hwnd, Handler handler) { Handlers()[hwnd] = std::move(handler); }
void SetNextHandler(Handler handler) { NextHandler() = std::move(handler); }

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    // Logged before handling, so messages sent from within a handler come after the one that
    // caused them.
    Log().push_back(Recorded{hwnd, msg, wParam, lParam});
    if (!Handlers().count(hwnd) && NextHandler()) Handlers()[hwnd] = NextHandler();
    auto it = Handlers().find(hwnd);
    if (it != Handlers().end() && it->second) {
        Handler handler = it->second;  // the handler may replace itself
        LRESULT result = 0;
        if (handler(hwnd, msg, wParam, lParam, &result)) return result;
    }
    if (msg == WM_NCDESTROY) Handlers().erase(hwnd);
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// Registers a class once per name; later calls return the stored name and ignore style and brush.
// Map nodes do not move, so the returned pointer stays valid.
LPCWSTR RecordingClass(const std::u16string& name, UINT style, HBRUSH brush) {
    static std::map<std::u16string, std::u16string> names;
    auto it = names.find(name);
    if (it != names.end()) return it->second.c_str();
    WNDCLASSW wc{};
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.hbrBackground = brush;
    auto& stored = names[name];
    stored = name;
    wc.lpszClassName = stored.c_str();
    RegisterClassW(&wc);
    return stored.c_str();
}

HWND MakeTopLevel(int width, int height, DWORD style, LPCWSTR cls) {
    if (!cls) cls = RecordingClass(u"WmTestTop", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CreateWindowExW(0, cls, u"Teste", style, 100, 100, width, height, nullptr, nullptr, nullptr, nullptr);
}

HWND MakeChild(HWND parent, int x, int y, int width, int height, DWORD style, int id, LPCWSTR cls, DWORD exStyle) {
    if (!cls) cls = RecordingClass(u"WmTestChild", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CreateWindowExW(exStyle, cls, u"", WS_CHILD | style, x, y, width, height, parent,
                           reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), nullptr, nullptr);
}

void WmTest::SetUp() {
    headless::Install();
    Log().clear();
    NextHandler() = nullptr;
}

void WmTest::TearDown() {
    // Emptied first, so no window can take up the handler during the reset below.
    NextHandler() = nullptr;
    headless::Install();
    Handlers().clear();
    Log().clear();
}

const char* MessageName(UINT msg) {
    switch (msg) {
    case WM_CREATE: return "WM_CREATE";
    case WM_DESTROY: return "WM_DESTROY";
    case WM_MOVE: return "WM_MOVE";
    case WM_SIZE: return "WM_SIZE";
    case WM_ACTIVATE: return "WM_ACTIVATE";
    case WM_SETFOCUS: return "WM_SETFOCUS";
    case WM_KILLFOCUS: return "WM_KILLFOCUS";
    case WM_PAINT: return "WM_PAINT";
    case WM_SHOWWINDOW: return "WM_SHOWWINDOW";
    case WM_GETMINMAXINFO: return "WM_GETMINMAXINFO";
    case WM_WINDOWPOSCHANGING: return "WM_WINDOWPOSCHANGING";
    case WM_WINDOWPOSCHANGED: return "WM_WINDOWPOSCHANGED";
    case WM_NCCREATE: return "WM_NCCREATE";
    case WM_NCDESTROY: return "WM_NCDESTROY";
    case WM_NCCALCSIZE: return "WM_NCCALCSIZE";
    case WM_NCACTIVATE: return "WM_NCACTIVATE";
    default: return "?";
    }
}

}  // namespace wmtest
