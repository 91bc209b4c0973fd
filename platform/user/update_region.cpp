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
#include "platform/user/scrolled_image.h"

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

void ClipRegionToRect(Region* region, const RECT& r) {
    cairo_rectangle_int_t c = ToCairo(r);
    RegionIntersectRectangle(region, &c);
}

bool Overlap(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The region's bounding box (top-level client coordinates) in the client
// coordinates of a window whose client area starts at `origin`.
RECT ExtentsFrom(const Region* region, POINT origin) {
    return Offset(Extents(region), POINT{-origin.x, -origin.y});
}

// Cuts all of `cuts` out of the region in one pass over it: a panel's
// visible region loses a dozen tiles at once, and each cut on its own would
// go over every rectangle the ones before it left.
void SubtractAll(Region* region, const std::vector<cairo_rectangle_int_t>& cuts) {
    if (cuts.empty()) return;
    if (cuts.size() == 1) {
        RegionSubtractRectangle(region, &cuts[0]);
        return;
    }
    Region* all = RegionCreateRectangles(cuts.data(), static_cast<int>(cuts.size()));
    RegionSubtract(region, all);
    RegionDestroy(all);
}

// Only the siblings over what is left of the region cut it: a tile of a
// long grid has dozens above it, nearly all elsewhere.
void CutCoveringSiblings(Region* region, const Window* w) {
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

bool NeedsPaint(const Window* w) { return w->update && !RegionIsEmpty(w->update); }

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

RECT Extents(const Region* region) {
    if (!region || RegionIsEmpty(region)) return RECT{0, 0, 0, 0};
    cairo_rectangle_int_t e;
    RegionGetExtents(region, &e);
    return RECT{e.x, e.y, e.x + e.width, e.y + e.height};
}

Region* VisibleRegion(const Window* w, bool client, const RECT* within) {
    cairo_rectangle_int_t whole = ToCairo(InRoot(w, client));
    Region* region = RegionCreateRectangle(&whole);
    if (within) ClipRegionToRect(region, *within);
    const Window* root = w;
    while (root->parent) root = root->parent;
    if (!IsVisibleChain(w) || root->showState == ShowState::kMinimized) {
        RegionSubtract(region, region);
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

void InvalidateRegion(Window* w, const Region* region, bool erase, Children children) {
    // A scroll's moves mostly uncover nothing the copies do not fill.
    if (!w || w->dead || RegionIsEmpty(region) || !IsVisibleChain(w)) return;
    RECT extents = Extents(region);
    Region* part = RegionCopy(region);
    POINT origin = ClientOriginInRoot(w);
    // Only the children over the area asked about cut it.
    RECT asked = extents;
    OffsetRect(&asked, origin.x, origin.y);
    Region* visible = VisibleRegion(w, true, &asked);
    RegionTranslate(visible, -origin.x, -origin.y);
    RegionIntersect(part, visible);
    RegionDestroy(visible);
    if (!RegionIsEmpty(part)) {
        if (!w->update) w->update = RegionCreate();
        RegionUnion(w->update, part);
        if (erase) w->erase = true;
    }
    RegionDestroy(part);
    if (children == Children::kNone || (children == Children::kByStyle && (w->style & WS_CLIPCHILDREN))) return;
    for (Window* c : w->children) {
        if (!(c->style & WS_VISIBLE) || !Overlap(c->windowRect, extents)) continue;
        Region* under = RegionCopy(region);
        ClipRegionToRect(under, c->windowRect);
        if (!RegionIsEmpty(under)) {
            Region* inClient = RegionCopy(under);
            ClipRegionToRect(inClient, c->clientRect);
            if (!RegionEqual(inClient, under)) c->ncDirty = true;
            RegionTranslate(inClient, -c->clientRect.left, -c->clientRect.top);
            InvalidateRegion(c, inClient, erase, children);
            RegionDestroy(inClient);
        }
        RegionDestroy(under);
    }
}

void InvalidateRectIn(Window* w, const RECT* rect, bool erase, Children children) {
    if (!w) return;
    RECT r = rect ? *rect : RECT{0, 0, Width(w->clientRect), Height(w->clientRect)};
    if (r.right <= r.left || r.bottom <= r.top) return;
    cairo_rectangle_int_t c = ToCairo(r);
    Region* region = RegionCreateRectangle(&c);
    InvalidateRegion(w, region, erase, children);
    RegionDestroy(region);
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

HDC MakeWindowDC(const Window* w, bool client, const Region* limit) {
    EndCopyBatchBeforeDrawing(w, client);  // the image is about to change
    const Window* root = w;
    while (root->parent) root = root->parent;
    if (!root->surface) return nullptr;
    Region* clip = VisibleRegion(w, client);
    if (!client) {
        cairo_rectangle_int_t inner = ToCairo(InRoot(w, true));
        RegionSubtractRectangle(clip, &inner);
    }
    POINT origin = client ? ClientOriginInRoot(w) : WindowOriginInRoot(w);
    if (limit) {
        Region* moved = RegionCopy(limit);
        RegionTranslate(moved, origin.x, origin.y);
        RegionIntersect(clip, moved);
        RegionDestroy(moved);
    }
    // Where a scroll has still to put pixels back, it does so first.
    FinishScrolledImageIn(const_cast<Window*>(root), clip);
    HDC hdc = platform::gdi::CreateSurfaceDC(root->surface, origin, clip);
    RegionDestroy(clip);
    return hdc;
}

}  // namespace platform::user
