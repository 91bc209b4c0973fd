// A parent window on the headless screen for control tests: it records what
// its controls tell it (WM_COMMAND, WM_DRAWITEM, the WM_CTLCOLOR* questions),
// answers colour questions as a test sets, and paints itself in a colour no
// control uses, so pixels show exactly what a control drew.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless.h"
#include "platform/win32.h"
#include "tests/support/scoped_variable.h"

namespace controls_test {

inline constexpr COLORREF kParentBackground = RGB(30, 30, 60);
// Owner-drawn buttons are filled by the parent in these, by state.
inline constexpr COLORREF kOwnerDrawnUp = RGB(0, 160, 0);
inline constexpr COLORREF kOwnerDrawnDown = RGB(200, 0, 0);

struct Event {
    UINT message = 0;  // WM_COMMAND, WM_DRAWITEM, WM_CTLCOLOR*, WM_ENABLE
    int id = 0;
    int code = 0;  // WM_COMMAND: the notification; WM_ENABLE: wParam
    HWND control = nullptr;
    UINT itemState = 0;
    UINT itemAction = 0;
    RECT itemRect{};
    size_t topLevels = 0;  // WM_ENABLE: how many top-level windows existed then
};

// How the parent answers WM_CTLCOLOR*; inactive means DefWindowProcW.
struct ColourAnswer {
    bool active = false;
    COLORREF text = 0;
    int bkMode = OPAQUE;
    COLORREF brushColour = 0;
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    HWND AddControl(LPCWSTR className, LPCWSTR text, DWORD style, RECT where, int id, DWORD exStyle = 0);
    // A font like the program's ("Segoe UI", 12-pixel em), made once per test.
    HFONT TestFont();

    static std::vector<Event>& Events();
    static void ClearEvents();
    static ColourAnswer& Answer();
    // When set, the parent destroys a button in its BN_CLICKED handler, as the
    // program's choice dialog destroys itself with all its buttons.
    static bool& DestroyOnClick();
    // Notification codes from one control, in order.
    std::vector<int> Notifications(HWND control) const;
    int CountNotifications(HWND control, int code) const;
    std::vector<UINT> DrawItemStates(HWND control) const;
    std::vector<UINT> ColourQuestions(HWND control) const;

    HWND parent_ = nullptr;
    HFONT font_ = nullptr;
};

// Pixel helpers over a window's client area.
struct Ink {
    int darkest = 255;  // lowest channel average seen
    int left = -1, right = -1, top = -1, bottom = -1;  // extent of pixels darker than the threshold
    int count = 0;
};
Ink InkIn(HWND window, RECT area, int threshold = 128);
bool AnyPixel(HWND window, RECT area, COLORREF colour);
int CountPixels(HWND window, RECT area, COLORREF colour);
int Brightness(COLORREF c);

std::u16string TextOf(HWND window);
RECT ClientOf(HWND window);

// Sets LC_ALL (which decides the user's interface language) for a scope.
class LocaleOverride {
public:
    explicit LocaleOverride(const char* locale) { lcAll_.Set(locale); }

private:
    testsupport::ScopedVariable lcAll_{"LC_ALL"};
};

}  // namespace controls_test
