// RegisterClassW, UnregisterClassW, GetClassNameW and the class table.
#include "platform/user/classes.h"

#include <algorithm>
#include <memory>

#include "platform/user/controls/controls.h"

namespace platform::user {
namespace {

// Keeps the table of window classes and serves registration, removal and name queries from it.
// Registration and removal both look classes up through FindClass, which brings in the standard
// control classes before it searches. Windows point straight at the table's records, so a class
// stays until no window uses it.
constexpr DWORD kErrorClassHasWindows = 1412;

struct ClassTable {
    // Held by pointer so that a record keeps its address when the vector grows; windows and
    // FindClass callers hold that address.
    std::vector<std::unique_ptr<WindowClass>> classes;
    ATOM nextAtom = 0xC000;
    bool standardRegistered = false;
};

ClassTable& Classes() {
    // Never deleted, so the table remains usable while other statics are destroyed at exit.
    static auto* table = new ClassTable();
    return *table;
}

char16_t Fold(char16_t c) {
    // Only ASCII letters fold; accented letters must match exactly.
    if (c >= u'a' && c <= u'z') return char16_t(c - u'a' + u'A');
    return c;
}

bool SameName(const std::u16string& a, LPCWSTR b) {
    size_t i = 0;
    for (; i < a.size(); ++i)
        if (!b[i] || Fold(a[i]) != Fold(b[i])) return false;
    // Rejects a longer b: "Button" against "ButtonEx" matches six units, then finds 'E' here.
    return b[i] == 0;
}

WindowClass* Lookup(LPCWSTR nameOrAtom) {
    if (!nameOrAtom) return nullptr;
    for (auto& cls : Classes().classes) {
        // An atom arrives as a small number in the pointer itself, so this test must come before
        // anything reads it as text.
        if (IS_INTRESOURCE(nameOrAtom) ? cls->atom == ATOM(reinterpret_cast<uintptr_t>(nameOrAtom))
                                       : SameName(cls->name, nameOrAtom))
            return cls.get();
    }
    return nullptr;
}

void EnsureStandardClasses() {
    if (Classes().standardRegistered) return;
    // Set before registering, because RegisterClassW calls FindClass and would otherwise re-enter
    // this function without end.
    Classes().standardRegistered = true;
    platform::controls::RegisterStandardClasses();
}

}  // namespace

WindowClass* FindClass(LPCWSTR nameOrAtom) {
    EnsureStandardClasses();
    return Lookup(nameOrAtom);
}

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

ATOM WINAPI RegisterClassW(const WNDCLASSW* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // Registering the standard classes first means a program class of the same
    // name is refused, as a global class would refuse it.
    if (FindClass(wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto cls = std::make_unique<WindowClass>();
    cls->wc = *wc;
    // A number matching an existing atom was refused above; any other stops here, before the copy
    // below would read it as a pointer.
    if (IS_INTRESOURCE(wc->lpszClassName)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    cls->name = wc->lpszClassName;
    // Points at the record's own copy, so the caller's string need not outlive the call.
    cls->wc.lpszClassName = cls->name.c_str();
    cls->wc.lpszMenuName = nullptr;
    // Taken after all checks, so a refused registration uses up no atom.
    cls->atom = Classes().nextAtom++;
    ATOM atom = cls->atom;
    Classes().classes.push_back(std::move(cls));
    return atom;
}

BOOL WINAPI UnregisterClassW(LPCWSTR className, HINSTANCE) {
    WindowClass* cls = FindClass(className);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return FALSE;
    }
    for (Window* w : AllWindows())
        if (w->cls == cls) {
            SetLastError(kErrorClassHasWindows);
            return FALSE;
        }
    auto& list = Classes().classes;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == cls) {
            // Erasing frees the record and invalidates the iterator, so the loop must end at once.
            list.erase(it);
            break;
        }
    return TRUE;
}

int WINAPI GetClassNameW(HWND hwnd, LPWSTR buffer, int maxCount) {
    Window* w = FromHandle(hwnd);
    if (!w || !buffer || maxCount <= 0) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    // One unit is kept for the terminator: "Button" with maxCount 4 yields "But" and returns 3.
    int n = std::min<int>(int(w->cls->name.size()), maxCount - 1);
    std::copy_n(w->cls->name.begin(), n, buffer);
    buffer[n] = 0;
    return n;
}
