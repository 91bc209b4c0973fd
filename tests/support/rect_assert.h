// The one rectangle assertion of the tests: rectangles compare edge by edge,
// and a failure names what was compared. Places given as x, y, width and
// height (SetWindowPos's order, the program's Placement) become rectangles
// first.
#pragma once

#include <gtest/gtest.h>

#include "platform/win32.h"

namespace testsupport {

inline void ExpectRect(const RECT& actual, const RECT& expected, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(actual.left, expected.left);
    EXPECT_EQ(actual.top, expected.top);
    EXPECT_EQ(actual.right, expected.right);
    EXPECT_EQ(actual.bottom, expected.bottom);
}

inline RECT RectFromPlace(int x, int y, int width, int height) { return RECT{x, y, x + width, y + height}; }

// Anything with x, y, width and height.
template <class Place>
RECT RectOf(const Place& p) {
    return RectFromPlace(p.x, p.y, p.width, p.height);
}

template <class Place>
void ExpectPlacement(const Place& actual, const Place& expected, const char* what) {
    ExpectRect(RectOf(actual), RectOf(expected), what);
}

}  // namespace testsupport
