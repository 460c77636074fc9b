#pragma once

#include "core/data/Sorting.h"

#include <algorithm>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <utility>
#include <vector>

// The few list operations that the standard library of C++20 makes long-winded.

namespace Corvanta {

int Count(const auto& items) {
    return static_cast<int>(std::size(items));
}

/// -1 if the item is absent.
int IndexOf(const auto& items, const auto& item) {
    const auto found = std::find(std::begin(items), std::end(items), item);
    return found == std::end(items) ? -1 : static_cast<int>(std::distance(std::begin(items), found));
}

bool Contains(const auto& items, const auto& item) {
    return IndexOf(items, item) >= 0;
}

/// The first item that matches, or null.
auto* FindIf(auto& items, auto matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == std::end(items) ? nullptr : &*found;
}

/// Tells whether there was such an item.
template <typename T>
bool RemoveFirst(std::vector<T>& items, const auto& item) {
    const int index = IndexOf(items, item);
    if (index >= 0)
        items.erase(items.begin() + index);
    return index >= 0;
}

template <typename T>
void Append(std::vector<T>& items, const auto& more) {
    items.insert(items.end(), std::begin(more), std::end(more));
}

auto Filter(const auto& items, auto keep) {
    std::vector<std::ranges::range_value_t<decltype(items)>> kept;
    std::ranges::copy_if(items, std::back_inserter(kept), keep);
    return kept;
}

/// Each item once, where it first occurs.
template <typename T>
std::vector<T> Distinct(const std::vector<T>& items) {
    std::vector<T> distinct;
    for (const T& item : items)
        if (!Contains(distinct, item))
            distinct.push_back(item);
    return distinct;
}

auto Transform(const auto& items, auto function) {
    std::vector<std::decay_t<decltype(std::invoke(function, *std::begin(items)))>> results;
    if constexpr (std::ranges::sized_range<decltype(items)>)
        results.reserve(std::ranges::size(items));
    for (const auto& item : items)
        results.push_back(std::invoke(function, item));
    return results;
}

int Sum(const auto& items, auto valueOf) {
    int sum = 0;
    for (const auto& item : items)
        sum += std::invoke(valueOf, item);
    return sum;
}

/// Equal items keep their order.
template <typename Order = std::ranges::less>
auto SortedBy(const auto& items, auto key, Order order = {}) {
    std::vector<std::ranges::range_value_t<decltype(items)>> sorted(std::begin(items), std::end(items));
    StableSort(sorted, key, order);
    return sorted;
}

template <typename T>
void AppendIfAbsent(std::vector<T>& items, const std::type_identity_t<T>& item) {
    if (!Contains(items, item))
        items.push_back(item);
}

/// Consecutive pieces of `chunkSize` items, in order; the last holds the rest. No items give no pieces.
template <typename T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& items, int chunkSize) {
    if (chunkSize <= 0)
        throw std::invalid_argument("A chunk holds at least one item");
    std::vector<std::vector<T>> chunks;
    for (auto first = items.begin(); first != items.end();) {
        const auto last = first + std::min<std::ptrdiff_t>(chunkSize, items.end() - first);
        chunks.emplace_back(std::exchange(first, last), last);
    }
    return chunks;
}

} // namespace Corvanta
