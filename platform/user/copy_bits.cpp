// Copying a moved child's pixels within its top-level image.
#include "platform/user/copy_bits.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/move_pixels.h"
#include "platform/user/backend_link.h"
#include "platform/user/copy_order.h"
#include "platform/user/painted_area.h"
#include "platform/user/scrolled_image.h"
#include "platform/user/update_region.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

struct Before {
    RECT place{};           // the window rectangle, parent coordinates
    bool overlaps = false;  // it overlapped a visible sibling: whose pixels are whose is unclear
    bool moved = false;     // it has a copy in the batch
};

// A copy still to be made: `to` (top-level client coordinates) gets the
// pixels `shift` away from it.
struct PendingCopy {
    Region* to;
    POINT shift;
};

struct Batch {
    const Window* parent = nullptr;
    Window* root = nullptr;  // whose image it is
    cairo_surface_t* image = nullptr;
    // The visible children as the batch began, in address order to be found
    // again. A batch begins at every scroll step, so this is a vector whose
    // memory stays for the next one rather than a node per child.
    std::vector<std::pair<const Window*, Before>> before;
    std::vector<PendingCopy> copies;  // in the order the windows moved
    Region* copied = nullptr;         // the union of the copies' destinations
    bool uniform = true;              // every copy moves by the same shift
    Region* leftOut = nullptr;        // uncovered areas not invalidated for the copies
};

Batch g_batch;

Before* Found(const Window* w) {
    auto at = std::lower_bound(g_batch.before.begin(), g_batch.before.end(), w,
                               [](const auto& entry, const Window* key) { return std::less<>()(entry.first, key); });
    return at != g_batch.before.end() && at->first == w ? &at->second : nullptr;
}

bool MovedInBatch(const Window* w) {
    const Before* found = Found(w);
    return found && found->moved;
}

RECT ClientInRoot(const Window* a) {
    if (!a->parent) return RECT{0, 0, Width(a->clientRect), Height(a->clientRect)};
    return Offset(a->clientRect, ClientOriginInRoot(a->parent));
}

// Marks the children that overlap a visible sibling: sorted by top, each is
// compared only with those that begin above its bottom.
void MarkOverlaps(std::vector<std::pair<const Window*, Before>>& children) {
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return a.second.place.top < b.second.place.top; });
    for (size_t i = 0; i < children.size(); ++i) {
        const RECT& a = children[i].second.place;
        for (size_t j = i + 1; j < children.size() && children[j].second.place.top < a.bottom; ++j) {
            const RECT& b = children[j].second.place;
            RECT common;
            if (IntersectRect(&common, &a, &b)) children[i].second.overlaps = children[j].second.overlaps = true;
        }
    }
}

void Begin(const Window* moved, const RECT& oldWindow) {
    EndCopyBatch();
    g_batch.parent = moved->parent;
    g_batch.root = RootOf(const_cast<Window*>(moved));
    g_batch.image = g_batch.root->surface;
    std::vector<std::pair<const Window*, Before>>& children = g_batch.before;
    children.reserve(moved->parent->children.size());
    for (const Window* c : moved->parent->children) {
        if (!(c->style & WS_VISIBLE)) continue;
        RECT place = c == moved ? oldWindow : c->windowRect;
        if (place.right > place.left && place.bottom > place.top) children.push_back({c, Before{place}});
    }
    MarkOverlaps(children);
    std::sort(children.begin(), children.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first); });
}

// What of the window's old place showed its own, finished pixels: inside
// every ancestor's client area and out of covering siblings of the
// ancestors, less every pending update of it and its descendants. `shift`
// takes current top-level coordinates of its descendants back to the old place.
void SubtractPending(Region* region, const Window* w, POINT shift) {
    if (!(w->style & WS_VISIBLE)) return;
    if (w->update) {
        Region* pending = RegionCopy(w->update);
        POINT origin = ClientOriginInRoot(w);
        RegionTranslate(pending, origin.x - shift.x, origin.y - shift.y);
        RegionSubtract(region, pending);
        RegionDestroy(pending);
    }
    if (w->ncDirty && w->parent) {
        cairo_rectangle_int_t r = ToCairo(Offset(w->windowRect, ClientOriginInRoot(w->parent)));
        r.x -= shift.x;
        r.y -= shift.y;
        Region* frame = RegionCreateRectangle(&r);
        cairo_rectangle_int_t inner = ToCairo(Offset(ClientInRoot(w), POINT{-shift.x, -shift.y}));
        RegionSubtractRectangle(frame, &inner);
        RegionSubtract(region, frame);
        RegionDestroy(frame);
    }
    for (const Window* c : w->children) SubtractPending(region, c, shift);
}

Region* ValidBefore(const Window* w, const RECT& place, POINT shift) {
    cairo_rectangle_int_t whole = ToCairo(Offset(place, ClientOriginInRoot(w->parent)));
    Region* region = RegionCreateRectangle(&whole);
    for (const Window* a = w->parent; a; a = a->parent) {
        cairo_rectangle_int_t inside = ToCairo(ClientInRoot(a));
        RegionIntersectRectangle(region, &inside);
    }
    for (const Window* x = w->parent; x->parent; x = x->parent) {
        if (!(x->style & WS_CLIPSIBLINGS)) continue;
        for (const Window* sibling : x->parent->children) {
            if (sibling == x) break;
            if (!(sibling->style & WS_VISIBLE)) continue;
            cairo_rectangle_int_t r = ToCairo(Offset(sibling->windowRect, ClientOriginInRoot(x->parent)));
            RegionSubtractRectangle(region, &r);
        }
    }
    SubtractPending(region, w, shift);
    return region;
}

struct Pixels {
    unsigned char* data;
    int stride;
};

// Copies that move by different amounts: each reads from the image as it
// was before any of them.
void CopyThroughSaved(const Pixels& image, const std::vector<PendingCopy>& copies) {
    Region* from = RegionCreate();
    for (const PendingCopy& c : copies) {
        Region* source = RegionCopy(c.to);
        RegionTranslate(source, -c.shift.x, -c.shift.y);
        RegionUnion(from, source);
        RegionDestroy(source);
    }
    cairo_rectangle_int_t e;
    RegionGetExtents(from, &e);
    RegionDestroy(from);
    platform::gdi::SavedPixels saved = platform::gdi::SavePixels(image.data, image.stride, e);
    for (const PendingCopy& c : copies) platform::gdi::PutSavedPixels(image.data, image.stride, saved, c.to, c.shift);
}

// Copies that move by different amounts, made one after the other in the
// image when an order exists in which none overwrites what a later one reads;
// false when there is none.
bool CopyInOrder(const Pixels& image, const std::vector<PendingCopy>& copies) {
    std::vector<CopyBoxes> boxes(copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        RegionGetExtents(copies[i].to, &boxes[i].to);
        boxes[i].from = boxes[i].to;
        boxes[i].from.x -= copies[i].shift.x;
        boxes[i].from.y -= copies[i].shift.y;
    }
    std::vector<size_t> order = InPlaceCopyOrder(boxes);
    if (order.size() != copies.size()) return false;
    for (size_t i : order) platform::gdi::MovePixelsInPlace(image.data, image.stride, copies[i].to, copies[i].shift);
    return true;
}

// What of `to`, moved by `shift`, the screen can move itself: where it showed
// what the image held at both ends. It may show other pixels where changes
// wait to be presented and where painting was noted and not yet compared.
// Those are left out as sources, and as destinations too: a noted area is
// later compared with its pixels from before the painting, which must stay
// what the screen shows there, so what lands in it has to be presented.
Region* MovableOnScreen(const Window* root, const Region* to, POINT shift) {
    Region* movable = RegionCopy(to);
    Region* differs = RegionCreate();
    if (root->unpresented) RegionUnion(differs, root->unpresented);
    if (const Region* noted = NotedArea(root)) RegionUnion(differs, noted);
    RegionSubtract(movable, differs);
    RegionTranslate(differs, shift.x, shift.y);
    RegionSubtract(movable, differs);
    RegionDestroy(differs);
    return movable;
}

bool OnScreen(const Window* root) {
    return root->onBackend && (root->style & WS_VISIBLE) && root->showState != ShowState::kMinimized;
}

// The copies in `to` are marked changed, less what the screen moved itself
// (only a screen that shows the window's image, and only in a scroll).
void MarkCopied(Window* root, const Region* to, const POINT* shift) {
    NoteCopiedInto(root, to);
    if (!shift || !OnScreen(root)) {
        MarkChanged(root, to);
        return;
    }
    Region* movable = MovableOnScreen(root, to, *shift);
    Region* changed = RegionCopy(to);
    if (!RegionIsEmpty(movable) && CurrentBackend().MovePresented(StateOf(root), movable, *shift))
        RegionSubtract(changed, movable);
    MarkChanged(root, changed);
    RegionDestroy(changed);
    RegionDestroy(movable);
}

// What w is about to repaint, where it shows (top-level client coordinates).
Region* VisibleUpdate(const Window* w) {
    if (!w->update) return RegionCreate();
    Region* region = RegionCopy(w->update);
    POINT origin = ClientOriginInRoot(w);
    RegionTranslate(region, origin.x, origin.y);
    Region* visible = VisibleRegion(w, true);
    RegionIntersect(region, visible);
    RegionDestroy(visible);
    return region;
}

// What the parent is about to repaint (top-level client coordinates).
Region* ParentRepaints() { return g_batch.parent ? VisibleUpdate(g_batch.parent) : RegionCreate(); }

// Where the parent is about to repaint anyway, the pixels a scroll brings
// there move too: what lay beside the moved children (the background between
// tiles) moves with them, so the repaint finds it already as it paints it
// and a screen that moves the pixels itself has nothing new to be shown
// there. Nothing the parent repaints can be left wrong by it.
//
// When the screen is shown every changed pixel instead, only the rows the
// children's copies pass through move along. There the background between
// them makes each row of the move one unbroken run, which memory streams
// faster than the pieces between tiles; a row with no copy in it (the gap
// between two rows of tiles) is the parent's to paint, and moving it first
// would only read memory for nothing.
Region* RepaintedAlongside(const Region* repainted, POINT shift, bool screenMoves) {
    Region* region = RegionCopy(repainted);
    cairo_rectangle_int_t source = ToCairo(ClientInRoot(g_batch.parent));
    source.x += shift.x;
    source.y += shift.y;
    RegionIntersectRectangle(region, &source);
    if (screenMoves) return region;
    cairo_rectangle_int_t extents;
    RegionGetExtents(region, &extents);
    std::vector<cairo_rectangle_int_t> bands(static_cast<size_t>(RegionNumRectangles(g_batch.copied)));
    for (size_t i = 0; i < bands.size(); ++i) {
        RegionGetRectangle(g_batch.copied, static_cast<int>(i), &bands[i]);
        bands[i].x = extents.x;
        bands[i].width = extents.width;
    }
    Region* rows = RegionCreateRectangles(bands.data(), static_cast<int>(bands.size()));
    RegionIntersect(region, rows);
    RegionDestroy(rows);
    return region;
}

// Not a scroll after all: what was left out for the copies is invalidated as
// it would have been, for whoever shows there now.
void StopLeavingOut() {
    g_batch.uniform = false;
    if (!g_batch.leftOut) return;
    NoteUncovered(g_batch.root, g_batch.leftOut);
    POINT origin = ClientOriginInRoot(g_batch.parent);
    RegionTranslate(g_batch.leftOut, -origin.x, -origin.y);
    InvalidateRegion(const_cast<Window*>(g_batch.parent), g_batch.leftOut, true, Children::kAll);
    RegionDestroy(g_batch.leftOut);
    g_batch.leftOut = nullptr;
}

// Adds what w and its descendants are about to repaint, where each shows
// (top-level client coordinates).
void AddRepainted(Region* region, const Window* w) {
    if (!(w->style & WS_VISIBLE)) return;
    if (w->update && !RegionIsEmpty(w->update)) {
        Region* update = VisibleUpdate(w);
        RegionUnion(region, update);
        RegionDestroy(update);
    }
    for (const Window* c : w->children) AddRepainted(region, c);
}

// The rows of the root's image where the scrolled parent lies, frame and all:
// where a scroll repaints.
std::pair<int, int> ParentRows() {
    const Window* parent = g_batch.parent;
    if (!parent->parent) return {0, Height(parent->clientRect)};
    RECT place = Offset(parent->windowRect, ClientOriginInRoot(parent->parent));
    return {place.top, place.bottom};
}

void MakeCopies() {
    if (g_batch.copies.empty() || !g_batch.image) return;
    FinishScrolledImage(g_batch.root);
    cairo_surface_t* image = g_batch.image;
    cairo_surface_flush(image);
    Pixels pixels{cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image)};
    if (g_batch.uniform) {
        POINT shift = g_batch.copies.front().shift;
        Region* to = RegionCopy(g_batch.copied);
        Region* repainted = ParentRepaints();
        bool screenMoves = OnScreen(g_batch.root) && CurrentBackend().MovesPresented(StateOf(g_batch.root));
        Region* alongside = RepaintedAlongside(repainted, shift, screenMoves);
        RegionUnion(to, alongside);
        RegionDestroy(alongside);
        // All copies move by the same amount (a scroll): made in place, or
        // by starting the image further on where it lies in a ring.
        auto [activeTop, activeBottom] = ParentRows();
        Region* painted = RegionCreate();
        AddRepainted(painted, g_batch.parent);
        bool scrolled = ScrollImageRows(g_batch.root, to, painted, shift, activeTop, activeBottom);
        RegionDestroy(painted);
        if (!scrolled) {
            platform::gdi::MovePixelsInPlace(pixels.data, pixels.stride, to, shift);
            cairo_surface_mark_dirty(image);
        }
        MarkCopied(g_batch.root, to, &shift);
        // What the parent repaints where nothing moved to (the strip a scroll
        // brings into view) still shows what moved away: its repaint goes to
        // the screen as it is, without being compared with those pixels.
        RegionSubtract(repainted, to);
        NoteUncovered(g_batch.root, repainted);
        RegionDestroy(repainted);
        RegionDestroy(to);
    } else {
        if (!CopyInOrder(pixels, g_batch.copies)) CopyThroughSaved(pixels, g_batch.copies);
        cairo_surface_mark_dirty(image);
        for (const PendingCopy& c : g_batch.copies) MarkCopied(g_batch.root, c.to, nullptr);
    }
}

}  // namespace

Region* CopyMovedBits(Window* w, const RECT& oldWindow) {
    if (!w->parent) return nullptr;
    Window* root = RootOf(w);
    if (!root->surface || !IsVisibleChain(w) || root->showState == ShowState::kMinimized) return nullptr;
    // A window that moves again (a second scroll before anything drew) ends
    // the batch: each batch is then one move of each window.
    bool again = MovedInBatch(w);
    if (g_batch.parent != w->parent || g_batch.image != root->surface || again) Begin(w, oldWindow);
    Before* found = Found(w);
    if (!found || found->overlaps) return nullptr;
    const RECT& place = found->place;
    if (Width(place) != Width(w->windowRect) || Height(place) != Height(w->windowRect)) return nullptr;
    POINT shift{w->windowRect.left - place.left, w->windowRect.top - place.top};

    Region* copied = ValidBefore(w, place, shift);
    RegionTranslate(copied, shift.x, shift.y);
    Region* visible = VisibleRegion(w, false);
    RegionIntersect(copied, visible);
    RegionDestroy(visible);
    // Both ends lie on the image.
    cairo_rectangle_int_t bounds{0, 0, cairo_image_surface_get_width(root->surface),
                                 cairo_image_surface_get_height(root->surface)};
    RegionIntersectRectangle(copied, &bounds);
    cairo_rectangle_int_t source = bounds;
    source.x += shift.x;
    source.y += shift.y;
    RegionIntersectRectangle(copied, &source);
    if (RegionIsEmpty(copied)) {
        RegionDestroy(copied);
        return nullptr;
    }
    // Made when the batch ends, before anything reads or draws the image.
    if (!g_batch.copies.empty()) {
        POINT first = g_batch.copies.front().shift;
        if (g_batch.uniform && (first.x != shift.x || first.y != shift.y)) StopLeavingOut();
    }
    g_batch.copies.push_back(PendingCopy{RegionCopy(copied), shift});
    if (!g_batch.copied) g_batch.copied = RegionCreate();
    RegionUnion(g_batch.copied, copied);
    found->moved = true;
    return copied;
}

void EndCopyBatchBeforeDrawing(const Window* w, bool client) {
    if (!client && w == g_batch.parent) return;
    EndCopyBatch();
}

void LeaveOutPendingCopies(const Window* moved, POINT shift, Region* region) {
    const Window* parent = moved->parent;
    if (g_batch.parent != parent || !g_batch.copied || !g_batch.uniform || !(parent->style & WS_CLIPCHILDREN)) return;
    // A window that moves again uncovers its own copy: the batch ends then.
    if (MovedInBatch(moved)) return;
    POINT common = g_batch.copies.front().shift;
    if (common.x != shift.x || common.y != shift.y) return;
    POINT origin = ClientOriginInRoot(parent);
    RegionTranslate(region, origin.x, origin.y);
    Region* left = RegionCopy(region);
    RegionIntersect(left, g_batch.copied);
    if (!g_batch.leftOut) g_batch.leftOut = RegionCreate();
    RegionUnion(g_batch.leftOut, left);
    RegionDestroy(left);
    RegionSubtract(region, g_batch.copied);
    RegionTranslate(region, -origin.x, -origin.y);
}

void EndCopyBatch() {
    MakeCopies();
    for (PendingCopy& c : g_batch.copies) RegionDestroy(c.to);
    if (g_batch.copied) RegionDestroy(g_batch.copied);
    if (g_batch.leftOut) RegionDestroy(g_batch.leftOut);
    // The vectors keep their memory for the next batch.
    std::vector<std::pair<const Window*, Before>> before = std::move(g_batch.before);
    std::vector<PendingCopy> copies = std::move(g_batch.copies);
    before.clear();
    copies.clear();
    g_batch = Batch{};
    g_batch.before = std::move(before);
    g_batch.copies = std::move(copies);
}

}  // namespace platform::user
