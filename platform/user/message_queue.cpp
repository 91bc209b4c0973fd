// SendMessageW, PostMessageW, GetMessageW, PeekMessageW, DispatchMessageW and
// their companions.
//
// GetMessageW blocks by asking the backend to wait for input, for at most the
// time until the next timer falls due; the headless backend runs a scripted
// step instead. Nested loops (a modal dialog, a message box, the scroll bar's
// tracking) work because they all pull from this one queue.
#include "platform/user/message_queue.h"

#include <deque>

#include "platform/backend/backend.h"
#include "platform/gdi/font_warm_up.h"
#include "platform/user/input_routing.h"
#include "platform/user/input_state.h"
#include "platform/user/timers.h"
#include "platform/user/update_region.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

struct Queued {
    MSG msg;
    KeyUpdate key;
    bool raw = false;
    RawInput input;
};

struct Queue {
    std::deque<Queued> messages;
    bool quit = false;
    int quitCode = 0;
    DWORD lastTime = 0;
    bool waitedOnScreen = false;  // see FirstWaitOnScreen
};

Queue& TheQueue() {
    static auto* queue = new Queue();
    return *queue;
}

bool InRange(UINT message, UINT min, UINT max) {
    if (min == 0 && max == 0) return true;
    return message >= min && message <= max;
}

bool ForFilter(HWND target, HWND filter) {
    if (!filter) return true;
    if (target == filter) return true;
    Window* w = FromHandle(target);
    Window* f = FromHandle(filter);
    return w && f && IsDescendantOrSelf(f, w);
}

// Gives the input at the front of the queue its window. Resolving may send
// messages (activation on a click), so the entry leaves the queue meanwhile.
void ResolveFront() {
    auto& messages = TheQueue().messages;
    while (!messages.empty() && messages.front().raw) {
        Queued entry = messages.front();
        messages.pop_front();
        MSG resolved;
        if (!ResolveInput(entry.input, entry.msg.time, &resolved)) {
            if (entry.key.vk) ApplySyncKey(entry.key.vk, entry.key.down);
            continue;
        }
        resolved.time = entry.msg.time;
        resolved.pt = entry.msg.pt;
        messages.push_front(Queued{resolved, entry.key, false, {}});
        return;
    }
}

bool TakeQueued(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    ResolveFront();
    auto& messages = TheQueue().messages;
    for (auto it = messages.begin(); it != messages.end(); ++it) {
        // Input behind other messages waits until it reaches the front.
        if (it->raw) break;
        if (!InRange(it->msg.message, min, max) || !ForFilter(it->msg.hwnd, filter)) continue;
        *out = it->msg;
        if (remove) {
            KeyUpdate key = it->key;
            messages.erase(it);
            if (key.vk) ApplySyncKey(key.vk, key.down);
        }
        return true;
    }
    return false;
}

bool TakeQuit(MSG* out, bool remove) {
    Queue& q = TheQueue();
    if (!q.quit) return false;
    *out = MSG{nullptr, WM_QUIT, WPARAM(q.quitCode), 0, CurrentBackend().Now(), CursorPos()};
    if (remove) q.quit = false;
    return true;
}

// The next message by Windows' priorities: posted and input messages in order,
// then WM_QUIT, then WM_PAINT, then WM_TIMER.
bool TakeMessage(MSG* out, HWND filter, UINT min, UINT max, bool remove) {
    bool found = TakeQueued(out, filter, min, max, remove) || TakeQuit(out, remove);
    if (!found && InRange(WM_PAINT, min, max)) {
        if (HWND paint = NextWindowToPaint(filter)) {
            *out = MSG{paint, WM_PAINT, 0, 0, CurrentBackend().Now(), CursorPos()};
            found = true;
        }
    }
    if (!found && InRange(WM_TIMER, min, max)) found = TakeDueTimer(out, filter, remove);
    if (found && remove) TheQueue().lastTime = out->time;
    return found;
}

// The first time a loop waits for input with a window on screen, the
// program's first frame has just been presented and the fonts it took are
// known. Their list, and the record of its texts, are written then, while
// nothing waits for a response: presenting never writes them, and what
// changes later of the list is written at exit.
void FirstWaitOnScreen() {
    Queue& q = TheQueue();
    if (q.waitedOnScreen) return;
    for (const Window* t : TopLevels()) {
        if ((t->style & WS_VISIBLE) && t->showState != ShowState::kMinimized) {
            q.waitedOnScreen = true;
            platform::gdi::SaveRememberedFaces();
            platform::gdi::FirstPictureShown();
            return;
        }
    }
}

}  // namespace

void PostToQueue(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, KeyUpdate key) {
    MSG m{hwnd, msg, wParam, lParam, CurrentBackend().Now(), CursorPos()};
    TheQueue().messages.push_back(Queued{m, key, false, {}});
}

void PostInput(const RawInput& input, KeyUpdate key) {
    MSG m{nullptr, input.msg, input.wParam, input.lParam, CurrentBackend().Now(), CursorPos()};
    TheQueue().messages.push_back(Queued{m, key, true, input});
}

void DropMessagesFor(HWND hwnd) {
    auto& messages = TheQueue().messages;
    for (auto it = messages.begin(); it != messages.end();) {
        if (it->raw || it->msg.hwnd != hwnd) {
            ++it;
            continue;
        }
        // The key state still follows keys whose messages are lost.
        if (it->key.vk) ApplySyncKey(it->key.vk, it->key.down);
        it = messages.erase(it);
    }
}

void ResetQueue() {
    Queue& q = TheQueue();
    q.messages.clear();
    q.quit = false;
    q.quitCode = 0;
    q.lastTime = 0;
    q.waitedOnScreen = false;
}

bool QuitPending() { return TheQueue().quit; }

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

LRESULT WINAPI CallWindowProcW(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!proc) return 0;
    ++g_procDepth;
    LRESULT result = proc(hwnd, msg, wParam, lParam);
    --g_procDepth;
    return result;
}

LRESULT WINAPI SendMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    return CallWindowProcW(w->proc, hwnd, msg, wParam, lParam);
}

BOOL WINAPI PostMessageW(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (hwnd && !FromHandle(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    PostToQueue(hwnd, msg, wParam, lParam);
    return TRUE;
}

void WINAPI PostQuitMessage(int exitCode) {
    TheQueue().quit = true;
    TheQueue().quitCode = exitCode;
}

BOOL WINAPI GetMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax) {
    if (!msg || (hwnd && !FromHandle(hwnd))) {
        SetLastError(msg ? ERROR_INVALID_WINDOW_HANDLE : ERROR_INVALID_PARAMETER);
        return -1;
    }
    for (;;) {
        CollectGraveyard();
        if (TakeMessage(msg, hwnd, filterMin, filterMax, true)) return msg->message == WM_QUIT ? 0 : 1;
        PresentAll();
        // A filtered loop whose window is gone would otherwise wait forever.
        if (hwnd && !FromHandle(hwnd)) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE);
            return -1;
        }
        FirstWaitOnScreen();
        CurrentBackend().WaitForInput(MillisecondsToNextTimer(hwnd));
    }
}

BOOL WINAPI PeekMessageW(LPMSG msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeMsg) {
    if (!msg || (hwnd && !FromHandle(hwnd))) return FALSE;
    CollectGraveyard();
    if (TakeMessage(msg, hwnd, filterMin, filterMax, (removeMsg & PM_REMOVE) != 0)) return TRUE;
    PresentAll();
    return FALSE;
}

BOOL WINAPI TranslateMessage(const MSG* msg) {
    // Characters come from the backend's text input (dead keys and input
    // methods included) as WM_CHAR, so a key press makes none here.
    if (!msg) return FALSE;
    return msg->message == WM_KEYDOWN || msg->message == WM_SYSKEYDOWN;
}

LRESULT WINAPI DispatchMessageW(const MSG* msg) {
    if (!msg) return 0;
    if (msg->message == WM_TIMER && msg->lParam) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        ++g_procDepth;
        proc(msg->hwnd, WM_TIMER, msg->wParam, msg->time);
        --g_procDepth;
        return 0;
    }
    Window* w = FromHandle(msg->hwnd);
    if (!w) return 0;
    return CallWindowProcW(w->proc, msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

DWORD WINAPI GetMessageTime(void) { return TheQueue().lastTime; }

UINT WINAPI GetDoubleClickTime(void) { return 500; }
