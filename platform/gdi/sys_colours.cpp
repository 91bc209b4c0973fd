// GetSysColor and GetSysColorBrush: the Windows 10 default colours of the
// classic (unthemed) look.
#include "platform/gdi/gdi_objects.h"

namespace platform::gdi {
namespace {

constexpr int kColourCount = 31;  // COLOR_SCROLLBAR .. COLOR_MENUBAR

constexpr COLORREF kSystemColours[kColourCount] = {
    RGB(200, 200, 200),  // COLOR_SCROLLBAR
    RGB(0, 0, 0),        // COLOR_BACKGROUND
    RGB(153, 180, 209),  // COLOR_ACTIVECAPTION
    RGB(191, 205, 219),  // COLOR_INACTIVECAPTION
    RGB(240, 240, 240),  // COLOR_MENU
    RGB(255, 255, 255),  // COLOR_WINDOW
    RGB(0, 0, 0),        // COLOR_WINDOWFRAME: the default button's black frame
    RGB(0, 0, 0),        // COLOR_MENUTEXT
    RGB(0, 0, 0),        // COLOR_WINDOWTEXT
    RGB(0, 0, 0),        // COLOR_CAPTIONTEXT
    RGB(180, 180, 180),  // COLOR_ACTIVEBORDER
    RGB(244, 247, 252),  // COLOR_INACTIVEBORDER
    RGB(171, 171, 171),  // COLOR_APPWORKSPACE
    RGB(0, 120, 215),    // COLOR_HIGHLIGHT
    RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    RGB(240, 240, 240),  // COLOR_BTNFACE
    RGB(160, 160, 160),  // COLOR_BTNSHADOW
    RGB(109, 109, 109),  // COLOR_GRAYTEXT
    RGB(0, 0, 0),        // COLOR_BTNTEXT
    RGB(0, 0, 0),        // COLOR_INACTIVECAPTIONTEXT
    RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    RGB(105, 105, 105),  // COLOR_3DDKSHADOW
    RGB(227, 227, 227),  // COLOR_3DLIGHT
    RGB(0, 0, 0),        // COLOR_INFOTEXT
    RGB(255, 255, 225),  // COLOR_INFOBK
    RGB(0, 0, 0),        // 25, unused
    RGB(0, 102, 204),    // COLOR_HOTLIGHT
    RGB(185, 209, 234),  // COLOR_GRADIENTACTIVECAPTION
    RGB(215, 228, 242),  // COLOR_GRADIENTINACTIVECAPTION
    RGB(0, 120, 215),    // COLOR_MENUHILIGHT
    RGB(240, 240, 240),  // COLOR_MENUBAR
};

}  // namespace

int SystemColourCount() { return kColourCount; }

}  // namespace platform::gdi

using namespace platform::gdi;

DWORD WINAPI GetSysColor(int index) {
    if (index < 0 || index >= kColourCount) return 0;
    return kSystemColours[index];
}

// One permanent brush per colour, made on first request, as Windows keeps them.
HBRUSH WINAPI GetSysColorBrush(int index) {
    static Brush* brushes[kColourCount] = {};
    if (index < 0 || index >= kColourCount) return nullptr;
    if (!brushes[index]) brushes[index] = MakePermanentBrush(kSystemColours[index]);
    return reinterpret_cast<HBRUSH>(static_cast<GdiObject*>(brushes[index]));
}
