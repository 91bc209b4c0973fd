// The order in which a batch's copies by different amounts can be made in
// place: every copy before those that write where it reads, the batch's order
// where two write the same place, and none when copies depend on each other
// both ways.
#include "platform/user/copy_order.h"

#include <gtest/gtest.h>

namespace platform::user {
namespace {

// A copy of a w x h box from (fromX, fromY) to (toX, toY).
CopyBoxes Box(int toX, int toY, int fromX, int fromY, int w = 10, int h = 10) {
    return CopyBoxes{{toX, toY, w, h}, {fromX, fromY, w, h}};
}

TEST(CopyOrderTest, EachCopyComesBeforeThoseThatOverwriteWhatItReads) {
    const struct {
        const char* name;
        std::vector<CopyBoxes> copies;
        std::vector<size_t> order;  // empty: none exists
    } cases[] = {
        // A search that leaves fewer tiles: each moves onto a place left by
        // one that moved before it.
        {"onto places already left", {Box(0, 0, 20, 0), Box(20, 0, 40, 0), Box(40, 0, 60, 0)}, {0, 1, 2}},
        // Tiles coming back: each moves onto a place another still has to leave.
        {"onto places still to be left", {Box(20, 0, 0, 0), Box(40, 0, 20, 0), Box(60, 0, 40, 0)}, {2, 1, 0}},
        {"apart from each other", {Box(0, 50, 0, 0), Box(30, 50, 30, 0)}, {0, 1}},
        // Reading its own destination is the in-place move's affair.
        {"a copy over its own pixels", {Box(0, 4, 0, 0), Box(40, 0, 60, 0)}, {0, 1}},
        {"two that trade places", {Box(0, 0, 20, 0), Box(20, 0, 0, 0)}, {}},
        {"a ring of three", {Box(20, 0, 0, 0), Box(40, 0, 20, 0), Box(0, 0, 40, 0)}, {}},
        // The later copy of the batch wins where both write, whatever they read.
        {"two onto the same place", {Box(0, 0, 20, 0), Box(5, 0, 40, 0)}, {0, 1}},
        {"the same place, the later one read first", {Box(0, 0, 40, 0), Box(5, 0, 70, 0), Box(40, 0, 90, 0)},
         {0, 1, 2}},
        // The second must read before the first writes, and write after it.
        {"the same place, and one reads what the other writes", {Box(0, 0, 50, 0), Box(5, 0, 0, 0)}, {}},
        {"boxes that only touch", {Box(10, 0, 0, 0), Box(20, 0, 10, 30)}, {0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InPlaceCopyOrder(c.copies), c.order);
    }
}

TEST(CopyOrderTest, AnOrderHasEveryCopyOnce) {
    // A chain down a long column: 200 copies, each onto the place of the next.
    std::vector<CopyBoxes> chain;
    for (int i = 0; i < 200; ++i) chain.push_back(Box(0, 20 * (i + 1), 0, 20 * i));
    std::vector<size_t> order = InPlaceCopyOrder(chain);
    ASSERT_EQ(order.size(), chain.size());
    for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], chain.size() - 1 - k);
}

TEST(CopyOrderTest, TooManyCopiesAreLeftToASavedCopy) {
    std::vector<CopyBoxes> many;
    for (int i = 0; i < 1000; ++i) many.push_back(Box(20 * i, 100, 20 * i, 0));
    EXPECT_TRUE(InPlaceCopyOrder(many).empty());
}

}  // namespace
}  // namespace platform::user
