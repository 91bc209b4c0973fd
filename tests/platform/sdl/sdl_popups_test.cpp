// Which popup comes forward when the user clicks a window that waits for it.
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_popups.h"

namespace {

using platform::sdl::PopupToBringForward;
using platform::sdl::SdlWindow;
using platform::sdl::SdlWindows;

// Small numbers stand in for window handles, so a table row can describe a whole set of windows
// and their owners without creating any. Windows turns such descriptions into the map
// PopupToBringForward searches, and each row names the clicked window and the popup expected to
// come forward. Handles serve only as keys and for comparison here, and 0 means no window on both
// the owner and the expected side.
HWND Handle(int n) { return reinterpret_cast<HWND>(static_cast<intptr_t>(n)); }

struct WindowDescription {
    int hwnd;
    int owner;  // 0: none
    bool visible;
    bool enabled;
};

SdlWindows Windows(std::initializer_list<WindowDescription> descriptions) {
    SdlWindows windows;
    for (const WindowDescription& d : descriptions) {
        auto window = std::make_unique<SdlWindow>();
        window->hwnd = Handle(d.hwnd);
        window->owner = d.owner != 0 ? Handle(d.owner) : nullptr;
        window->visible = d.visible;
        window->enabled = d.enabled;
        // The map takes ownership of the window. Reading the key from it in the same statement
        // works because std::move is only a cast; the pointer is emptied by the assignment itself,
        // after the key has been read.
        windows[window->hwnd] = std::move(window);
    }
    return windows;
}

TEST(SdlPopups, TheEnabledPopupAClickedDisabledWindowWaitsForComesForward) {
    struct Case {
        const char* name;
        SdlWindows windows;
        int clicked;
        int expected;  // 0: none
    };
    // The search follows owners through disabled popups: with 2 owned by 1 and 3 owned by 2, a
    // click on 1 passes the disabled 2 and gives 3. The last row, where 1 and 2 own each other,
    // requires that walk to end with no popup instead of looping.
    Case cases[] = {
        {"the main window under the choice dialog", Windows({{1, 0, true, false}, {2, 1, true, true}}), 1, 2},
        {"an enabled window keeps the click", Windows({{1, 0, true, true}, {2, 1, true, true}}), 1, 0},
        {"a disabled window with no popup", Windows({{1, 0, true, false}}), 1, 0},
        {"a hidden popup is not waited for", Windows({{1, 0, true, false}, {2, 1, false, true}}), 1, 0},
        {"another window's popup", Windows({{1, 0, true, false}, {3, 0, true, true}, {2, 3, true, true}}), 1, 0},
        {"a message box over the dialog over the main window",
         Windows({{1, 0, true, false}, {2, 1, true, false}, {3, 2, true, true}}), 1, 3},
        {"the dialog under its message box", Windows({{1, 0, true, false}, {2, 1, true, false}, {3, 2, true, true}}),
         2, 3},
        {"a disabled popup that waits for nothing", Windows({{1, 0, true, false}, {2, 1, true, false}}), 1, 0},
        {"a window the backend does not know", Windows({{1, 0, true, false}, {2, 1, true, true}}), 9, 0},
        {"owners that go round in a circle", Windows({{1, 2, true, false}, {2, 1, true, false}}), 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlWindow* popup = PopupToBringForward(c.windows, Handle(c.clicked));
        // Comparing handles rather than window pointers lets a missing popup and an expected 0
        // both become null.
        EXPECT_EQ(popup != nullptr ? popup->hwnd : nullptr, c.expected != 0 ? Handle(c.expected) : nullptr);
    }
}

}  // namespace
