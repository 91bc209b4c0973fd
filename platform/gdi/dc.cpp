// Surface DCs: creation, the selected objects, colours, SaveDC/RestoreDC, the
// clip region and the viewport origin.
#include "platform/gdi/dc.h"

#include <unordered_set>
#include <utility>

#include "platform/gdi/surface_dc.h"

namespace platform::gdi {
namespace {

// Implements HDCs as addresses of DeviceContext objects, accepted only while they are in this set
// of live ones. CreateSurfaceDC enters a DC with default objects and a clip, the Win32 calls
// change its state alone, and SyncCairo carries clip and translation over to Cairo when something
// is to be drawn. A state owns a reference to its brush, pen and font and a clip region of its
// own, so states are duplicated with CopyState and given up with DropState. The set is never
// destroyed, so it stays usable while static objects are torn down at exit.
std::unordered_set<DeviceContext*>& LiveDcs() {
    static auto* live = new std::unordered_set<DeviceContext*>();
    return *live;
}

// The plain assignment duplicates only pointers. The added references and the separate region let
// either state be changed or dropped without touching the other.
DcState CopyState(const DcState& state) {
    DcState copy = state;
    Retain(copy.brush);
    Retain(copy.pen);
    Retain(copy.font);
    copy.clip = RegionCopy(state.clip);
    return copy;
}

// Only clip is cleared; the object pointers stay behind without a reference, so the state must be
// overwritten or discarded next.
void DropState(DcState& state) {
    Release(state.brush);
    Release(state.pen);
    Release(state.font);
    RegionDestroy(state.clip);
    state.clip = nullptr;
}

// Retains the new object before releasing the old one: reselecting an object whose only reference
// is this slot goes 1, 2, 1 instead of reaching 0 and being freed. The returned pointer carries no
// reference.
template <typename T>
T* Swap(T*& slot, T* object) {
    T* previous = slot;
    Retain(object);
    slot = object;
    Release(previous);
    return previous;
}

// Cutting a hole out of the middle of one rectangle, for example, leaves several and so gives
// COMPLEXREGION.
int RegionType(const Region* region) {
    int count = RegionNumRectangles(region);
    return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// A logical rectangle as a surface rectangle (empty when inverted).
cairo_rectangle_int_t SurfaceRect(const DeviceContext& dc, int left, int top, int right, int bottom) {
    // Corners may come in either order: left 30 and right 10 give a start of 10 and a width of 20,
    // before the DC's offsets are added.
    int l = SurfaceX(dc, std::min(left, right)), r = SurfaceX(dc, std::max(left, right));
    int t = SurfaceY(dc, std::min(top, bottom)), b = SurfaceY(dc, std::max(top, bottom));
    return cairo_rectangle_int_t{l, t, r - l, b - t};
}

}  // namespace

// The handle is looked up by address before it is ever dereferenced, so null or a deleted DC gives
// nullptr.
DeviceContext* DcFromHandle(HDC hdc) {
    auto* dc = reinterpret_cast<DeviceContext*>(hdc);
    return dc && LiveDcs().count(dc) ? dc : nullptr;
}

cairo_t* SyncCairo(DeviceContext& dc) {
    // Made for the first drawing that needs it: shapes, fills and text
    // drawn again write the pixels themselves, and most DCs draw nothing else.
    if (!dc.cairo) dc.cairo = cairo_create(dc.surface);
    cairo_t* cr = dc.cairo;
    // The context is reused between drawings, and cairo_clip can only narrow a clip, so the
    // previous one is reset first. The identity matrix must be in force here because the clip
    // rectangles are in surface coordinates.
    cairo_identity_matrix(cr);
    cairo_reset_clip(cr);
    cairo_new_path(cr);
    int count = RegionNumRectangles(dc.state.clip);
    for (int i = 0; i < count; ++i) {
        cairo_rectangle_int_t r;
        RegionGetRectangle(dc.state.clip, i, &r);
        cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    }
    // An empty region adds no rectangles, and clipping to an empty path shuts out all drawing, as
    // it should.
    cairo_clip(cr);
    // Comes after the clip, so that only what callers draw from here on is in logical coordinates.
    cairo_translate(cr, dc.origin.x + dc.state.viewport.x, dc.origin.y + dc.state.viewport.y);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    return cr;
}

// Takes its own reference to the surface and only reads clip, which stays the caller's and is in
// surface coordinates.
HDC CreateSurfaceDC(cairo_surface_t* surface, POINT origin, const Region* clip) {
    if (!surface) return nullptr;
    auto* dc = new DeviceContext();
    dc->surface = cairo_surface_reference(surface);
    dc->origin = origin;
    cairo_rectangle_int_t whole{0, 0, cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)};
    // Starting from the surface's bounds keeps the clip within it even when the given one reaches
    // further; later calls only narrow it or restore a saved one.
    dc->state.clip = RegionCreateRectangle(&whole);
    if (clip) RegionIntersect(dc->state.clip, clip);
    Swap(dc->state.brush, DefaultBrush());
    Swap(dc->state.pen, DefaultPen());
    Swap(dc->state.font, DefaultFont());
    LiveDcs().insert(dc);
    return reinterpret_cast<HDC>(dc);
}

void DeleteSurfaceDC(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return;
    // Leaves the set first, so the handle is refused from here on.
    LiveDcs().erase(dc);
    // Levels saved but never restored still hold references and regions.
    for (DcState& state : dc->saved) DropState(state);
    DropState(dc->state);
    cairo_surface_flush(dc->surface);
    if (dc->cairo) cairo_destroy(dc->cairo);
    cairo_surface_destroy(dc->surface);
    delete dc;
}

bool SurfaceHasDCs(cairo_surface_t* surface) {
    for (const DeviceContext* dc : LiveDcs())
        if (dc->surface == surface) return true;
    return false;
}

// The region still belongs to the DC: RestoreDC or deletion destroys it, and clip calls change it
// in place.
const Region* SurfaceClipOf(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? dc->state.clip : nullptr;
}

// The context is borrowed from the DC. Later clip or viewport changes reach it only at the next
// sync.
cairo_t* CairoOf(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? SyncCairo(*dc) : nullptr;
}

}  // namespace platform::gdi

using namespace platform::gdi;

HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ handle) {
    DeviceContext* dc = DcFromHandle(hdc);
    GdiObject* object = ObjectFromHandle(handle);
    if (!dc || !object) return nullptr;
    // The object's kind picks the slot, so selecting a pen leaves brush and font alone.
    switch (object->kind) {
        case ObjectKind::kBrush: return Swap(dc->state.brush, static_cast<Brush*>(object));
        case ObjectKind::kPen: return Swap(dc->state.pen, static_cast<Pen*>(object));
        case ObjectKind::kFont: return Swap(dc->state.font, static_cast<Font*>(object));
    }
    return nullptr;
}

COLORREF WINAPI SetTextColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = DcFromHandle(hdc);
    // The top byte is dropped, so a stored colour can never equal CLR_INVALID.
    return dc ? std::exchange(dc->state.textColour, colour & 0xFFFFFF) : CLR_INVALID;
}

COLORREF WINAPI GetTextColor(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? dc->state.textColour : CLR_INVALID;
}

COLORREF WINAPI SetBkColor(HDC hdc, COLORREF colour) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? std::exchange(dc->state.bkColour, colour & 0xFFFFFF) : CLR_INVALID;
}

COLORREF WINAPI GetBkColor(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? dc->state.bkColour : CLR_INVALID;
}

int WINAPI SetBkMode(HDC hdc, int mode) {
    DeviceContext* dc = DcFromHandle(hdc);
    // An unknown mode leaves the old one in place; 0 is neither of the two modes, so it can report
    // failure.
    if (!dc || (mode != OPAQUE && mode != TRANSPARENT)) return 0;
    return std::exchange(dc->state.bkMode, mode);
}

int WINAPI GetBkMode(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    return dc ? dc->state.bkMode : 0;
}

int WINAPI SaveDC(HDC hdc) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return 0;
    dc->saved.push_back(CopyState(dc->state));
    // The new depth names the level: the first save returns 1.
    return static_cast<int>(dc->saved.size());
}

// saved > 0 names a level SaveDC returned; saved < 0 counts back from the latest.
BOOL WINAPI RestoreDC(HDC hdc, int saved) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    int depth = static_cast<int>(dc->saved.size());
    // With three levels saved, -1 gives level 3 and -3 gives level 1, while -4 gives 0 and is
    // refused.
    int level = saved < 0 ? depth + saved + 1 : saved;
    if (saved == 0 || level < 1 || level > depth) return FALSE;
    // Restoring level 1 of 3 drops levels 3 and 2 unused, which leaves the wanted one on top.
    while (static_cast<int>(dc->saved.size()) > level) {
        DropState(dc->saved.back());
        dc->saved.pop_back();
    }
    DropState(dc->state);
    dc->state = dc->saved.back();  // the saved state's references move over
    // DcState has no destructor, so this releases nothing that the current state now owns.
    dc->saved.pop_back();
    return TRUE;
}

int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return ERROR_REGION;
    cairo_rectangle_int_t r = SurfaceRect(*dc, left, top, right, bottom);
    // The clip can only shrink here; widening it again takes a SaveDC beforehand and a RestoreDC.
    RegionIntersectRectangle(dc->state.clip, &r);
    return RegionType(dc->state.clip);
}

int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return ERROR_REGION;
    cairo_rectangle_int_t r = SurfaceRect(*dc, left, top, right, bottom);
    RegionSubtractRectangle(dc->state.clip, &r);
    return RegionType(dc->state.clip);
}

BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT previous) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc) return FALSE;
    if (previous) *previous = dc->state.viewport;
    // Replaces the offset instead of adding to it. With origin (10, 20) and viewport (5, 0),
    // logical (1, 1) lies at (16, 21) on the surface.
    dc->state.viewport = POINT{x, y};
    return TRUE;
}

BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT origin) {
    DeviceContext* dc = DcFromHandle(hdc);
    if (!dc || !origin) return FALSE;
    *origin = dc->state.viewport;
    return TRUE;
}
