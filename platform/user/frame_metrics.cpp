// Frame metrics, AdjustWindowRectEx and GetSystemMetrics.
//
// Windows 10 draws only one pixel of a window's frame and keeps the rest as an
// invisible resize border, but GetWindowRect and AdjustWindowRectEx include all
// of it; the numbers here are those Windows reports, so outer sizes given by
// the program become the client sizes they have on Windows.
#include "platform/user/frame_metrics.h"

#include <algorithm>

#include "platform/backend/backend.h"
#include "platform/user/scrollbar.h"

namespace platform::user {
namespace {

constexpr int kCaption = 23;        // SM_CYCAPTION
constexpr int kSizeFrame = 4;       // SM_CXSIZEFRAME
constexpr int kFixedFrame = 3;      // SM_CXDLGFRAME
constexpr int kPaddedBorder = 4;    // SM_CXPADDEDBORDER
constexpr int kClientEdge = 2;
constexpr int kBorder = 1;

}  // namespace

RECT FrameInsets(DWORD style, DWORD exStyle) {
    bool child = (style & WS_CHILD) != 0;
    // An overlapped top-level window always has a caption.
    bool caption = (style & WS_CAPTION) == WS_CAPTION || (!child && !(style & WS_POPUP));
    int side = 0;
    if (style & WS_THICKFRAME) {
        side = kSizeFrame + (child ? 0 : kPaddedBorder);
    } else if (caption || (exStyle & WS_EX_DLGMODALFRAME) || (style & WS_DLGFRAME)) {
        side = kFixedFrame + (child ? 0 : kPaddedBorder);
    } else if (style & WS_BORDER) {
        side = kBorder;
    }
    RECT insets{side, side + (caption ? kCaption : 0), side, side};
    if (exStyle & WS_EX_CLIENTEDGE) {
        insets.left += kClientEdge;
        insets.top += kClientEdge;
        insets.right += kClientEdge;
        insets.bottom += kClientEdge;
    }
    return insets;
}

RECT ClientFromWindow(const RECT& window, DWORD style, DWORD exStyle, bool vscrollShown) {
    RECT insets = FrameInsets(style, exStyle);
    RECT client{window.left + insets.left, window.top + insets.top, window.right - insets.right,
                window.bottom - insets.bottom};
    if (vscrollShown) client.right -= kScrollBarWidth;
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    return client;
}

}  // namespace platform::user

using platform::user::FrameInsets;

BOOL WINAPI AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle) {
    if (!rect) return FALSE;
    RECT insets = FrameInsets(style, exStyle);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}

int WINAPI GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN: return platform::CurrentBackend().ScreenSize().cx;
    case SM_CYSCREEN: return platform::CurrentBackend().ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB: return platform::user::kScrollBarWidth;
    case SM_CYCAPTION: return platform::user::kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return platform::user::kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME: return platform::user::kFixedFrame;
    case SM_CXICON:
    case SM_CYICON: return 32;
    case SM_CXSMICON:
    case SM_CYSMICON: return 16;
    case SM_CXMIN: return 136;
    case SM_CYMIN: return 39;
    case SM_CXSIZEFRAME:
    case SM_CYSIZEFRAME: return platform::user::kSizeFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    case SM_CXPADDEDBORDER: return platform::user::kPaddedBorder;
    default: return 0;
    }
}
