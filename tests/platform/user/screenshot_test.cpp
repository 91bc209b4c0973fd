// Screenshots of the headless screen: a window with the Windows 10 style frame
// drawn around its client image, and the whole screen. The PNG files are
// written into the build directory to be looked at.
#include <cairo.h>

#include <cstring>

#include "wm_fixture.h"

namespace wmtest {
namespace {

// Builds a demo window, saves it or the whole screen as a PNG through the headless backend, then
// loads the file again with cairo and checks its size and chosen pixels. Exact colours are
// compared where an area is plain, while text and caption glyphs are checked by counting dark
// pixels. DemoWindow pumps until idle before it returns, so that the pictures hold finished
// painting.
class ScreenshotTest : public WmTest {};

struct Image {
    cairo_surface_t* surface = nullptr;
    // Cairo hands back an error surface, not null, when the file cannot be read. The surface
    // status tells the two apart, and the destructor can release either.
    explicit Image(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Image() { cairo_surface_destroy(surface); }
    int Width() const { return cairo_image_surface_get_width(surface); }
    int Height() const { return cairo_image_surface_get_height(surface); }
    // Rows are a stride apart, which may be more than four bytes times the width. The pixel is
    // read as one 32-bit number in native order, so the shifts hold on any byte order. Alpha is
    // dropped and x, y must lie inside the image.
    COLORREF At(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        uint32_t p;
        std::memcpy(&p, row + 4 * x, 4);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Right and bottom are exclusive. Darkness is judged by red alone, so RGB(0, 84, 153) would
    // count too; the areas passed in are parts of the white caption.
    int DarkIn(int left, int top, int right, int bottom) const {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += GetRValue(At(x, y)) < 80;
        return n;
    }
};

HWND DemoWindow() {
    HWND top = CreateWindowExW(0, RecordingClass(u"ShotTop", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1)),
                               u"Janela de teste", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 40, 640, 480, nullptr,
                               nullptr, nullptr, nullptr);
    LPCWSTR white = RecordingClass(u"ShotWhite", 0, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    MakeChild(top, 16, 16, 300, 30, WS_VISIBLE, 1, white, WS_EX_CLIENTEDGE);
    HWND panel = MakeChild(top, 16, 60, 300, 360, WS_VISIBLE | WS_VSCROLL, 2, white, WS_EX_CLIENTEDGE);
    // The range is 0..1000 with a page of 300 at position 250. The last position would be 1000 -
    // 300 + 1 = 701, so 250 is not clamped.
    SCROLLINFO si{sizeof si, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 1000, 300, 250, 0};
    SetScrollInfo(panel, SB_VERT, &si, TRUE);
    MakeChild(top, 340, 60, 200, 200, WS_VISIBLE | WS_VSCROLL, 3, white);
    headless::PumpUntilIdle();
    return top;
}

TEST_F(ScreenshotTest, WindowWithItsFrame) {
    HWND top = DemoWindow();
    std::string path = WM_TEST_OUTPUT_DIR "/wm_window_frame.png";
    ASSERT_TRUE(headless::SaveWindowPng(top, path));
    Image png(path);
    // Has to come before the pixel reads, since an error surface has no image data.
    ASSERT_EQ(cairo_surface_status(png.surface), CAIRO_STATUS_SUCCESS);
    // The invisible resize borders are left out: 7 pixels left, right, bottom.
    EXPECT_EQ(png.Width(), 640 - 14);
    EXPECT_EQ(png.Height(), 480 - 7);
    EXPECT_EQ(png.At(0, 15), RGB(128, 128, 128)) << "one-pixel border";
    EXPECT_EQ(png.At(png.Width() - 1, 200), RGB(128, 128, 128));
    EXPECT_EQ(png.At(300, 12), RGB(255, 255, 255)) << "white caption band";
    EXPECT_GT(png.DarkIn(1, 1, 150, 31), 20) << "the title at the left";
    EXPECT_GT(png.DarkIn(png.Width() - 46, 1, png.Width() - 1, 31), 8) << "the close glyph";
    // The caption buttons are 46 pixels wide and counted from the right edge: close is the first
    // and minimise the third.
    EXPECT_GT(png.DarkIn(png.Width() - 3 * 46, 1, png.Width() - 2 * 46, 31), 5) << "the minimise glyph";
    // The client area starts at 1, 31, after the border and the caption. Two pixels further in is
    // still bare background, as the first child starts at 16, 16.
    EXPECT_EQ(png.At(1 + 2, 31 + 2), GetSysColor(COLOR_BTNFACE)) << "the client area below the caption";

    std::string clientOnly = WM_TEST_OUTPUT_DIR "/wm_window_client.png";
    // The third argument leaves the frame out, so the size is the client area's: 624 by 441.
    ASSERT_TRUE(headless::SaveWindowPng(top, clientOnly, false));
    Image client(clientOnly);
    EXPECT_EQ(client.Width(), 640 - 16);
    EXPECT_EQ(client.Height(), 480 - 39);
}

TEST_F(ScreenshotTest, WholeScreenWithADialogAboveItsOwner) {
    HWND top = DemoWindow();
    HWND dialog = CreateWindowExW(WS_EX_DLGMODALFRAME, RecordingClass(u"ShotTop"), u"Diálogo",
                                  WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 200, 150, 480, 360, top, nullptr,
                                  nullptr, nullptr);
    headless::PumpUntilIdle();
    // Brings the owner to the front, which must not put it above the dialog it owns.
    SetForegroundWindow(top);
    EXPECT_EQ(headless::TopLevelWindows().front(), dialog) << "the owned dialog stays above its owner";
    std::string path = WM_TEST_OUTPUT_DIR "/wm_screen.png";
    ASSERT_TRUE(headless::SaveScreenPng(path));
    Image png(path);
    EXPECT_EQ(png.Width(), 1920);
    EXPECT_EQ(png.Height(), 1080);
    // Beyond both windows, which end at 690, 520 and 680, 510.
    EXPECT_EQ(png.At(1500, 900), RGB(0, 84, 153)) << "the desktop";
    EXPECT_EQ(png.At(200 + 6, 150 + 10), RGB(128, 128, 128)) << "the dialog's border, its 6 invisible pixels left out";
    EXPECT_EQ(png.At(300, 160), RGB(255, 255, 255)) << "the dialog's caption covers the window";
}

}  // namespace
}  // namespace wmtest
