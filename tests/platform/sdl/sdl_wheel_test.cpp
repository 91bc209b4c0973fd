// Wheel movement in SDL's notches becomes Windows wheel deltas (120 a notch),
// with touchpad fractions summed so that slow scrolling is not lost.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backend/sdl/sdl_events.h"

namespace {

using platform::sdl::WheelDelta;

TEST(WheelDeltaTest, NotchesBecomeMultiplesOf120AndFractionsAddUp) {
    struct Case {
        const char* name;
        std::vector<float> notches;
        std::vector<int> deltas;
    };
    const Case cases[] = {
        {"one notch away from the user", {1.0f}, {120}},
        {"one notch towards the user", {-1.0f}, {-120}},
        {"a fast flick", {3.0f}, {360}},
        {"half notches pass as fractions", {0.5f, 0.5f}, {60, 60}},
        // 0.004 notch is 0.48 of a unit: nothing until the pieces make one.
        {"tiny movements are summed", {0.004f, 0.004f, 0.004f}, {0, 0, 1}},
        {"summed downwards too", {-0.004f, -0.004f, -0.004f}, {0, 0, -1}},
        {"turning back cancels what was left", {0.004f, -0.004f, 0.004f, 0.004f, 0.004f}, {0, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float remainder = 0;
        std::vector<int> deltas;
        for (float notches : c.notches) deltas.push_back(WheelDelta(notches, remainder));
        EXPECT_EQ(deltas, c.deltas);
    }
}

}  // namespace
