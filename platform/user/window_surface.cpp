// The top-level windows' client images, and presenting what painting changed.
#include "platform/user/window_surface.h"

#include <algorithm>
#include <vector>

#include "platform/user/backend_link.h"
#include "platform/user/copy_bits.h"
#include "platform/user/painted_area.h"
#include "platform/user/scrolled_image.h"
#include "platform/user/window_image.h"

namespace platform::user {

void EnsureSurface(Window* top) {
    EndCopyBatch();
    FinishScrolledImage(top);
    ForgetPainting(top);
    int width = std::max(1, Width(top->clientRect));
    int height = std::max(1, Height(top->clientRect));
    // A minimised window keeps its image for when it is restored.
    if (top->showState == ShowState::kMinimized && top->surface) return;
    if (top->onBackend && UseWindowImage(top, width, height)) return;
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

void MarkChanged(Window* top, const Region* area) {
    if (!top || !area) return;
    if (!top->unpresented) top->unpresented = RegionCreate();
    RegionUnion(top->unpresented, area);
}

void MarkChangedRect(Window* top, const RECT& area) {
    if (area.right <= area.left || area.bottom <= area.top) return;
    cairo_rectangle_int_t r{area.left, area.top, area.right - area.left, area.bottom - area.top};
    Region* region = RegionCreateRectangle(&r);
    MarkChanged(top, region);
    RegionDestroy(region);
}

// Each rectangle of the changed area is presented on its own: an edit box and
// a tile far apart are two small images, not one box around both. Pieces
// that nearly fill their bounding box (a scrolled grid and the gaps beside
// it), or very many that fill most of it, go as the box, which then costs
// less than the pieces; thin ones spread over the window (what a scroll
// leaves once the screen moved the rest) go as they are.
void PresentWindow(Window* top) {
    EndCopyBatch();
    // After a resize the backend may have a framebuffer of the new size only
    // now; the window moves into it.
    if (top->onBackend && top->showState != ShowState::kMinimized && top->surface)
        UseWindowImage(top, cairo_image_surface_get_width(top->surface), cairo_image_surface_get_height(top->surface));
    // What is compared or presented here is put back first, if a scroll
    // has not yet; the rest once the screen has this image.
    FinishScrolledImageIn(top, NotedArea(top));
    AddPaintedChanges(top);
    if (!top->unpresented || RegionIsEmpty(top->unpresented)) return;
    FinishScrolledImageIn(top, top->unpresented);
    // A hidden window's screen keeps its old pixels: the changes wait until
    // it is shown.
    if (!(top->style & WS_VISIBLE)) return;
    Region* changed = top->unpresented;
    top->unpresented = nullptr;
    if (!top->surface) {
        RegionDestroy(changed);
        return;
    }
    cairo_surface_flush(top->surface);
    constexpr int kMostRectangles = 8;
    TopLevelState state = StateOf(top);
    int count = RegionNumRectangles(changed);
    cairo_rectangle_int_t r;
    long long covered = 0;
    for (int i = 0; i < count; ++i) {
        RegionGetRectangle(changed, i, &r);
        covered += static_cast<long long>(r.width) * r.height;
    }
    RegionGetExtents(changed, &r);
    // Every image costs the screen a round trip; a few pixels more cost less.
    long long box = static_cast<long long>(r.width) * r.height;
    bool asBox = (count > kMostRectangles && covered * 2 >= box) || (count > 1 && covered * 20 >= box * 17);
    for (int i = 0; i < (asBox ? 1 : count); ++i) {
        if (!asBox) RegionGetRectangle(changed, i, &r);
        CurrentBackend().Present(state, RECT{r.x, r.y, r.x + r.width, r.y + r.height});
    }
    CurrentBackend().PresentDone(state);
    RegionDestroy(changed);
    FinishScrolledImage(top);
}

void PresentAll() {
    std::vector<HWND> tops;
    for (Window* t : TopLevels()) tops.push_back(t->handle);
    for (HWND h : tops)
        if (Window* t = FromHandle(h)) PresentWindow(t);
}

}  // namespace platform::user
