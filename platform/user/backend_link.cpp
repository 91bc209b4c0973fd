// The active backend, the top-level images and presenting them.
#include "platform/user/backend_link.h"

#include "platform/backend/headless/headless_backend.h"
#include "platform/user/painting.h"

namespace platform {
namespace {

std::unique_ptr<Backend>& Active() {
    static auto* backend = new std::unique_ptr<Backend>();
    return *backend;
}

}  // namespace

Backend& CurrentBackend() {
    auto& active = Active();
    if (!active) active = headless::MakeHeadlessBackend(1920, 1080);
    return *active;
}

void InstallBackend(std::unique_ptr<Backend> backend) {
    Active() = std::move(backend);
    if (!Active()) return;
    // Windows that outlive a change of backend appear on the new one.
    for (auto it = user::TopLevels().rbegin(); it != user::TopLevels().rend(); ++it) {
        Active()->Create(user::StateOf(*it));
        Active()->Sync(user::StateOf(*it), kSyncAll & ~kSyncActivate);
    }
}

}  // namespace platform

namespace platform::user {
namespace {

int g_fromBackend = 0;

}  // namespace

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
    top->onBackend = true;
    CurrentBackend().Create(StateOf(top));
}

void DestroyOnBackend(Window* top) {
    if (top->onBackend) CurrentBackend().Destroy(top->handle);
    top->onBackend = false;
}

void EnsureSurface(Window* top) {
    int width = std::max(1, Width(top->clientRect));
    int height = std::max(1, Height(top->clientRect));
    // A minimised window keeps its image for when it is restored.
    if (top->showState == ShowState::kMinimized && top->surface) return;
    if (top->surface && cairo_image_surface_get_width(top->surface) == width &&
        cairo_image_surface_get_height(top->surface) == height)
        return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (top->surface) {
        // The screen keeps what was there: old pixels stay at the top left.
        cairo_surface_flush(top->surface);
        cairo_set_source_surface(cr, top->surface, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        cairo_surface_destroy(top->surface);
    }
    cairo_destroy(cr);
    top->surface = surface;
}

void MarkChanged(Window* top, const cairo_region_t* area) {
    if (!top || !area) return;
    if (!top->unpresented) top->unpresented = cairo_region_create();
    cairo_region_union(top->unpresented, area);
}

void MarkChangedRect(Window* top, const RECT& area) {
    if (area.right <= area.left || area.bottom <= area.top) return;
    cairo_rectangle_int_t r{area.left, area.top, area.right - area.left, area.bottom - area.top};
    cairo_region_t* region = cairo_region_create_rectangle(&r);
    MarkChanged(top, region);
    cairo_region_destroy(region);
}

void PresentWindow(Window* top) {
    if (!top->unpresented || cairo_region_is_empty(top->unpresented)) return;
    cairo_rectangle_int_t e;
    cairo_region_get_extents(top->unpresented, &e);
    cairo_region_destroy(top->unpresented);
    top->unpresented = nullptr;
    if (!(top->style & WS_VISIBLE) || !top->surface) return;
    cairo_surface_flush(top->surface);
    CurrentBackend().Present(StateOf(top), RECT{e.x, e.y, e.x + e.width, e.y + e.height});
}

void PresentAll() {
    std::vector<HWND> tops;
    for (Window* t : TopLevels()) tops.push_back(t->handle);
    for (HWND h : tops)
        if (Window* t = FromHandle(h)) PresentWindow(t);
}

}  // namespace platform::user
