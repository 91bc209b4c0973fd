// How the window manager tells the backend about its top-level windows.
#include "platform/user/backend_link.h"

#include "platform/user/window_image.h"

namespace platform::user {
namespace {

// Takes snapshots of top-level windows and passes them to the current backend when a window is
// created, changed or destroyed. This counter holds the number of live FromBackendScope objects,
// and SyncTop stays silent while it is above zero. The window's onBackend flag limits updates to
// windows that CreateOnBackend has announced.
int g_fromBackend = 0;

}  // namespace

// Counting instead of setting a flag lets scopes nest: the inner one's end leaves the outer one in
// force.
FromBackendScope::FromBackendScope() { ++g_fromBackend; }
FromBackendScope::~FromBackendScope() { --g_fromBackend; }

TopLevelState StateOf(const Window* top) {
    TopLevelState s;
    s.hwnd = top->handle;
    s.title = top->text;
    s.windowRect = top->windowRect;
    s.clientRect = top->clientRect;
    s.style = top->style;
    s.exStyle = top->exStyle;
    s.visible = (top->style & WS_VISIBLE) != 0;
    s.showState = int(top->showState);
    s.enabled = !(top->style & WS_DISABLED);
    s.owner = top->owner ? top->owner->handle : nullptr;
    s.minTrackSize = SIZE{top->limits.ptMinTrackSize.x, top->limits.ptMinTrackSize.y};
    s.maxTrackSize = SIZE{top->limits.ptMaxTrackSize.x, top->limits.ptMaxTrackSize.y};
    s.icon = top->cls ? top->cls->wc.hIcon : nullptr;
    s.surface = top->surface;
    return s;
}

void SyncTop(Window* top, unsigned flags) {
    if (!top || top->parent || !top->onBackend || g_fromBackend > 0 || top->destroying) return;
    CurrentBackend().Sync(StateOf(top), flags);
}

void CreateOnBackend(Window* top) {
    // Set before the call, so a SyncTop reached from within Create is not dropped.
    top->onBackend = true;
    CurrentBackend().Create(StateOf(top));
}

void DestroyOnBackend(Window* top) {
    LeaveWindowImage(top);
    // The flag makes a repeated call harmless to the backend, which gets one Destroy per Create.
    if (top->onBackend) CurrentBackend().Destroy(top->handle);
    top->onBackend = false;
}

}  // namespace platform::user
