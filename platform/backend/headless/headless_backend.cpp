// The headless backend: what the window manager tells a screen, kept in
// memory, and the scenario script run whenever the program waits for input.
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/gdi/move_pixels.h"

namespace headless {
namespace {

// A null surface measures 0, so the size checks in Present and MovePresented see a missing image
// as different from a non-empty one.
int SurfaceWidth(cairo_surface_t* s) { return s ? cairo_image_surface_get_width(s) : 0; }
int SurfaceHeight(cairo_surface_t* s) { return s ? cairo_image_surface_get_height(s) : 0; }

// A white image of the given size that keeps the old one's pixels at the top
// left, as the window manager's own image does when a window grows.
cairo_surface_t* Resized(cairo_surface_t* old, int width, int height) {
    // At least 1 by 1, so a window with an empty client area still gets an image with a pixel in
    // it.
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(1, width), std::max(1, height));
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    if (old) {
        cairo_set_source_surface(cr, old, 0, 0);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_paint(cr);
        // Takes over the old image and frees it, so the caller must overwrite its own pointer with
        // the result.
        cairo_surface_destroy(old);
    }
    cairo_destroy(cr);
    return image;
}

long long RegionArea(const platform::Region* region) {
    long long area = 0;
    for (int i = 0; i < platform::RegionNumRectangles(region); ++i) {
        cairo_rectangle_int_t r;
        platform::RegionGetRectangle(region, i, &r);
        // Widened before the multiplication, so a large rectangle cannot overflow int. Rectangles
        // of 10 by 4 and 5 by 2 give 50.
        area += static_cast<long long>(r.width) * r.height;
    }
    return area;
}

void TakeGeometry(ScreenWindow& w, const platform::TopLevelState& s) {
    w.windowRect = s.windowRect;
    w.clientRect = s.clientRect;
    w.style = s.style;
    w.exStyle = s.exStyle;
}

}  // namespace

HeadlessBackend::HeadlessBackend(int width, int height) : size_{width, height} {}

HeadlessBackend::~HeadlessBackend() {
    // ScreenWindow does not free its own image, so whatever drops a record has to destroy the
    // pixels first, here and in Destroy.
    for (auto& w : windows_)
        if (w->pixels) cairo_surface_destroy(w->pixels);
}

// Records are held by unique_ptr, so the pointer stays good while Raise reorders windows_; it dies
// with Destroy.
ScreenWindow* HeadlessBackend::FindMutable(HWND window) {
    for (auto& w : windows_)
        if (w->hwnd == window) return w.get();
    return nullptr;
}

const ScreenWindow* HeadlessBackend::Find(HWND window) const {
    for (const auto& w : windows_)
        if (w->hwnd == window) return w.get();
    return nullptr;
}

const ScreenWindow* HeadlessBackend::FindByTitle(const std::u16string& title) const {
    for (const auto& w : windows_)
        if (w->title == title) return w.get();
    return nullptr;
}

std::vector<HWND> HeadlessBackend::ZOrder() const {
    std::vector<HWND> order;
    for (const auto& w : windows_) order.push_back(w->hwnd);
    return order;
}

void HeadlessBackend::Create(const platform::TopLevelState& state) {
    // Drops a record left under the same handle, so a handle never has two. Destroy ignores an
    // unknown one.
    Destroy(state.hwnd);
    auto w = std::make_unique<ScreenWindow>();
    w->hwnd = state.hwnd;
    windows_.insert(windows_.begin(), std::move(w));
    // Sync looks the record up by handle, so it must already be in windows_. Activation is left
    // out: the new window is on top as inserted, and it stays at the front for the next line.
    Sync(state, platform::kSyncAll & ~platform::kSyncActivate);
    ScreenWindow* created = windows_.front().get();
    created->pixels = Resized(nullptr, created->clientRect.right - created->clientRect.left,
                              created->clientRect.bottom - created->clientRect.top);
}

void HeadlessBackend::Destroy(HWND window) {
    auto found = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->hwnd == window; });
    if (found == windows_.end()) return;
    if ((*found)->pixels) cairo_surface_destroy((*found)->pixels);
    windows_.erase(found);
}

void HeadlessBackend::Raise(HWND window) {
    auto found = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w->hwnd == window; });
    if (found == windows_.end()) return;
    // Moved out before the erase, which would otherwise destroy the record along with its slot.
    std::unique_ptr<ScreenWindow> w = std::move(*found);
    windows_.erase(found);
    windows_.insert(windows_.begin(), std::move(w));
}

// Copies only the groups named in flags; a field that changed without its flag keeps the old value
// here.
void HeadlessBackend::Sync(const platform::TopLevelState& state, unsigned flags) {
    ScreenWindow* w = FindMutable(state.hwnd);
    if (!w) return;
    if (flags & platform::kSyncTitle) w->title = state.title;
    if (flags & platform::kSyncGeometry) TakeGeometry(*w, state);
    if (flags & platform::kSyncVisibility) {
        w->visible = state.visible;
        w->showState = state.showState;
    }
    if (flags & platform::kSyncEnabled) w->enabled = state.enabled;
    if (flags & platform::kSyncLimits) {
        w->minTrackSize = state.minTrackSize;
        w->maxTrackSize = state.maxTrackSize;
    }
    if (flags & platform::kSyncIcon) w->icon = state.icon;
    if (flags & platform::kSyncOwner) w->owner = state.owner;
    if (flags & platform::kSyncActivate) {
        Raise(state.hwnd);
        // Owned windows stay above their owner, as a modal popup must.
        std::vector<HWND> owned;
        // Collected first, because Raise reorders windows_ and would upset this loop.
        for (const auto& other : windows_)
            if (other->owner == state.hwnd) owned.push_back(other->hwnd);
        // Raised from the lowest up, which keeps their order among themselves. If O owns A and B
        // and the order is A, B, C, O, raising O gives O, A, B, C; then B and A go up, ending in
        // A, B, O, C.
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) Raise(*it);
    }
}

void HeadlessBackend::Present(const platform::TopLevelState& state, const RECT& dirty) {
    ++presents_;
    ScreenWindow* w = FindMutable(state.hwnd);
    if (!w || !state.surface) return;
    ++w->presents;
    int width = SurfaceWidth(state.surface), height = SurfaceHeight(state.surface);
    if (SurfaceWidth(w->pixels) != width || SurfaceHeight(w->pixels) != height)
        w->pixels = Resized(w->pixels, width, height);
    RECT whole{0, 0, width, height}, counted;
    // Only the part inside the surface counts: for a 100 by 50 surface, a dirty rectangle from
    // (90, 40) to (120, 60) adds 10 * 10 = 100.
    if (IntersectRect(&counted, &dirty, &whole))
        presentedPixels_ += static_cast<long long>(counted.right - counted.left) * (counted.bottom - counted.top);
    cairo_t* cr = cairo_create(w->pixels);
    cairo_rectangle(cr, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
    // Pixels outside the dirty rectangle keep what was presented earlier, so a change the window
    // did not report stays invisible.
    cairo_clip(cr);
    cairo_set_source_surface(cr, state.surface, 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
}

// Returns false with nothing moved or counted when the screen cannot do the move itself.
bool HeadlessBackend::MovePresented(const platform::TopLevelState& state, const platform::Region* to, POINT shift) {
    ScreenWindow* w = FindMutable(state.hwnd);
    if (refuseMoves_ || !w || !state.surface || platform::RegionIsEmpty(to)) return false;
    // The screen's image takes the window's size first, as a present would.
    int width = SurfaceWidth(state.surface), height = SurfaceHeight(state.surface);
    if (SurfaceWidth(w->pixels) != width || SurfaceHeight(w->pixels) != height)
        w->pixels = Resized(w->pixels, width, height);
    // Cairo needs a flush before its pixels are changed directly and a mark_dirty afterwards. The
    // data pointer is taken only now because Resized may have replaced the image.
    cairo_surface_flush(w->pixels);
    platform::gdi::MovePixelsInPlace(cairo_image_surface_get_data(w->pixels), cairo_image_surface_get_stride(w->pixels),
                                     to, shift);
    cairo_surface_mark_dirty(w->pixels);
    movedPixels_ += RegionArea(to);
    return true;
}

bool HeadlessBackend::UserResizedClient(HWND window, int width, int height) {
    ScreenWindow* w = FindMutable(window);
    if (!w || w->showState == 1) return false;
    // The top left corner stays put and both rectangles grow by the same amount, so the frame
    // keeps its thickness: a client width going from 400 to 450 moves both right edges by 50. The
    // image is left alone until the next present or move.
    int dw = width - (w->clientRect.right - w->clientRect.left);
    int dh = height - (w->clientRect.bottom - w->clientRect.top);
    w->clientRect.right += dw;
    w->clientRect.bottom += dh;
    w->windowRect.right += dw;
    w->windowRect.bottom += dh;
    return true;
}

bool HeadlessBackend::UserMoved(HWND window, int outerX, int outerY) {
    ScreenWindow* w = FindMutable(window);
    if (!w || w->showState == 1) return false;
    // Measured from the outer corner, then applied to both rectangles: with the window at 92 and
    // its client area at 100, a move to 200 shifts both by 108, putting the client area at 208.
    int dx = outerX - w->windowRect.left, dy = outerY - w->windowRect.top;
    OffsetRect(&w->windowRect, dx, dy);
    OffsetRect(&w->clientRect, dx, dy);
    return true;
}

COLORREF HeadlessBackend::PixelAt(HWND window, int x, int y) const {
    const ScreenWindow* w = Find(window);
    if (!w || !w->pixels || x < 0 || y < 0 || x >= SurfaceWidth(w->pixels) || y >= SurfaceHeight(w->pixels))
        return CLR_INVALID;
    cairo_surface_flush(w->pixels);
    const unsigned char* row = cairo_image_surface_get_data(w->pixels) + y * cairo_image_surface_get_stride(w->pixels);
    uint32_t pixel;
    std::memcpy(&pixel, row + x * 4, sizeof pixel);
    // An ARGB32 pixel is a native 32-bit word with alpha on top and blue lowest, while COLORREF
    // has red lowest: 0xFF112233 becomes 0x00332211.
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The timeout is ignored and the clock does not move; virtual time passes only through Advance.
void HeadlessBackend::WaitForInput(int) {
    if (script_.empty()) {
        // Nothing left to do: end the program's loop rather than wait forever.
        exhausted_ = true;
        PostQuitMessage(0);
        return;
    }
    // Taken off the script before it runs, because a step may enter a nested message loop that
    // waits again, or set a new script. The nested wait then gets the next step, not this one.
    ScriptStep step = std::move(script_.front());
    script_.pop_front();
    if (step) step();
}

// Replaces the steps still waiting rather than adding to them, and clears the exhausted mark so a
// further script can run on the same screen.
void HeadlessBackend::SetScript(std::vector<ScriptStep> steps) {
    script_.assign(std::make_move_iterator(steps.begin()), std::make_move_iterator(steps.end()));
    exhausted_ = false;
}

std::unique_ptr<platform::Backend> MakeHeadlessBackend(int width, int height) {
    return std::make_unique<HeadlessBackend>(width, height);
}

HeadlessBackend* Screen() {
    // Checked first because CurrentBackend stops the process when nothing is installed. The cast
    // below gives nullptr for another kind of backend.
    if (!platform::BackendInstalled()) return nullptr;
    return dynamic_cast<HeadlessBackend*>(&platform::CurrentBackend());
}

}  // namespace headless
