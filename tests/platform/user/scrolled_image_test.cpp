// A scroll on a screen whose framebuffer is a ring: the image starts further
// on instead of its pixels moving, and what the scroll leaves in place (here
// a striped band above and below the grid) is put back, part of it only
// after the scroll was presented. The screen then shows exactly what a
// window laid out there from the start shows, once both are made to show
// everything they hold.
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "tests/support/screen_pixels.h"
#include "wm_fixture.h"

namespace wmtest {
namespace {

using testsupport::DifferingPixels;

// A headless screen whose windows draw straight into images it keeps, each
// in memory with room above and below for a scroll. Memory no image has held
// is noise, so a pixel that is not put back shows.
class RingScreen : public headless::HeadlessBackend {
public:
    static constexpr int kRoom = 40;
    static constexpr uint32_t kNoise = 0xFFFF00FF;

    RingScreen() : HeadlessBackend(1920, 1080) {}
    ~RingScreen() override {
        for (auto& [hwnd, image] : images_) cairo_surface_destroy(image.surface);
    }

    cairo_surface_t* WindowImage(HWND hwnd, int width, int height) override {
        Image& image = images_[hwnd];
        if (image.surface) cairo_surface_destroy(image.surface);
        image.width = width;
        image.height = height;
        image.memory.assign(static_cast<size_t>(width) * static_cast<size_t>(height + 2 * kRoom), kNoise);
        image.view = kRoom;
        return Make(image);
    }

    bool ImageIsCurrent(HWND hwnd, cairo_surface_t* surface) override {
        auto found = images_.find(hwnd);
        return found != images_.end() && found->second.surface == surface;
    }

    cairo_surface_t* ScrolledWindowImage(HWND hwnd, int rows) override {
        auto found = images_.find(hwnd);
        if (found == images_.end() || std::abs(rows) > kRoom) return nullptr;
        Image& image = found->second;
        if (image.view + rows < 0 || image.view + rows + image.height > image.height + 2 * kRoom) {
            // The rows go back to the middle first, as a ring would have them.
            std::vector<uint32_t> moved(image.memory.size(), kNoise);
            for (int y = 0; y < image.height; ++y)
                std::memcpy(&moved[static_cast<size_t>(kRoom + y) * static_cast<size_t>(image.width)],
                            Row(image, image.view + y), static_cast<size_t>(image.width) * 4);
            image.memory.swap(moved);
            image.view = kRoom;
        }
        image.view += rows;
        // Rows the old image did not have hold noise.
        int first = rows > 0 ? image.height - rows : 0, last = rows > 0 ? image.height : -rows;
        for (int y = first; y < last; ++y)
            std::fill(Row(image, image.view + y), Row(image, image.view + y) + image.width, kNoise);
        ++scrolls_;
        cairo_surface_destroy(image.surface);
        return Make(image);
    }

    void Destroy(HWND hwnd) override {
        auto found = images_.find(hwnd);
        if (found != images_.end()) {
            cairo_surface_destroy(found->second.surface);
            images_.erase(found);
        }
        HeadlessBackend::Destroy(hwnd);
    }

    int Scrolls() const { return scrolls_; }

private:
    struct Image {
        std::vector<uint32_t> memory;
        int width = 0, height = 0;
        int view = 0;  // the memory's row where the image starts
        cairo_surface_t* surface = nullptr;
    };

    static uint32_t* Row(Image& image, int y) {
        return &image.memory[static_cast<size_t>(y) * static_cast<size_t>(image.width)];
    }

    cairo_surface_t* Make(Image& image) {
        image.surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(Row(image, image.view)),
                                                            CAIRO_FORMAT_ARGB32, image.width, image.height,
                                                            image.width * 4);
        return image.surface;
    }

    std::map<HWND, Image> images_;
    int scrolls_ = 0;
};

class ScrolledImageTest : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        auto screen = std::make_unique<RingScreen>();
        ring_ = screen.get();
        platform::InstallBackend(std::move(screen));
    }
    RingScreen* ring_ = nullptr;
};

void FillColour(HDC hdc, const RECT& r, COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
}

// The top-level paints a colour per row, so that a row left where it was
// shows when it is off by one.
void PaintStripes(HWND top) {
    SetHandler(top, [](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        for (int y = ps.rcPaint.top; y < ps.rcPaint.bottom; ++y) {
            FillColour(hdc, RECT{ps.rcPaint.left, y, ps.rcPaint.right, y + 1},
                       RGB(y * 7 % 256, 255 - y * 3 % 256, y % 2 ? 40 : 200));
        }
        EndPaint(h, &ps);
        return true;
    });
}

void PaintFilled(HWND w, COLORREF colour, bool mark) {
    SetHandler(w, [colour, mark](HWND h, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        RECT client;
        GetClientRect(h, &client);
        FillColour(hdc, client, colour);
        if (mark) FillColour(hdc, RECT{3, 3, 12, 9}, RGB(0, 0, 0));
        EndPaint(h, &ps);
        return true;
    });
}

constexpr int kColumns = 3, kRows = 6, kTileW = 80, kTileH = 50, kGap = 10;
constexpr int kPanelTop = 40, kPanelHeight = 170;

POINT TilePlace(int i, int offset) {
    return POINT{kGap + (i % kColumns) * (kTileW + kGap), kGap + (i / kColumns) * (kTileH + kGap) - offset};
}

struct Grid {
    HWND top = nullptr;
    HWND panel = nullptr;
    std::vector<HWND> tiles;
};

// A striped band above and below a scrolled panel of tiles.
Grid MakeGrid(int offset, int screenX) {
    Grid g;
    g.top = MakeTopLevel(320, 300, WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN);
    SetWindowPos(g.top, nullptr, screenX, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    PaintStripes(g.top);
    g.panel = MakeChild(g.top, 0, kPanelTop, 290, kPanelHeight, WS_VISIBLE | WS_CLIPCHILDREN);
    PaintFilled(g.panel, RGB(30, 30, 40), false);
    for (int i = 0; i < kColumns * kRows; ++i) {
        POINT p = TilePlace(i, offset);
        g.tiles.push_back(MakeChild(g.panel, p.x, p.y, kTileW, kTileH, WS_VISIBLE, 100 + i));
        PaintFilled(g.tiles.back(), RGB(40 + 11 * i, 200 - 9 * i, 90), true);
    }
    headless::PumpUntilIdle();
    return g;
}

void ScrollTo(const Grid& g, int offset) {
    for (size_t i = 0; i < g.tiles.size(); ++i) {
        POINT p = TilePlace(static_cast<int>(i), offset);
        SetWindowPos(g.tiles[i], nullptr, p.x, p.y, kTileW, kTileH, SWP_SHOWWINDOW | SWP_NOZORDER);
    }
    InvalidateRect(g.panel, nullptr, TRUE);
}

// Each window shows all it holds again, as after an expose.
void ExposeAll(const Grid& a, const Grid& b) {
    platform::input::Exposed(a.top);
    platform::input::Exposed(b.top);
    headless::PumpUntilIdle();
}

TEST_F(ScrolledImageTest, AScrollOfTheRingLooksAsIfPaintedThere) {
    const struct {
        const char* name;
        std::vector<int> offsets;  // scrolled through in turn
        bool screenMoves;          // the screen moves what it shows itself
        bool byRing;               // every step fits the ring's room
    } cases[] = {
        {"down", {24}, false, true},
        {"down, then up", {40, 8}, false, true},
        {"every step of a wheel", {16, 32, 48, 64, 80, 64, 48, 32, 16, 0}, false, true},
        {"on a screen that moves its pixels", {16, 32, 16}, true, true},
        {"further than the ring has room for, and back", {100, 70}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        headless::RefuseScreenMoves(!c.screenMoves);
        Grid scrolled = MakeGrid(0, 0);
        int before = ring_->Scrolls();
        for (int offset : c.offsets) {
            ScrollTo(scrolled, offset);
            headless::PumpUntilIdle();
        }
        Grid direct = MakeGrid(c.offsets.back(), 600);
        EXPECT_EQ(DifferingPixels(scrolled.top, direct.top), 0) << "as presented";
        ExposeAll(scrolled, direct);
        EXPECT_EQ(DifferingPixels(scrolled.top, direct.top), 0) << "once everything was shown again";
        if (c.byRing) {
            EXPECT_EQ(ring_->Scrolls() - before, static_cast<int>(c.offsets.size()));
        }
        DestroyWindow(scrolled.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

// Drawing above the grid before the scroll was presented finds the stripes
// put back first, and the drawing stays.
TEST_F(ScrolledImageTest, DrawingBesideAScrollBeforeItIsShownFindsThePixelsBack) {
    headless::RefuseScreenMoves(true);
    for (int from : {0, 60}) {  // down to 30, and up to it
        SCOPED_TRACE(from);
        Grid scrolled = MakeGrid(from, 0);
        Grid direct = MakeGrid(30, 600);
        ScrollTo(scrolled, 30);
        // Before anything is painted or presented: a mark beside the grid.
        for (HWND top : {scrolled.top, direct.top}) {
            HDC hdc = GetDC(top);
            FillColour(hdc, RECT{100, 10, 140, 30}, RGB(250, 250, 0));
            ReleaseDC(top, hdc);
        }
        headless::PumpUntilIdle();
        ExposeAll(scrolled, direct);
        EXPECT_EQ(DifferingPixels(scrolled.top, direct.top), 0);
        DestroyWindow(scrolled.top);
        DestroyWindow(direct.top);
        headless::PumpUntilIdle();
    }
}

}  // namespace
}  // namespace wmtest
