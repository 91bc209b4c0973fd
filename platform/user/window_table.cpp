// The handle table and the window tree's small helpers.
//
// Handles are counted up from a fixed start and never reused, so a handle kept
// past its window's destruction fails every lookup instead of naming a new
// window. Destroyed windows wait in a graveyard until no window procedure is
// running, because a caller up the stack may still hold the record.
#include <memory>
#include <vector>

#include "platform/user/copy_bits.h"
#include "platform/user/painted_area.h"
#include "platform/user/scrolled_image.h"
#include "platform/user/window.h"

namespace platform::user {
namespace {

// The live windows by handle: a handle is its slot's number, counted in
// steps of four from kFirstHandle, so finding a window (hundreds of times at
// every scroll step) is an index, not a hash. A destroyed window leaves its
// slot empty for good, as its handle is never given again: a pointer's worth
// of memory for each window a run creates.
constexpr uintptr_t kFirstHandle = 0x10010;
constexpr uintptr_t kHandleStep = 4;

struct Table {
    std::vector<std::unique_ptr<Window>> live;
    std::vector<std::unique_ptr<Window>> graveyard;
    std::vector<Window*> topLevels;
};

Table& TheTable() {
    static auto* table = new Table();
    return *table;
}

// The slot a handle names, or nullptr when it names none there could be.
std::unique_ptr<Window>* SlotOf(HWND hwnd) {
    auto& live = TheTable().live;
    uintptr_t value = reinterpret_cast<uintptr_t>(hwnd);
    if (value < kFirstHandle || (value - kFirstHandle) % kHandleStep != 0) return nullptr;
    uintptr_t slot = (value - kFirstHandle) / kHandleStep;
    return slot < live.size() ? &live[slot] : nullptr;
}

void FreeWindow(Window* w) {
    EndCopyBatch();
    DropScrolledImage(w);
    ForgetPainting(w);
    if (w->update) RegionDestroy(w->update);
    if (w->unpresented) RegionDestroy(w->unpresented);
    if (w->surface) cairo_surface_destroy(w->surface);
    w->update = w->unpresented = nullptr;
    w->surface = nullptr;
}

}  // namespace

int g_procDepth = 0;

Window* FromHandle(HWND hwnd) {
    std::unique_ptr<Window>* slot = SlotOf(hwnd);
    if (!slot || !*slot || (*slot)->dead) return nullptr;
    return slot->get();
}

HWND NewHandle() {
    auto& live = TheTable().live;
    HWND handle = reinterpret_cast<HWND>(kFirstHandle + live.size() * kHandleStep);
    live.emplace_back();
    return handle;
}

void Register(Window* window) {
    std::unique_ptr<Window>* slot = SlotOf(window->handle);
    if (slot) slot->reset(window);
}

void Unregister(Window* window) {
    std::unique_ptr<Window>* slot = SlotOf(window->handle);
    if (!slot || slot->get() != window) return;
    FreeWindow(window);
    TheTable().graveyard.push_back(std::move(*slot));
}

void CollectGraveyard() {
    if (g_procDepth == 0) TheTable().graveyard.clear();
}

std::vector<Window*> AllWindows() {
    std::vector<Window*> all;
    for (auto& w : TheTable().live)
        if (w && !w->dead) all.push_back(w.get());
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
