// Copying a moved child's pixels within its top-level image.
#include "platform/user/copy_bits.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/gdi/move_pixels.h"
#include "platform/user/backend_link.h"
#include "platform/user/copy_order.h"
#include "platform/user/painted_area.h"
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
    cairo_region_t* to;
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
    std::vector<PendingCopy> copies;    // in the order the windows moved
    cairo_region_t* copied = nullptr;   // the union of the copies' destinations
    bool uniform = true;                // every copy moves by the same shift
    cairo_region_t* leftOut = nullptr;  // uncovered areas not invalidated for the copies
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
void SubtractPending(cairo_region_t* region, const Window* w, POINT shift) {
    if (!(w->style & WS_VISIBLE)) return;
    if (w->update) {
        cairo_region_t* pending = cairo_region_copy(w->update);
        POINT origin = ClientOriginInRoot(w);
        cairo_region_translate(pending, origin.x - shift.x, origin.y - shift.y);
        cairo_region_subtract(region, pending);
        cairo_region_destroy(pending);
    }
    if (w->ncDirty && w->parent) {
        cairo_rectangle_int_t r = ToCairo(Offset(w->windowRect, ClientOriginInRoot(w->parent)));
        r.x -= shift.x;
        r.y -= shift.y;
        cairo_region_t* frame = cairo_region_create_rectangle(&r);
        cairo_rectangle_int_t inner = ToCairo(Offset(ClientInRoot(w), POINT{-shift.x, -shift.y}));
        cairo_region_subtract_rectangle(frame, &inner);
        cairo_region_subtract(region, frame);
        cairo_region_destroy(frame);
    }
    for (const Window* c : w->children) SubtractPending(region, c, shift);
}

cairo_region_t* ValidBefore(const Window* w, const RECT& place, POINT shift) {
    cairo_rectangle_int_t whole = ToCairo(Offset(place, ClientOriginInRoot(w->parent)));
    cairo_region_t* region = cairo_region_create_rectangle(&whole);
    for (const Window* a = w->parent; a; a = a->parent) {
        cairo_rectangle_int_t inside = ToCairo(ClientInRoot(a));
        cairo_region_intersect_rectangle(region, &inside);
    }
    for (const Window* x = w->parent; x->parent; x = x->parent) {
        if (!(x->style & WS_CLIPSIBLINGS)) continue;
        for (const Window* sibling : x->parent->children) {
            if (sibling == x) break;
            if (!(sibling->style & WS_VISIBLE)) continue;
            cairo_rectangle_int_t r = ToCairo(Offset(sibling->windowRect, ClientOriginInRoot(x->parent)));
            cairo_region_subtract_rectangle(region, &r);
        }
    }
    SubtractPending(region, w, shift);
    return region;
}

struct Pixels {
    unsigned char* data;
    int stride;
    uint32_t* Row(int y) const { return reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride); }
};

// Copies that move by different amounts: each reads from the image as it
// was before any of them.
void CopyThroughSaved(const Pixels& image, const std::vector<PendingCopy>& copies) {
    cairo_region_t* from = cairo_region_create();
    for (const PendingCopy& c : copies) {
        cairo_region_t* source = cairo_region_copy(c.to);
        cairo_region_translate(source, -c.shift.x, -c.shift.y);
        cairo_region_union(from, source);
        cairo_region_destroy(source);
    }
    cairo_rectangle_int_t e;
    cairo_region_get_extents(from, &e);
    cairo_region_destroy(from);
    // Every pixel of it is written before it is read.
    std::unique_ptr<uint32_t[]> saved(new uint32_t[size_t(e.width) * size_t(e.height)]);
    for (int y = 0; y < e.height; ++y)
        std::memcpy(&saved[size_t(y) * size_t(e.width)], image.Row(e.y + y) + e.x, size_t(e.width) * 4);
    for (const PendingCopy& c : copies) {
        for (int i = 0; i < cairo_region_num_rectangles(c.to); ++i) {
            cairo_rectangle_int_t r;
            cairo_region_get_rectangle(c.to, i, &r);
            for (int y = r.y; y < r.y + r.height; ++y) {
                size_t at = size_t(y - c.shift.y - e.y) * size_t(e.width) + size_t(r.x - c.shift.x - e.x);
                std::memcpy(image.Row(y) + r.x, &saved[at], size_t(r.width) * 4);
            }
        }
    }
}

// Copies that move by different amounts, made one after the other in the
// image when an order exists in which none overwrites what a later one reads;
// false when there is none.
bool CopyInOrder(const Pixels& image, const std::vector<PendingCopy>& copies) {
    std::vector<CopyBoxes> boxes(copies.size());
    for (size_t i = 0; i < copies.size(); ++i) {
        cairo_region_get_extents(copies[i].to, &boxes[i].to);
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
cairo_region_t* MovableOnScreen(const Window* root, const cairo_region_t* to, POINT shift) {
    cairo_region_t* movable = cairo_region_copy(to);
    cairo_region_t* differs = cairo_region_create();
    if (root->unpresented) cairo_region_union(differs, root->unpresented);
    if (const cairo_region_t* noted = NotedArea(root)) cairo_region_union(differs, noted);
    cairo_region_subtract(movable, differs);
    cairo_region_translate(differs, shift.x, shift.y);
    cairo_region_subtract(movable, differs);
    cairo_region_destroy(differs);
    return movable;
}

bool OnScreen(const Window* root) {
    return root->onBackend && (root->style & WS_VISIBLE) && root->showState != ShowState::kMinimized;
}

// The copies in `to` are marked changed, less what the screen moved itself
// (only a screen that shows the window's image, and only in a scroll).
void MarkCopied(Window* root, const cairo_region_t* to, const POINT* shift) {
    NoteCopiedInto(root, to);
    if (!shift || !OnScreen(root)) {
        MarkChanged(root, to);
        return;
    }
    cairo_region_t* movable = MovableOnScreen(root, to, *shift);
    cairo_region_t* changed = cairo_region_copy(to);
    if (!cairo_region_is_empty(movable) && CurrentBackend().MovePresented(StateOf(root), movable, *shift))
        cairo_region_subtract(changed, movable);
    MarkChanged(root, changed);
    cairo_region_destroy(changed);
    cairo_region_destroy(movable);
}

// What the parent is about to repaint (top-level client coordinates).
cairo_region_t* ParentRepaints() {
    const Window* parent = g_batch.parent;
    if (!parent || !parent->update) return cairo_region_create();
    cairo_region_t* region = cairo_region_copy(parent->update);
    POINT origin = ClientOriginInRoot(parent);
    cairo_region_translate(region, origin.x, origin.y);
    cairo_region_t* visible = VisibleRegion(parent, true);
    cairo_region_intersect(region, visible);
    cairo_region_destroy(visible);
    return region;
}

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
cairo_region_t* RepaintedAlongside(const cairo_region_t* repainted, POINT shift, bool screenMoves) {
    cairo_region_t* region = cairo_region_copy(repainted);
    cairo_rectangle_int_t source = ToCairo(ClientInRoot(g_batch.parent));
    source.x += shift.x;
    source.y += shift.y;
    cairo_region_intersect_rectangle(region, &source);
    if (screenMoves) return region;
    cairo_rectangle_int_t extents;
    cairo_region_get_extents(region, &extents);
    cairo_region_t* rows = cairo_region_create();
    for (int i = 0; i < cairo_region_num_rectangles(g_batch.copied); ++i) {
        cairo_rectangle_int_t r;
        cairo_region_get_rectangle(g_batch.copied, i, &r);
        cairo_rectangle_int_t band{extents.x, r.y, extents.width, r.height};
        cairo_region_union_rectangle(rows, &band);
    }
    cairo_region_intersect(region, rows);
    cairo_region_destroy(rows);
    return region;
}

// Not a scroll after all: what was left out for the copies is invalidated as
// it would have been, for whoever shows there now.
void StopLeavingOut() {
    g_batch.uniform = false;
    if (!g_batch.leftOut) return;
    NoteUncovered(g_batch.root, g_batch.leftOut);
    POINT origin = ClientOriginInRoot(g_batch.parent);
    cairo_region_translate(g_batch.leftOut, -origin.x, -origin.y);
    InvalidateRegion(const_cast<Window*>(g_batch.parent), g_batch.leftOut, true, Children::kAll);
    cairo_region_destroy(g_batch.leftOut);
    g_batch.leftOut = nullptr;
}

void MakeCopies() {
    if (g_batch.copies.empty() || !g_batch.image) return;
    cairo_surface_t* image = g_batch.image;
    cairo_surface_flush(image);
    Pixels pixels{cairo_image_surface_get_data(image), cairo_image_surface_get_stride(image)};
    if (g_batch.uniform) {
        POINT shift = g_batch.copies.front().shift;
        cairo_region_t* to = cairo_region_copy(g_batch.copied);
        cairo_region_t* repainted = ParentRepaints();
        bool screenMoves = OnScreen(g_batch.root) && CurrentBackend().MovesPresented(StateOf(g_batch.root));
        cairo_region_t* alongside = RepaintedAlongside(repainted, shift, screenMoves);
        cairo_region_union(to, alongside);
        cairo_region_destroy(alongside);
        // All copies move by the same amount (a scroll): made in place.
        platform::gdi::MovePixelsInPlace(pixels.data, pixels.stride, to, shift);
        cairo_surface_mark_dirty(image);
        MarkCopied(g_batch.root, to, &shift);
        // What the parent repaints where nothing moved to (the strip a scroll
        // brings into view) still shows what moved away: its repaint goes to
        // the screen as it is, without being compared with those pixels.
        cairo_region_subtract(repainted, to);
        NoteUncovered(g_batch.root, repainted);
        cairo_region_destroy(repainted);
        cairo_region_destroy(to);
    } else {
        if (!CopyInOrder(pixels, g_batch.copies)) CopyThroughSaved(pixels, g_batch.copies);
        cairo_surface_mark_dirty(image);
        for (const PendingCopy& c : g_batch.copies) MarkCopied(g_batch.root, c.to, nullptr);
    }
}

}  // namespace

cairo_region_t* CopyMovedBits(Window* w, const RECT& oldWindow) {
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

    cairo_region_t* copied = ValidBefore(w, place, shift);
    cairo_region_translate(copied, shift.x, shift.y);
    cairo_region_t* visible = VisibleRegion(w, false);
    cairo_region_intersect(copied, visible);
    cairo_region_destroy(visible);
    // Both ends lie on the image.
    cairo_rectangle_int_t bounds{0, 0, cairo_image_surface_get_width(root->surface),
                                 cairo_image_surface_get_height(root->surface)};
    cairo_region_intersect_rectangle(copied, &bounds);
    cairo_rectangle_int_t source = bounds;
    source.x += shift.x;
    source.y += shift.y;
    cairo_region_intersect_rectangle(copied, &source);
    if (cairo_region_is_empty(copied)) {
        cairo_region_destroy(copied);
        return nullptr;
    }
    // Made when the batch ends, before anything reads or draws the image.
    if (!g_batch.copies.empty()) {
        POINT first = g_batch.copies.front().shift;
        if (g_batch.uniform && (first.x != shift.x || first.y != shift.y)) StopLeavingOut();
    }
    g_batch.copies.push_back(PendingCopy{cairo_region_copy(copied), shift});
    if (!g_batch.copied) g_batch.copied = cairo_region_create();
    cairo_region_union(g_batch.copied, copied);
    found->moved = true;
    return copied;
}

void EndCopyBatchBeforeDrawing(const Window* w, bool client) {
    if (!client && w == g_batch.parent) return;
    EndCopyBatch();
}

void LeaveOutPendingCopies(const Window* moved, POINT shift, cairo_region_t* region) {
    const Window* parent = moved->parent;
    if (g_batch.parent != parent || !g_batch.copied || !g_batch.uniform || !(parent->style & WS_CLIPCHILDREN)) return;
    // A window that moves again uncovers its own copy: the batch ends then.
    if (MovedInBatch(moved)) return;
    POINT common = g_batch.copies.front().shift;
    if (common.x != shift.x || common.y != shift.y) return;
    POINT origin = ClientOriginInRoot(parent);
    cairo_region_translate(region, origin.x, origin.y);
    cairo_region_t* left = cairo_region_copy(region);
    cairo_region_intersect(left, g_batch.copied);
    if (!g_batch.leftOut) g_batch.leftOut = cairo_region_create();
    cairo_region_union(g_batch.leftOut, left);
    cairo_region_destroy(left);
    cairo_region_subtract(region, g_batch.copied);
    cairo_region_translate(region, -origin.x, -origin.y);
}

void EndCopyBatch() {
    MakeCopies();
    for (PendingCopy& c : g_batch.copies) cairo_region_destroy(c.to);
    if (g_batch.copied) cairo_region_destroy(g_batch.copied);
    if (g_batch.leftOut) cairo_region_destroy(g_batch.leftOut);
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
