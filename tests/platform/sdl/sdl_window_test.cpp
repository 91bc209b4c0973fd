// What the SDL backend asks of a real window when the window manager tells it
// a window's visibility and show state. The desktop reports the user's own
// minimise, maximise and restore, and the window manager then tells the
// backend the same state back; that echo must ask the real window for
// nothing, or it could undo what the user did since.
#include <gtest/gtest.h>

#include "platform/backend/sdl/sdl_window.h"

namespace {

using platform::sdl::PlanVisibility;
using platform::sdl::SdlWindow;
using platform::sdl::VisibilityPlan;

TEST(SdlWindowVisibility, OnlyChangesFromWhatTheRealWindowHasAreAskedFor) {
    struct Case {
        const char* name;
        bool knownVisible;
        int knownShowState;
        bool visible;
        int showState;
        VisibilityPlan expected;
    };
    const Case cases[] = {
        {"first shown normally", false, 0, true, 0, {false, true, 0}},
        {"first shown maximised", false, 0, true, 2, {false, true, 2}},
        {"the program minimises", true, 0, true, 1, {false, false, 1}},
        {"the program restores a maximised window", true, 2, true, 0, {false, false, 0}},
        {"echo of the user's minimise", true, 1, true, 1, {false, false, -1}},
        {"echo of the user's maximise", true, 2, true, 2, {false, false, -1}},
        {"echo of the user's restore", true, 0, true, 0, {false, false, -1}},
        {"hidden", true, 0, false, 0, {true, false, -1}},
        {"hidden while minimised", true, 1, false, 1, {true, false, -1}},
        {"hidden again", false, 0, false, 0, {false, false, -1}},
        {"shown again minimised", false, 1, true, 1, {false, true, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlWindow known;
        known.visible = c.knownVisible;
        known.showState = c.knownShowState;
        platform::TopLevelState state;
        state.visible = c.visible;
        state.showState = c.showState;
        VisibilityPlan plan = PlanVisibility(known, state);
        EXPECT_EQ(plan.hide, c.expected.hide);
        EXPECT_EQ(plan.show, c.expected.show);
        EXPECT_EQ(plan.showState, c.expected.showState);
    }
}

}  // namespace
