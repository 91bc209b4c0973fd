// The painting calls a window procedure makes: InvalidateRect, ValidateRect,
// RedrawWindow, UpdateWindow, BeginPaint/EndPaint, GetDC.
#include <algorithm>
#include <unordered_map>

#include "platform/gdi/surface_dc.h"
#include "platform/user/copy_bits.h"
#include "platform/user/painted_area.h"
#include "platform/user/update_region.h"
#include "platform/user/window_surface.h"

namespace platform::user {
namespace {

// DCs from GetDC, so that ReleaseDC knows which image changed.
std::unordered_map<HDC, HWND>& WindowDcs() {
    static auto* dcs = new std::unordered_map<HDC, HWND>();
    return *dcs;
}

void Validate(Window* w, const RECT* rect, bool children) {
    if (w->update) {
        if (rect) {
            cairo_rectangle_int_t r{rect->left, rect->top, std::max(0, int(rect->right - rect->left)),
                                    std::max(0, int(rect->bottom - rect->top))};
            RegionSubtractRectangle(w->update, &r);
        } else {
            RegionDestroy(w->update);
            w->update = nullptr;
        }
    }
    if (!w->update || RegionIsEmpty(w->update)) w->erase = false;
    if (!children) return;
    for (Window* c : w->children) Validate(c, nullptr, true);
}

// The whole visible client area of a window, as a changed area of its image.
void MarkClientChanged(Window* w) {
    Region* visible = VisibleRegion(w, true);
    MarkChanged(RootOf(w), visible);
    RegionDestroy(visible);
}

}  // namespace

}  // namespace platform::user

using namespace platform;
using namespace platform::user;

BOOL WINAPI InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
    if (!hwnd) {
        // The whole screen: every top-level window repaints.
        for (Window* top : TopLevels()) InvalidateRectIn(top, nullptr, erase, Children::kAll);
        return TRUE;
    }
    Window* w = FromHandle(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    InvalidateRectIn(w, rect, erase, Children::kByStyle);
    return TRUE;
}

BOOL WINAPI ValidateRect(HWND hwnd, const RECT* rect) {
    Window* w = FromHandle(hwnd);
    if (!w) return hwnd ? FALSE : TRUE;
    Validate(w, rect, false);
    return TRUE;
}

BOOL WINAPI RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    bool allChildren = (flags & RDW_ALLCHILDREN) != 0;
    Children children = (flags & RDW_NOCHILDREN) ? Children::kNone
                        : allChildren                ? Children::kAll
                                                     : Children::kByStyle;
    if (flags & RDW_INVALIDATE) {
        if (flags & RDW_FRAME) w->ncDirty = true;
        InvalidateRectIn(w, rect, (flags & RDW_ERASE) != 0, children);
    }
    if (flags & RDW_VALIDATE) Validate(w, rect, allChildren);
    if (flags & RDW_UPDATENOW) {
        UpdateNow(w, !(flags & RDW_NOCHILDREN));
        PresentAll();
    }
    return TRUE;
}

BOOL WINAPI UpdateWindow(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return FALSE;
    UpdateNow(w, true);
    PresentAll();
    return TRUE;
}

HDC WINAPI BeginPaint(HWND hwnd, LPPAINTSTRUCT paint) {
    Window* w = FromHandle(hwnd);
    if (!w || !paint) return nullptr;
    *paint = PAINTSTRUCT{};
    PaintNonClientIfDirty(w);
    if (!(w = FromHandle(hwnd))) return nullptr;
    // Moves still to be copied are made while the update region is still the
    // window's: what it is about to repaint moves with them.
    EndCopyBatch();
    Region* region = w->update ? w->update : RegionCreate();
    w->update = nullptr;
    bool erase = w->erase;
    w->erase = false;
    HDC hdc = MakeWindowDC(w, true, region);
    paint->hdc = hdc;
    paint->rcPaint = Extents(region);
    // What the DC can reach is presented as far as the painting really
    // changes it: the update region less the children and siblings over it.
    if (const Region* reach = platform::gdi::SurfaceClipOf(hdc)) NotePainting(RootOf(w), reach);
    RegionDestroy(region);
    // A window whose class has no brush leaves the erasing to its painting.
    paint->fErase = erase && hdc ? !SendMessageW(hwnd, WM_ERASEBKGND, WPARAM(hdc), 0) : FALSE;
    return hdc;
}

BOOL WINAPI EndPaint(HWND, const PAINTSTRUCT* paint) {
    if (paint && paint->hdc) platform::gdi::DeleteSurfaceDC(paint->hdc);
    return TRUE;
}

HDC WINAPI GetDC(HWND hwnd) {
    Window* w = FromHandle(hwnd);
    if (!w) return nullptr;
    HDC hdc = MakeWindowDC(w, true, nullptr);
    if (hdc) WindowDcs()[hdc] = hwnd;
    return hdc;
}

int WINAPI ReleaseDC(HWND, HDC hdc) {
    auto& dcs = WindowDcs();
    auto it = dcs.find(hdc);
    if (it == dcs.end()) return 0;
    if (Window* w = FromHandle(it->second)) MarkClientChanged(w);
    dcs.erase(it);
    platform::gdi::DeleteSurfaceDC(hdc);
    return 1;
}
