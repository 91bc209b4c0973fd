// The rectangle helpers: exclusive right and bottom edges, empty rectangles,
// and what IntersectRect and UnionRect report.
#include <gtest/gtest.h>

#include "platform/win32.h"

namespace {

// Runs the rectangle helpers over tables of named cases and compares all four edges of the result
// with the expected ones. Same does that comparison through EqualRect, which has a check of its
// own further down, and Str spells out a wrong result in the failure message. Output rectangles
// start with values that no case expects, so a helper that reports FALSE must still have written
// its zeros.
std::string Str(const RECT& r) {
    return "{" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "}";
}

bool Same(const RECT& a, const RECT& b) { return EqualRect(&a, &b) != FALSE; }

}  // namespace

// The result takes the larger left and top and the smaller right and bottom. For the negative case
// that is max(-20,-10), max(-20,-30), min(-5,0), min(-5,-8), so {-10,-20,-5,-8}.
TEST(RectHelpers, IntersectRect) {
    struct Case {
        const char* name;
        RECT a, b;
        BOOL result;
        RECT expected;
    } cases[] = {
        {"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, TRUE, {5, 5, 10, 10}},
        {"contained", {0, 0, 100, 100}, {10, 20, 30, 40}, TRUE, {10, 20, 30, 40}},
        {"touching edges share no pixel", {0, 0, 10, 10}, {10, 0, 20, 10}, FALSE, {0, 0, 0, 0}},
        {"disjoint", {0, 0, 10, 10}, {50, 50, 60, 60}, FALSE, {0, 0, 0, 0}},
        {"one empty", {0, 0, 10, 10}, {2, 2, 2, 8}, FALSE, {0, 0, 0, 0}},
        {"inverted counts as empty", {10, 10, 0, 0}, {0, 0, 10, 10}, FALSE, {0, 0, 0, 0}},
        {"negative coordinates", {-20, -20, -5, -5}, {-10, -30, 0, -8}, TRUE, {-10, -20, -5, -8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT out{1, 2, 3, 4};
        EXPECT_EQ(IntersectRect(&out, &c.a, &c.b), c.result);
        EXPECT_TRUE(Same(out, c.expected)) << Str(out);
    }
}

// The result spans both rectangles and the gap between them. An empty one must not stretch it:
// {100,100,100,200} has no width, and counting it would push the right edge to 100 and the bottom
// to 200.
TEST(RectHelpers, UnionRect) {
    struct Case {
        const char* name;
        RECT a, b;
        BOOL result;
        RECT expected;
    } cases[] = {
        {"two rectangles", {0, 0, 10, 10}, {20, 5, 30, 40}, TRUE, {0, 0, 30, 40}},
        {"empty first is ignored", {100, 100, 100, 200}, {1, 2, 3, 4}, TRUE, {1, 2, 3, 4}},
        {"empty second is ignored", {1, 2, 3, 4}, {-50, -50, -60, -40}, TRUE, {1, 2, 3, 4}},
        {"both empty", {5, 5, 5, 5}, {9, 9, 1, 1}, FALSE, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RECT out{7, 7, 7, 7};
        EXPECT_EQ(UnionRect(&out, &c.a, &c.b), c.result);
        EXPECT_TRUE(Same(out, c.expected)) << Str(out);
    }
}

TEST(RectHelpers, PtInRectExcludesRightAndBottom) {
    // Holds x from 10 to 29 and y from 20 to 39, so the cases sit on the outermost pixels and one
    // step past each edge.
    RECT r{10, 20, 30, 40};
    struct Case {
        POINT p;
        BOOL inside;
    } cases[] = {{{10, 20}, TRUE}, {{29, 39}, TRUE}, {{30, 25}, FALSE}, {{15, 40}, FALSE},
                 {{9, 25}, FALSE},  {{15, 19}, FALSE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.p.x) + "," + std::to_string(c.p.y));
        EXPECT_EQ(PtInRect(&r, c.p), c.inside);
    }
}

TEST(RectHelpers, EmptinessAndEquality) {
    // The line is 5 wide but has no height. The inverted one has a height of 5, but its right lies
    // left of its left, and one bad direction is enough to be empty.
    RECT a{0, 0, 1, 1}, line{0, 0, 5, 0}, inverted{5, 5, 0, 10};
    EXPECT_FALSE(IsRectEmpty(&a));
    EXPECT_TRUE(IsRectEmpty(&line));
    EXPECT_TRUE(IsRectEmpty(&inverted));
    RECT b = a;
    EXPECT_TRUE(EqualRect(&a, &b));
    b.bottom = 2;
    EXPECT_FALSE(EqualRect(&a, &b));
}

// Each step works on the result of the one before, so changing one number shifts the expectations
// after it.
TEST(RectHelpers, SetCopyOffsetInflate) {
    RECT r;
    SetRect(&r, 1, 2, 3, 4);
    EXPECT_TRUE(Same(r, RECT{1, 2, 3, 4}));
    OffsetRect(&r, 10, -2);
    EXPECT_TRUE(Same(r, RECT{11, 0, 13, 2}));
    // A positive amount grows both sides and a negative one shrinks them: left 11-2, top 0+1,
    // right 13+2, bottom 2-1. The result has no height, but its edges are kept as computed.
    InflateRect(&r, 2, -1);
    EXPECT_TRUE(Same(r, RECT{9, 1, 15, 1}));
    RECT copy;
    CopyRect(&copy, &r);
    EXPECT_TRUE(Same(copy, r));
    SetRectEmpty(&copy);
    EXPECT_TRUE(Same(copy, RECT{0, 0, 0, 0}));
    // Null pointers are answered with FALSE.
    EXPECT_FALSE(OffsetRect(nullptr, 1, 1));
    EXPECT_FALSE(CopyRect(&copy, nullptr));
}
