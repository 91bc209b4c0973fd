// Ordering a batch's copies so they can be made in place; see copy_order.h.
#include "platform/user/copy_order.h"

namespace platform::user {
namespace {

// Each pair is compared, so the batch is ordered only while that stays cheap;
// a larger one goes through a saved copy.
constexpr size_t kMostOrdered = 256;

bool Overlap(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::vector<size_t> InPlaceCopyOrder(const std::vector<CopyBoxes>& copies) {
    size_t n = copies.size();
    if (n > kMostOrdered) return {};
    // after[i]: the copies that must wait for copy i.
    std::vector<std::vector<size_t>> after(n);
    std::vector<size_t> waitingFor(n, 0);
    auto mustPrecede = [&](size_t first, size_t second) {
        after[first].push_back(second);
        ++waitingFor[second];
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = 0; j < n; ++j) {
            if (i == j) continue;
            // i reads where j writes: i goes first.
            if (Overlap(copies[i].from, copies[j].to)) mustPrecede(i, j);
            // Both write there: the batch's order holds.
            if (i < j && Overlap(copies[i].to, copies[j].to)) mustPrecede(i, j);
        }
    }
    // Ready copies go in batch order, so a batch with no conflicts keeps it.
    std::vector<size_t> order;
    order.reserve(n);
    std::vector<bool> done(n, false);
    while (order.size() < n) {
        size_t next = n;
        for (size_t i = 0; i < n; ++i) {
            if (!done[i] && waitingFor[i] == 0) {
                next = i;
                break;
            }
        }
        if (next == n) return {};  // a cycle: some copy reads what another must write first
        done[next] = true;
        order.push_back(next);
        for (size_t k : after[next]) --waitingFor[k];
    }
    return order;
}

}  // namespace platform::user
