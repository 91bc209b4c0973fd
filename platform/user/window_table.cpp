// The handle table and the window tree's small helpers.
//
// Handles are counted up from a fixed start and never reused, so a handle kept
// past its window's destruction fails every lookup instead of naming a new
// window. Destroyed windows wait in a graveyard until no window procedure is
// running, because a caller up the stack may still hold the record.
#include <memory>
#include <unordered_map>

#include "platform/user/copy_bits.h"
#include "platform/user/painted_area.h"
#include "platform/user/window.h"

namespace platform::user {
namespace {

struct Table {
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> live;
    std::vector<std::unique_ptr<Window>> graveyard;
    uintptr_t next = 0x10010;
    std::vector<Window*> topLevels;
};

Table& TheTable() {
    static auto* table = new Table();
    return *table;
}

void FreeWindow(Window* w) {
    EndCopyBatch();
    ForgetPainting(w);
    if (w->update) cairo_region_destroy(w->update);
    if (w->unpresented) cairo_region_destroy(w->unpresented);
    if (w->surface) cairo_surface_destroy(w->surface);
    w->update = w->unpresented = nullptr;
    w->surface = nullptr;
}

}  // namespace

int g_procDepth = 0;

Window* FromHandle(HWND hwnd) {
    auto& live = TheTable().live;
    auto it = live.find(reinterpret_cast<uintptr_t>(hwnd));
    if (it == live.end() || it->second->dead) return nullptr;
    return it->second.get();
}

HWND NewHandle() {
    uintptr_t value = TheTable().next;
    TheTable().next += 4;
    return reinterpret_cast<HWND>(value);
}

void Register(Window* window) {
    TheTable().live[reinterpret_cast<uintptr_t>(window->handle)].reset(window);
}

void Unregister(Window* window) {
    auto& table = TheTable();
    auto it = table.live.find(reinterpret_cast<uintptr_t>(window->handle));
    if (it == table.live.end()) return;
    FreeWindow(window);
    table.graveyard.push_back(std::move(it->second));
    table.live.erase(it);
}

void CollectGraveyard() {
    if (g_procDepth == 0) TheTable().graveyard.clear();
}

std::vector<Window*> AllWindows() {
    std::vector<Window*> all;
    for (auto& [handle, w] : TheTable().live)
        if (!w->dead) all.push_back(w.get());
    return all;
}

std::vector<Window*>& TopLevels() { return TheTable().topLevels; }

Window* RootOf(Window* w) {
    while (w && w->parent) w = w->parent;
    return w;
}

bool IsVisibleChain(const Window* w) {
    for (; w; w = w->parent)
        if (!(w->style & WS_VISIBLE)) return false;
    return true;
}

bool IsEnabledChain(const Window* w) {
    for (; w; w = w->parent)
        if (w->style & WS_DISABLED) return false;
    return true;
}

bool IsDescendantOrSelf(const Window* ancestor, const Window* w) {
    for (; w; w = w->parent)
        if (w == ancestor) return true;
    return false;
}

POINT ClientOriginInRoot(const Window* w) {
    POINT p{0, 0};
    for (; w && w->parent; w = w->parent) {
        p.x += w->clientRect.left;
        p.y += w->clientRect.top;
    }
    return p;
}

POINT WindowOriginInRoot(const Window* w) {
    if (!w->parent) {
        return {w->windowRect.left - w->clientRect.left, w->windowRect.top - w->clientRect.top};
    }
    POINT p = ClientOriginInRoot(w->parent);
    return {p.x + w->windowRect.left, p.y + w->windowRect.top};
}

int Width(const RECT& r) { return r.right - r.left; }
int Height(const RECT& r) { return r.bottom - r.top; }

}  // namespace platform::user
