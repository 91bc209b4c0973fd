// LoadIconW, LoadCursorW and SetCursor.
//
// As on Windows, loading the same icon or cursor twice gives the same shared
// handle, which the caller never frees. A handle is the address of a small
// record saying what it stands for: an icon group of the executable, or one of
// the system's standard icons and cursors. The layer draws the standard icons
// itself (the message box does), so they carry no images here.
#include <map>
#include <memory>

#include "platform/resources/resources.h"

namespace platform::resources {

namespace {

enum class Kind { kGroupIcon, kStandardIcon, kCursor };

struct Handle {
    Kind kind;
    int id;  // group identifier or standard IDI_/IDC_ number
};

std::map<std::pair<Kind, int>, std::unique_ptr<Handle>>& Handles() {
    static std::map<std::pair<Kind, int>, std::unique_ptr<Handle>> handles;
    return handles;
}

HICON HandleFor(Kind kind, int id) {
    auto& slot = Handles()[{kind, id}];
    if (!slot) slot = std::make_unique<Handle>(Handle{kind, id});
    return reinterpret_cast<HICON>(slot.get());
}

// Only addresses handed out here are followed.
const Handle* Lookup(HICON handle) {
    if (handle == nullptr) return nullptr;
    for (const auto& [key, record] : Handles())
        if (reinterpret_cast<HICON>(record.get()) == handle) return record.get();
    return nullptr;
}

bool IsStandardIcon(int id) { return id >= 32512 && id <= 32518; }  // IDI_APPLICATION .. IDI_SHIELD

bool IsStandardCursor(int id) {
    switch (id) {
        case 32512: case 32513: case 32514: case 32515: case 32516:  // arrow, I-beam, wait, cross, up arrow
        case 32640: case 32641:                                      // size, icon (obsolete, still accepted)
        case 32642: case 32643: case 32644: case 32645: case 32646:  // the sizing arrows, size-all
        case 32648: case 32649: case 32650: case 32651:              // no, hand, app starting, help
            return true;
        default:
            return false;
    }
}

// An icon used as a cursor has no system shape to show; the arrow stands in.
int CursorShapeOf(HCURSOR cursor) {
    if (cursor == nullptr) return 0;
    const Handle* record = Lookup(cursor);
    return record != nullptr && record->kind == Kind::kCursor ? record->id : 32512;
}

HCURSOR g_cursor = nullptr;
std::function<void(int)> g_cursorListener;

}  // namespace

const std::vector<IconImage>* IconImagesOf(HICON icon) {
    const Handle* record = Lookup(icon);
    if (record == nullptr || record->kind != Kind::kGroupIcon) return nullptr;
    return FindIconGroup(record->id);
}

int StandardIdOf(HICON iconOrCursor) {
    const Handle* record = Lookup(iconOrCursor);
    return record == nullptr || record->kind == Kind::kGroupIcon ? 0 : record->id;
}

void SetCursorListener(std::function<void(int cursorId)> listener) { g_cursorListener = std::move(listener); }

}  // namespace platform::resources

using namespace platform::resources;

// With no instance the system's standard icons are meant; with the program's
// instance, its own resources (a named, non-integer resource is never found:
// the executable has only numbered ones).
HICON WINAPI LoadIconW(HINSTANCE instance, LPCWSTR name) {
    if (name == nullptr || !IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    if (instance == nullptr) return IsStandardIcon(id) ? HandleFor(Kind::kStandardIcon, id) : nullptr;
    return FindIconGroup(id) != nullptr ? HandleFor(Kind::kGroupIcon, id) : nullptr;
}

HCURSOR WINAPI LoadCursorW(HINSTANCE instance, LPCWSTR name) {
    if (instance != nullptr || name == nullptr || !IS_INTRESOURCE(name)) return nullptr;
    int id = static_cast<int>(reinterpret_cast<ULONG_PTR>(name));
    return IsStandardCursor(id) ? HandleFor(Kind::kCursor, id) : nullptr;
}

HCURSOR WINAPI SetCursor(HCURSOR cursor) {
    HCURSOR previous = g_cursor;
    if (cursor == previous) return previous;
    g_cursor = cursor;
    if (g_cursorListener) g_cursorListener(CursorShapeOf(cursor));
    return previous;
}
