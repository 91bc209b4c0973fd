// The first thing that must work: a window is created, shown, painted and
// takes a click on the headless screen.
#include "wm_fixture.h"

namespace wmtest {
namespace {

class SmokeTest : public WmTest {};

TEST_F(SmokeTest, CreatesShowsPaintsAndClicks) {
    HWND top = MakeTopLevel(400, 300);
    ASSERT_TRUE(top);
    SetHandler(top, [](HWND hwnd, UINT msg, WPARAM, LPARAM, LRESULT*) {
        if (msg != WM_PAINT) return false;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        RECT r{10, 10, 50, 50};
        FillRect(hdc, &r, red);
        DeleteObject(red);
        EndPaint(hwnd, &ps);
        return true;
    });
    headless::PumpUntilIdle();
    EXPECT_EQ(headless::Pixel(top, 20, 20), RGB(255, 0, 0));
    EXPECT_EQ(headless::Pixel(top, 60, 60), RGB(255, 255, 255));
    headless::Click(top, 30, 40);
    headless::PumpUntilIdle();
    EXPECT_EQ(Count(top, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Count(top, WM_LBUTTONUP), 1);
}

}  // namespace
}  // namespace wmtest
