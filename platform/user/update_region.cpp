// Invalidation and visibility: which pixels of which window need painting,
// and which window paints next.
//
// Windows' rules, which the program's drawing relies on: invalidating a parent
// without WS_CLIPCHILDREN also invalidates the children it covers, and they
// paint after it so they end up on top; with WS_CLIPCHILDREN the children are
// cut out of the parent, and a region lying entirely under children paints
// nothing at all. Invalidating a child never invalidates its parent.
#include "platform/user/update_region.h"

#include <algorithm>
#include <vector>

#include "platform/gdi/surface_dc.h"
#include "platform/user/copy_bits.h"

namespace platform::user {

cairo_rectangle_int_t ToCairo(const RECT& r) {
    return {r.left, r.top, std::max(0, int(r.right - r.left)), std::max(0, int(r.bottom - r.top))};
}

RECT Offset(RECT r, POINT by) { return {r.left + by.x, r.top + by.y, r.right + by.x, r.bottom + by.y}; }

namespace {

// A window's rectangle in its top-level's client coordinates.
RECT InRoot(const Window* w, bool client) {
    if (!w->parent) {
        RECT c{0, 0, Width(w->clientRect), Height(w->clientRect)};
        if (client) return c;
        return Offset(RECT{0, 0, Width(w->windowRect), Height(w->windowRect)}, WindowOriginInRoot(w));
    }
    POINT origin = ClientOriginInRoot(w->parent);
    return Offset(client ? w->clientRect : w->windowRect, origin);
}

void ClipRegionToRect(cairo_region_t* region, const RECT& r) {
    cairo_rectangle_int_t c = ToCairo(r);
    cairo_region_intersect_rectangle(region, &c);
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The region's bounding box (top-level client coordinates) in the client
// coordinates of a window whose client area starts at `origin`.
RECT ExtentsFrom(const cairo_region_t* region, POINT origin) {
    return Offset(Extents(region), POINT{-origin.x, -origin.y});
}

// Cuts all of `cuts` out of the region in one pass over it: a panel's
// visible region loses a dozen tiles at once, and each cut on its own would
// go over every rectangle the ones before it left.
void SubtractAll(cairo_region_t* region, const std::vector<cairo_rectangle_int_t>& cuts) {
    if (cuts.empty()) return;
    if (cuts.size() == 1) {
        cairo_region_subtract_rectangle(region, &cuts[0]);
        return;
    }
    cairo_region_t* all = cairo_region_create_rectangles(cuts.data(), static_cast<int>(cuts.size()));
    cairo_region_subtract(region, all);
    cairo_region_destroy(all);
}

// Only the siblings over what is left of the region cut it: a tile of a
// long grid has dozens above it, nearly all elsewhere.
void CutCoveringSiblings(cairo_region_t* region, const Window* w) {
    std::vector<cairo_rectangle_int_t> cuts;
    for (const Window* x = w; x->parent; x = x->parent) {
        if (!(x->style & WS_CLIPSIBLINGS)) continue;
        POINT origin = ClientOriginInRoot(x->parent);
        RECT left = ExtentsFrom(region, origin);
        cuts.clear();
        for (const Window* sibling : x->parent->children) {
            if (sibling == x) break;  // the rest lie below
            if ((sibling->style & WS_VISIBLE) && Overlap(sibling->windowRect, left))
                cuts.push_back(ToCairo(Offset(sibling->windowRect, origin)));
        }
        SubtractAll(region, cuts);
    }
}

bool HasNonClient(const Window* w) {
    return w->parent && (Width(w->windowRect) != Width(w->clientRect) || Height(w->windowRect) != Height(w->clientRect));
}

bool NeedsPaint(const Window* w) { return w->update && !cairo_region_is_empty(w->update); }

// Whether w or a visible descendant has a frame or a client area to paint.
// It only reads, so it can look through the tree without the care the
// painting itself needs; most of a grid has nothing to paint.
bool HasPaintWork(const Window* w) {
    if (!(w->style & WS_VISIBLE) || w->dead) return false;
    if (w->ncDirty || NeedsPaint(w)) return true;
    for (const Window* c : w->children)
        if (HasPaintWork(c)) return true;
    return false;
}

Window* FindPaint(Window* w, Window* filter) {
    if (!HasPaintWork(w)) return nullptr;
    if (!w->parent && w->showState == ShowState::kMinimized) return nullptr;
    HWND handle = w->handle;
    PaintNonClientIfDirty(w);
    if (!FromHandle(handle)) return nullptr;
    if (NeedsPaint(w) && (!filter || IsDescendantOrSelf(filter, w))) return w;
    // Children paint bottom first, so that the topmost ends up on top. Those
    // with nothing to paint are passed over by looking only; from the first
    // that has, painting a frame may change the tree, so the rest are visited
    // by handle, as they were then.
    for (size_t i = w->children.size(); i-- > 0;) {
        if (!HasPaintWork(w->children[i])) continue;
        constexpr size_t kFew = 32;
        HWND few[kFew];
        std::vector<HWND> many;
        HWND* rest = few;
        if (i + 1 > kFew) {
            many.resize(i + 1);
            rest = many.data();
        }
        for (size_t j = 0; j <= i; ++j) rest[j] = w->children[i - j]->handle;
        for (size_t j = 0; j <= i; ++j)
            if (Window* c = FromHandle(rest[j]))
                if (Window* found = FindPaint(c, filter)) return found;
        return nullptr;
    }
    return nullptr;
}

}  // namespace

RECT Extents(const cairo_region_t* region) {
    if (!region || cairo_region_is_empty(region)) return RECT{0, 0, 0, 0};
    cairo_rectangle_int_t e;
    cairo_region_get_extents(region, &e);
    return RECT{e.x, e.y, e.x + e.width, e.y + e.height};
}

cairo_region_t* VisibleRegion(const Window* w, bool client, const RECT* within) {
    cairo_rectangle_int_t whole = ToCairo(InRoot(w, client));
    cairo_region_t* region = cairo_region_create_rectangle(&whole);
    if (within) ClipRegionToRect(region, *within);
    const Window* root = w;
    while (root->parent) root = root->parent;
    if (!IsVisibleChain(w) || root->showState == ShowState::kMinimized) {
        cairo_region_subtract(region, region);
        return region;
    }
    for (const Window* a = w->parent; a; a = a->parent) ClipRegionToRect(region, InRoot(a, true));
    CutCoveringSiblings(region, w);
    if (client && (w->style & WS_CLIPCHILDREN)) {
        // Children wholly outside what is left cut nothing; most of a long
        // scrolled list is.
        POINT origin = ClientOriginInRoot(w);
        RECT left = ExtentsFrom(region, origin);
        std::vector<cairo_rectangle_int_t> cuts;
        for (const Window* c : w->children) {
            if ((c->style & WS_VISIBLE) && Overlap(c->windowRect, left))
                cuts.push_back(ToCairo(Offset(c->windowRect, origin)));
        }
        SubtractAll(region, cuts);
    }
    return region;
}

void InvalidateRegion(Window* w, const cairo_region_t* region, bool erase, Children children) {
    // A scroll's moves mostly uncover nothing the copies do not fill.
    if (!w || w->dead || cairo_region_is_empty(region) || !IsVisibleChain(w)) return;
    RECT extents = Extents(region);
    cairo_region_t* part = cairo_region_copy(region);
    POINT origin = ClientOriginInRoot(w);
    // Only the children over the area asked about cut it.
    RECT asked = extents;
    OffsetRect(&asked, origin.x, origin.y);
    cairo_region_t* visible = VisibleRegion(w, true, &asked);
    cairo_region_translate(visible, -origin.x, -origin.y);
    cairo_region_intersect(part, visible);
    cairo_region_destroy(visible);
    if (!cairo_region_is_empty(part)) {
        if (!w->update) w->update = cairo_region_create();
        cairo_region_union(w->update, part);
        if (erase) w->erase = true;
    }
    cairo_region_destroy(part);
    if (children == Children::kNone || (children == Children::kByStyle && (w->style & WS_CLIPCHILDREN))) return;
    for (Window* c : w->children) {
        if (!(c->style & WS_VISIBLE) || !Overlap(c->windowRect, extents)) continue;
        cairo_region_t* under = cairo_region_copy(region);
        ClipRegionToRect(under, c->windowRect);
        if (!cairo_region_is_empty(under)) {
            cairo_region_t* inClient = cairo_region_copy(under);
            ClipRegionToRect(inClient, c->clientRect);
            if (!cairo_region_equal(inClient, under)) c->ncDirty = true;
            cairo_region_translate(inClient, -c->clientRect.left, -c->clientRect.top);
            InvalidateRegion(c, inClient, erase, children);
            cairo_region_destroy(inClient);
        }
        cairo_region_destroy(under);
    }
}

void InvalidateRectIn(Window* w, const RECT* rect, bool erase, Children children) {
    if (!w) return;
    RECT r = rect ? *rect : RECT{0, 0, Width(w->clientRect), Height(w->clientRect)};
    if (r.right <= r.left || r.bottom <= r.top) return;
    cairo_rectangle_int_t c = ToCairo(r);
    cairo_region_t* region = cairo_region_create_rectangle(&c);
    InvalidateRegion(w, region, erase, children);
    cairo_region_destroy(region);
}

void InvalidateTree(Window* w, bool erase) {
    if (!w) return;
    w->ncDirty = HasNonClient(w);
    InvalidateRectIn(w, nullptr, erase, Children::kByStyle);
    for (Window* c : w->children) InvalidateTree(c, erase);
}

HWND NextWindowToPaint(HWND filter) {
    Window* f = filter ? FromHandle(filter) : nullptr;
    std::vector<HWND> tops;
    for (Window* t : TopLevels()) tops.push_back(t->handle);
    for (HWND top : tops)
        if (Window* t = FromHandle(top))
            if (Window* found = FindPaint(t, f)) return found->handle;
    return nullptr;
}

void PaintNonClientIfDirty(Window* w) {
    if (!w->ncDirty) return;
    w->ncDirty = false;
    if (!HasNonClient(w) || !IsVisibleChain(w)) return;
    SendMessageW(w->handle, WM_NCPAINT, 1, 0);
}

void UpdateNow(Window* w, bool children) {
    if (!w || !IsVisibleChain(w)) return;
    HWND handle = w->handle;
    PaintNonClientIfDirty(w);
    if (!FromHandle(handle)) return;
    if (NeedsPaint(w)) SendMessageW(handle, WM_PAINT, 0, 0);
    if (!children || !(w = FromHandle(handle))) return;
    std::vector<HWND> kids;
    for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) kids.push_back((*it)->handle);
    for (HWND kid : kids) UpdateNow(FromHandle(kid), true);
}

HDC MakeWindowDC(const Window* w, bool client, const cairo_region_t* limit) {
    EndCopyBatchBeforeDrawing(w, client);  // the image is about to change
    const Window* root = w;
    while (root->parent) root = root->parent;
    if (!root->surface) return nullptr;
    cairo_region_t* clip = VisibleRegion(w, client);
    if (!client) {
        cairo_rectangle_int_t inner = ToCairo(InRoot(w, true));
        cairo_region_subtract_rectangle(clip, &inner);
    }
    POINT origin = client ? ClientOriginInRoot(w) : WindowOriginInRoot(w);
    if (limit) {
        cairo_region_t* moved = cairo_region_copy(limit);
        cairo_region_translate(moved, origin.x, origin.y);
        cairo_region_intersect(clip, moved);
        cairo_region_destroy(moved);
    }
    HDC hdc = platform::gdi::CreateSurfaceDC(root->surface, origin, clip);
    cairo_region_destroy(clip);
    return hdc;
}

}  // namespace platform::user
