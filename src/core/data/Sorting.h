#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <vector>

namespace Corvanta {

/// Sorts by `key`, and equal items keep their order. It stands in for `std::stable_sort`, which in
/// libstdc++ 12 calls a deprecated function and so does not compile while warnings are errors.
template <typename T, typename Key = std::identity, typename Less = std::less<>>
void StableSort(std::vector<T>& items, Key key = {}, Less less = {}) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto precedes = [&](size_t a, size_t b) {
        return less(std::invoke(key, items[a]), std::invoke(key, items[b]));
    };
    std::ranges::sort(order,
                      [&](size_t a, size_t b) { return precedes(a, b) || (a < b && !precedes(b, a)); });

    std::vector<T> sorted;
    for (const size_t index : order)
        sorted.push_back(std::move(items[index]));
    items = std::move(sorted);
}

} // namespace Corvanta
