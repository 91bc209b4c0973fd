// Regions: every operation gives the same rectangles, in the same order, as
// Cairo's regions, which the layer kept its clips and update regions in
// before; and the few cases where the band form is easy to get wrong.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/gdi/region.h"

namespace {

using platform::Region;

// Checks regions by turning them into plain lists of rectangles and comparing these in order. The
// random test keeps a Region and a Cairo region side by side, applies the same change to both and
// compares them after every step, while the table test has its expected rectangles written out.
// The last two tests cover a large input and regions made after others were destroyed. Regions are
// raw pointers here, so the tests end each one with RegionDestroy or cairo_region_destroy,
// according to its kind.
std::vector<cairo_rectangle_int_t> RectsOf(const Region* r) {
    std::vector<cairo_rectangle_int_t> rects(static_cast<size_t>(platform::RegionNumRectangles(r)));
    for (size_t i = 0; i < rects.size(); ++i) platform::RegionGetRectangle(r, static_cast<int>(i), &rects[i]);
    return rects;
}

// Gives Cairo's rectangles in the same form as the overload above, so that Same and Str serve both
// kinds.
std::vector<cairo_rectangle_int_t> RectsOf(const cairo_region_t* r) {
    std::vector<cairo_rectangle_int_t> rects(static_cast<size_t>(cairo_region_num_rectangles(r)));
    for (size_t i = 0; i < rects.size(); ++i) cairo_region_get_rectangle(r, static_cast<int>(i), &rects[i]);
    return rects;
}

std::string Str(const std::vector<cairo_rectangle_int_t>& rects) {
    std::string out;
    for (const auto& r : rects)
        out += "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
               std::to_string(r.height) + ")";
    return out.empty() ? "(empty)" : out;
}

// Order counts: the same rectangles listed differently are not the same here. The fields are
// compared one by one because Cairo's struct is plain C and has no equality operator.
bool Same(const std::vector<cairo_rectangle_int_t>& a, const std::vector<cairo_rectangle_int_t>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].width != b[i].width || a[i].height != b[i].height)
            return false;
    return true;
}

// One region kept both ways, changed alike.
struct Pair {
    // Nothing frees these two by itself; whoever made the pair destroys both, each with its own
    // library's function.
    Region* ours;
    cairo_region_t* theirs;
};

// Small coordinates, so that rectangles overlap, touch and line up often.
cairo_rectangle_int_t RandomRect(std::mt19937& rng) {
    // Sizes start at 0, so empty rectangles turn up among the input as well.
    std::uniform_int_distribution<int> at(-6, 20), size(0, 12);
    // Values in braces are evaluated from left to right, so x, y, width and height are drawn in
    // that order.
    return cairo_rectangle_int_t{at(rng), at(rng), size(rng), size(rng)};
}

Pair RandomPair(std::mt19937& rng) {
    // From 0 to 6 rectangles, so some regions start out empty.
    std::vector<cairo_rectangle_int_t> rects(std::uniform_int_distribution<int>(0, 6)(rng));
    for (auto& r : rects) r = RandomRect(rng);
    // Both are built from the same array, overlaps and empty rectangles included, so any
    // difference comes from the building itself.
    return Pair{platform::RegionCreateRectangles(rects.data(), static_cast<int>(rects.size())),
                cairo_region_create_rectangles(rects.data(), static_cast<int>(rects.size()))};
}

void ExpectAlike(const Pair& p, const std::string& step) {
    std::vector<cairo_rectangle_int_t> ours = RectsOf(p.ours), theirs = RectsOf(p.theirs);
    // A failed ASSERT leaves only this function, so the caller has to ask HasFatalFailure to stop
    // as well.
    ASSERT_TRUE(Same(ours, theirs)) << step << "\n ours   " << Str(ours) << "\n theirs " << Str(theirs);
    EXPECT_EQ(platform::RegionIsEmpty(p.ours), bool(cairo_region_is_empty(p.theirs))) << step;
    // Cairo leaves an emptied region's extents where it was; ours are all zero.
    cairo_rectangle_int_t a, b;
    platform::RegionGetExtents(p.ours, &a);
    cairo_region_get_extents(p.theirs, &b);
    if (!ours.empty()) EXPECT_TRUE(Same({a}, {b})) << step << " extents " << Str({a}) << " vs " << Str({b});
    else EXPECT_TRUE(Same({a}, {{0, 0, 0, 0}})) << step << " extents " << Str({a});
    // Samples every third point from -8 to 34 in both directions, 225 in all, reaching past the
    // area where the random rectangles are first placed.
    for (int y = -8; y < 36; y += 3)
        for (int x = -8; x < 36; x += 3)
            ASSERT_EQ(platform::RegionContainsPoint(p.ours, x, y), bool(cairo_region_contains_point(p.theirs, x, y)))
                << step << " at " << x << "," << y;
}

TEST(Region, EveryOperationGivesCairosRectangles) {
    // The fixed seed repeats the same rounds on each run with the same standard library, so the
    // round and step in a failure message can be found again.
    std::mt19937 rng(20261220);
    for (int round = 0; round < 400; ++round) {
        Pair p = RandomPair(rng);
        ExpectAlike(p, "made");
        for (int step = 0; step < 12; ++step) {
            // 0 to 2 combine with a second region, 3 to 5 with a single rectangle, 6 moves the
            // region and 7 replaces it with a copy.
            int op = std::uniform_int_distribution<int>(0, 7)(rng);
            std::string name = "round " + std::to_string(round) + " step " + std::to_string(step) + " op " +
                               std::to_string(op);
            if (op < 3) {
                // The pair is compared with p before the operation, because the operation writes
                // its result into p. q is only the other operand and is destroyed afterwards.
                Pair q = RandomPair(rng);
                // Cairo tells two empty regions apart by where their extents were left.
                bool equal = platform::RegionEqual(p.ours, q.ours);
                if (!platform::RegionIsEmpty(p.ours) || !platform::RegionIsEmpty(q.ours))
                    EXPECT_EQ(equal, bool(cairo_region_equal(p.theirs, q.theirs))) << name;
                else
                    EXPECT_TRUE(equal) << name;
                if (op == 0) {
                    platform::RegionUnion(p.ours, q.ours);
                    cairo_region_union(p.theirs, q.theirs);
                } else if (op == 1) {
                    platform::RegionIntersect(p.ours, q.ours);
                    cairo_region_intersect(p.theirs, q.theirs);
                } else {
                    platform::RegionSubtract(p.ours, q.ours);
                    cairo_region_subtract(p.theirs, q.theirs);
                }
                platform::RegionDestroy(q.ours);
                cairo_region_destroy(q.theirs);
            } else if (op < 6) {
                // The overlap is asked for before the region changes. Cairo answers in, out or
                // part, and both in and part count as overlapping.
                cairo_rectangle_int_t r = RandomRect(rng);
                // Cairo counts an empty rectangle inside the extents as meeting the
                // region; no pixel of it does.
                bool overlaps = platform::RegionOverlapsRectangle(p.ours, &r);
                if (r.width > 0 && r.height > 0)
                    EXPECT_EQ(overlaps, cairo_region_contains_rectangle(p.theirs, &r) != CAIRO_REGION_OVERLAP_OUT)
                        << name << " " << Str({r});
                else
                    EXPECT_FALSE(overlaps) << name << " " << Str({r});
                if (op == 3) {
                    platform::RegionUnionRectangle(p.ours, &r);
                    cairo_region_union_rectangle(p.theirs, &r);
                } else if (op == 4) {
                    platform::RegionIntersectRectangle(p.ours, &r);
                    cairo_region_intersect_rectangle(p.theirs, &r);
                } else {
                    platform::RegionSubtractRectangle(p.ours, &r);
                    cairo_region_subtract_rectangle(p.theirs, &r);
                }
            } else if (op == 6) {
                int dx = std::uniform_int_distribution<int>(-5, 5)(rng), dy = std::uniform_int_distribution<int>(-5, 5)(rng);
                platform::RegionTranslate(p.ours, dx, dy);
                cairo_region_translate(p.theirs, dx, dy);
            } else {
                // The original is destroyed and the copy takes its place, so the later steps work
                // on the copy alone and would show it if it still leaned on the original. Cairo's
                // region needs no change, as a copy covers the same pixels.
                Region* copy = platform::RegionCopy(p.ours);
                EXPECT_TRUE(platform::RegionEqual(copy, p.ours)) << name;
                platform::RegionDestroy(p.ours);
                p.ours = copy;
            }
            ExpectAlike(p, name);
            // Stops at the first mismatch; once the two differ, the later steps would only report
            // the same fault again.
            if (HasFatalFailure()) return;
        }
        platform::RegionDestroy(p.ours);
        cairo_region_destroy(p.theirs);
    }
}

// The expected rectangles are listed band by band from the top, and from left to right within a
// band. Bands that touch join only when their horizontal spans are the same, which is why a corner
// touch stays two.
TEST(Region, BandsAndTheirEdgeCases) {
    using R = cairo_rectangle_int_t;
    const struct {
        const char* name;
        std::vector<R> a;
        char op;  // '|' union, '&' intersection, '-' difference
        std::vector<R> b;
        // These are x, y, width and height, not edges. In the negative case, x from -20 to -5
        // meets -10 to 0 and y from -20 to -5 meets -30 to -8, which leaves -10 to -5 and -20 to
        // -8, so {-10,-20,5,12}.
        std::vector<R> expected;
    } cases[] = {
        {"a hole leaves four pieces in three bands", {{0, 0, 30, 30}}, '-', {{10, 10, 10, 10}},
         {{0, 0, 30, 10}, {0, 10, 10, 10}, {20, 10, 10, 10}, {0, 20, 30, 10}}},
        {"rectangles side by side become one", {{0, 0, 10, 10}}, '|', {{10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"rectangles one above the other become one", {{0, 0, 10, 10}}, '|', {{0, 10, 10, 5}}, {{0, 0, 10, 15}}},
        {"a corner touch keeps two bands", {{0, 0, 10, 10}}, '|', {{10, 10, 10, 10}},
         {{0, 0, 10, 10}, {10, 10, 10, 10}}},
        {"touching edges share no pixel", {{0, 0, 10, 10}}, '&', {{10, 0, 10, 10}}, {}},
        {"a region less all of itself is empty", {{0, 0, 10, 10}, {20, 0, 5, 5}}, '-',
         {{0, 0, 10, 10}, {20, 0, 5, 5}}, {}},
        {"negative coordinates", {{-20, -20, 15, 15}}, '&', {{-10, -30, 10, 22}}, {{-10, -20, 5, 12}}},
        {"empty rectangles add nothing", {{0, 0, 0, 10}, {5, 5, 10, 0}}, '|', {{1, 1, 2, 2}}, {{1, 1, 2, 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The operation changes a in place, so a is what gets compared, and b is only read.
        Region* a = platform::RegionCreateRectangles(c.a.data(), static_cast<int>(c.a.size()));
        Region* b = platform::RegionCreateRectangles(c.b.data(), static_cast<int>(c.b.size()));
        if (c.op == '|') platform::RegionUnion(a, b);
        if (c.op == '&') platform::RegionIntersect(a, b);
        if (c.op == '-') platform::RegionSubtract(a, b);
        EXPECT_TRUE(Same(RectsOf(a), c.expected)) << Str(RectsOf(a));
        platform::RegionDestroy(a);
        platform::RegionDestroy(b);
    }
}

// The rectangles of a long grid, some rows touching and some tiles
// overlapping their neighbours, made into one region at once.
TEST(Region, ManyRectanglesMakeCairosRegion) {
    std::vector<cairo_rectangle_int_t> rects;
    // Tiles are 12 apart and 10 wide, but every fifth column is 14 wide and reaches 2 into its
    // neighbour. Every fourth row is placed at 8 per row instead of 10, so row 4 starts at 32 and
    // overlaps row 3, which covers 30 to 38. Row 12 starts at 96, above row 11 at 110, so the
    // input is not sorted by y either.
    for (int row = 0; row < 60; ++row)
        for (int column = 0; column < 30; ++column)
            rects.push_back({column * 12 + (row % 3), row * (row % 4 ? 10 : 8), 10 + (column % 5 == 0 ? 4 : 0), 9});
    Region* ours = platform::RegionCreateRectangles(rects.data(), static_cast<int>(rects.size()));
    cairo_region_t* theirs = cairo_region_create_rectangles(rects.data(), static_cast<int>(rects.size()));
    EXPECT_TRUE(Same(RectsOf(ours), RectsOf(theirs)));
    // Makes sure that the comparison above was over a large region; 1800 rectangles went in.
    EXPECT_GT(platform::RegionNumRectangles(ours), 1000);
    platform::RegionDestroy(ours);
    cairo_region_destroy(theirs);
}

// A region made after others were dropped starts empty, whatever those held.
TEST(Region, ARegionMadeAfterOthersWereDroppedStartsEmpty) {
    std::vector<Region*> many;
    for (int i = 0; i < 100; ++i) {
        cairo_rectangle_int_t r{i, i, 5 + i, 7};
        many.push_back(platform::RegionCreateRectangle(&r));
        // Adding the same rectangle again covers nothing new, but runs a union on each region
        // before it is dropped.
        platform::RegionUnionRectangle(many.back(), &r);
    }
    // All of them are dropped before the first new one is made, so if their storage is used again,
    // anything left in it would show up below.
    for (Region* r : many) platform::RegionDestroy(r);
    for (int i = 0; i < 100; ++i) {
        Region* r = platform::RegionCreate();
        EXPECT_TRUE(platform::RegionIsEmpty(r));
        // Starts with non-zero values, so the zeros expected below must have been written by
        // RegionGetExtents.
        cairo_rectangle_int_t e{1, 2, 3, 4};
        platform::RegionGetExtents(r, &e);
        EXPECT_TRUE(Same({e}, {{0, 0, 0, 0}}));
        platform::RegionDestroy(r);
    }
}

}  // namespace
