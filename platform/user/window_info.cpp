// Questions about windows and their fields: IsWindow and its kin, the tree
// (GetParent, GetWindow, GetDlgItem), window longs and the window text.
#include <algorithm>
#include <cstring>

#include "platform/user/backend_link.h"

namespace platform::user {
namespace {

// Last error for an index that is neither a known field nor inside the window's extra bytes.
constexpr DWORD kErrorInvalidIndex = 1413;

// The list holds w itself and runs from the top of the z-order to the bottom, since Reorder puts
// HWND_TOP at the front. It is the live list, not a copy.
const std::vector<Window*>& Siblings(const Window* w) { return w->parent ? w->parent->children : TopLevels(); }

// An index past the end gives null, so GetWindow can ask for the entry after the last one or the
// first of no children.
HWND HandleAt(const std::vector<Window*>& list, size_t i) { return i < list.size() ? list[i]->handle : nullptr; }

// The sign is tested before the cast, because a negative offset would turn into a huge size_t.
// With 12 extra bytes, a LONG at offset 8 fits (8 + 4 <= 12) but an 8-byte value there does not
// (16 > 12).
bool ExtraFits(const Window* w, int offset, size_t size) {
    return offset >= 0 && size_t(offset) + size <= w->extra.size();
}

// Only the stored bits change here. The client area follows when SetWindowPos is called with
// SWP_FRAMECHANGED.
LONG_PTR SetStyle(Window* w, int index, LONG_PTR value) {
    LONG_PTR previous = index == GWL_STYLE ? LONG_PTR(w->style) : LONG_PTR(w->exStyle);
    if (index == GWL_STYLE) {
        w->style = DWORD(value);
    } else {
        w->exStyle = DWORD(value);
    }
    return previous;
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI IsWindow(HWND hwnd) { return FromHandle(hwnd) != nullptr; }

BOOL WINAPI IsWindowVisible(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && IsVisibleChain(w);
}

// Looks at the window's own style only, so a child of a disabled parent still counts as enabled.
BOOL WINAPI IsWindowEnabled(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL WINAPI IsChild(HWND parent, HWND hwnd) {
    Window* p = FromHandle(parent);
    Window* w = FromHandle(hwnd);
    // IsDescendantOrSelf accepts the window itself, so that case is ruled out first.
    return p && w && w != p && IsDescendantOrSelf(p, w);
}

BOOL WINAPI IsIconic(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && w->showState == ShowState::kMinimized;
}

BOOL WINAPI IsZoomed(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    return w && w->showState == ShowState::kMaximized;
}

HWND WINAPI GetParent(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    if (w->parent) return w->parent->handle;
    // A popup reports its owner as its parent; an overlapped window has none.
    return (w->style & WS_POPUP) && w->owner ? w->owner->handle : nullptr;
}

HWND WINAPI GetWindow(HWND hwnd, UINT cmd) {
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    const auto& list = Siblings(w);
    size_t at = size_t(std::find(list.begin(), list.end(), w) - list.begin());
    switch (cmd) {
    case GW_HWNDFIRST: return HandleAt(list, 0);
    case GW_HWNDLAST: return list.empty() ? nullptr : list.back()->handle;
    case GW_HWNDNEXT: return HandleAt(list, at + 1);
    case GW_HWNDPREV: return at == 0 ? nullptr : HandleAt(list, at - 1);
    case GW_OWNER: return w->owner ? w->owner->handle : nullptr;
    case GW_CHILD: return HandleAt(w->children, 0);
    default: return nullptr;
    }
}

// Searches direct children only. If two share an id, the one higher in the z-order is found.
HWND WINAPI GetDlgItem(HWND dialog, int id) {
    Window* d = FromHandle(dialog);
    if (!d) return nullptr;
    for (Window* c : d->children)
        if (int(c->id) == id) return c->handle;
    return nullptr;
}

int WINAPI GetDlgCtrlID(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    // A top-level window gives 0 even if its id field is set.
    return w && w->parent ? int(w->id) : 0;
}

// Named fields have negative indexes; from 0 up, the index is a byte offset into the extra bytes.
// An unknown negative index ends in ExtraFits, which refuses it. A result of 0 may also be a
// stored value, and success leaves the last error untouched.
LONG_PTR WINAPI GetWindowLongPtrW(HWND hwnd, int index) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    switch (index) {
    case GWL_STYLE: return LONG_PTR(w->style);
    case GWL_EXSTYLE: return LONG_PTR(w->exStyle);
    case GWLP_ID: return LONG_PTR(w->id);
    case GWLP_USERDATA: return w->userData;
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    // Unlike GetParent, this reports the owner whatever the window's style.
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(w->parent ? w->parent->handle : w->owner ? w->owner->handle : nullptr);
    default: break;
    }
    if (!ExtraFits(w, index, sizeof(LONG_PTR))) {
        SetLastError(kErrorInvalidIndex);
        return 0;
    }
    LONG_PTR value;
    // Copied bytewise because the offset need not be aligned for a LONG_PTR.
    std::memcpy(&value, w->extra.data() + index, sizeof value);
    return value;
}

LONG_PTR WINAPI SetWindowLongPtrW(HWND hwnd, int index, LONG_PTR value) {
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    LONG_PTR previous = 0;
    switch (index) {
    case GWL_STYLE:
    case GWL_EXSTYLE: return SetStyle(w, index, value);
    case GWLP_ID: previous = LONG_PTR(w->id); w->id = UINT_PTR(value); return previous;
    case GWLP_USERDATA: previous = w->userData; w->userData = value; return previous;
    case GWLP_WNDPROC:
        // The caller gets the old procedure back, so a subclass can pass messages on to it.
        previous = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GWLP_HINSTANCE:
        previous = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(value);
        return previous;
    case GWLP_HWNDPARENT:
        if (w->parent) return 0;
        previous = reinterpret_cast<LONG_PTR>(w->owner ? w->owner->handle : nullptr);
        // The owner is always a top-level window: given a button, its root is stored. A null or
        // dead handle clears the owner.
        w->owner = FromHandle(reinterpret_cast<HWND>(value)) ? RootOf(FromHandle(reinterpret_cast<HWND>(value))) : nullptr;
        // Must follow the assignment, as SyncTop is given only the window and what changed.
        SyncTop(w, kSyncOwner);
        return previous;
    default: break;
    }
    if (!ExtraFits(w, index, sizeof(LONG_PTR))) {
        SetLastError(kErrorInvalidIndex);
        return 0;
    }
    std::memcpy(&previous, w->extra.data() + index, sizeof previous);
    std::memcpy(w->extra.data() + index, &value, sizeof value);
    return previous;
}

// Offsets are handled here because a LONG needs only 4 bytes, so the last 4 extra bytes stay
// reachable. Dead handles and negative indexes go on to GetWindowLongPtrW, whose result is cut to
// a LONG.
LONG WINAPI GetWindowLongW(HWND hwnd, int index) {
    Window* w = FromHandle(hwnd);
    if (w && index >= 0) {
        if (!ExtraFits(w, index, sizeof(LONG))) {
            SetLastError(kErrorInvalidIndex);
            return 0;
        }
        LONG value;
        std::memcpy(&value, w->extra.data() + index, sizeof value);
        return value;
    }
    return LONG(GetWindowLongPtrW(hwnd, index));
}

LONG WINAPI SetWindowLongW(HWND hwnd, int index, LONG value) {
    Window* w = FromHandle(hwnd);
    if (w && index >= 0) {
        if (!ExtraFits(w, index, sizeof(LONG))) {
            SetLastError(kErrorInvalidIndex);
            return 0;
        }
        LONG previous;
        std::memcpy(&previous, w->extra.data() + index, sizeof previous);
        std::memcpy(w->extra.data() + index, &value, sizeof value);
        return previous;
    }
    // Widening extends the sign, but a style survives it: 0x80000000 becomes negative, and
    // SetStyle's DWORD cast restores the same bits.
    return LONG(SetWindowLongPtrW(hwnd, index, value));
}

BOOL WINAPI SetWindowTextW(HWND hwnd, LPCWSTR text) {
    if (!FromHandle(hwnd)) return FALSE;
    // The text goes through the window procedure, so a control can store it in its own way.
    return SendMessageW(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text)) != 0;
}

int WINAPI GetWindowTextW(HWND hwnd, LPWSTR buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    // Emptied before the handle check, so a dead window leaves an empty string, not stale text.
    buffer[0] = 0;
    if (!FromHandle(hwnd)) return 0;
    return int(SendMessageW(hwnd, WM_GETTEXT, WPARAM(maxCount), reinterpret_cast<LPARAM>(buffer)));
}

int WINAPI GetWindowTextLengthW(HWND hwnd) {
    if (!FromHandle(hwnd)) return 0;
    // The length leaves out the terminating null, while the count given to GetWindowTextW includes
    // it: 5 characters need a count of 6.
    return int(SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0));
}
