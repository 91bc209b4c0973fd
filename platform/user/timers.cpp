// SetTimer, KillTimer and the timer list that GetMessageW draws WM_TIMER from.
#include "platform/user/timers.h"

#include <algorithm>
#include <vector>

#include "platform/backend/backend.h"

namespace platform::user {
namespace {

// Keeps timers in one list that is polled: nothing fires by itself. SetTimer adds or rearms an
// entry, MillisecondsToNextTimer tells how long until one is due, and TakeDueTimer turns the most
// overdue entry into a message. A null hwnd marks a thread timer, whose identifier comes from a
// shared counter.
struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT elapse;
    DWORD due;
    TIMERPROC proc;
};

std::vector<Timer>& Timers() {
    static auto* timers = new std::vector<Timer>();
    return *timers;
}

UINT_PTR g_nextThreadTimerId = 1;

// Clock values wrap; a signed difference orders them.
int Until(DWORD due, DWORD now) { return int(int32_t(due - now)); }

bool Matches(const Timer& t, HWND filter) {
    if (!filter) return true;
    Window* w = FromHandle(t.hwnd);
    Window* f = FromHandle(filter);
    return w && f && IsDescendantOrSelf(f, w);
}

}  // namespace

bool TakeDueTimer(MSG* out, HWND filter, bool remove) {
    DWORD now = CurrentBackend().Now();
    Timer* best = nullptr;
    for (Timer& t : Timers()) {
        if (!Matches(t, filter) || Until(t.due, now) > 0) continue;
        // The comparison is strict, so of timers equally due the one earlier in the list wins.
        if (!best || Until(t.due, best->due) < 0) best = &t;
    }
    if (!best) return false;
    POINT pt{0, 0};
    GetCursorPos(&pt);
    *out = MSG{best->hwnd, WM_TIMER, best->id, reinterpret_cast<LPARAM>(best->proc), now, pt};
    // A period of 100 due at 1000 but taken at 1350 is next due at 1450. Without remove the timer
    // stays due and is found again.
    if (remove) best->due = now + best->elapse;
    return true;
}

int MillisecondsToNextTimer(HWND filter) {
    DWORD now = CurrentBackend().Now();
    int best = -1;
    for (const Timer& t : Timers()) {
        if (!Matches(t, filter)) continue;
        int wait = std::max(0, Until(t.due, now));
        if (best < 0 || wait < best) best = wait;
    }
    return best;
}

void KillTimersOf(HWND hwnd) {
    auto& timers = Timers();
    timers.erase(std::remove_if(timers.begin(), timers.end(), [&](const Timer& t) { return t.hwnd == hwnd; }),
                 timers.end());
}

void ResetTimers() {
    Timers().clear();
    g_nextThreadTimerId = 1;
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

UINT_PTR WINAPI SetTimer(HWND hwnd, UINT_PTR id, UINT elapse, TIMERPROC proc) {
    if (hwnd && !FromHandle(hwnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // Windows keeps periods between 10 ms and about 24.8 days.
    elapse = std::clamp<UINT>(elapse, 10, 0x7FFFFFFF);
    // The sum may wrap: now 0xFFFFFFFB plus 10 gives due 5, and Until still yields 10. The upper
    // clamp keeps that signed distance from turning negative.
    DWORD due = CurrentBackend().Now() + elapse;
    // A thread timer keeps its identifier when it is set again, else gets a new one.
    bool known = false;
    for (const Timer& t : Timers()) known = known || (!t.hwnd && !hwnd && t.id == id);
    if (!hwnd && !known) id = g_nextThreadTimerId++;
    // Setting an existing pair of window and identifier replaces its entry in place, so a pair has
    // at most one entry and KillTimer can stop at the first match.
    for (Timer& t : Timers()) {
        if (t.hwnd == hwnd && t.id == id) {
            t = Timer{hwnd, id, elapse, due, proc};
            // Zero means failure, so a window timer with identifier 0 reports 1, though it is
            // stored under 0.
            return hwnd ? (id ? id : 1) : id;
        }
    }
    Timers().push_back(Timer{hwnd, id, elapse, due, proc});
    return hwnd ? (id ? id : 1) : id;
}

BOOL WINAPI KillTimer(HWND hwnd, UINT_PTR id) {
    auto& timers = Timers();
    for (auto it = timers.begin(); it != timers.end(); ++it) {
        if (it->hwnd == hwnd && it->id == id) {
            timers.erase(it);
            return TRUE;
        }
    }
    return FALSE;
}
