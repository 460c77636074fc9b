#pragma once

#include "core/data/Lists.h"

#include <cstdlib>

namespace Corvanta::VLW::Hub::ListExtensions {

/// Runs of `chunkSize` items, the last one shorter. A negative size counts as its size without the sign,
/// and 0 puts every item in one chunk.
template <typename T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& items, int chunkSize) {
    if (chunkSize == 0)
        return items.empty() ? std::vector<std::vector<T>>{} : std::vector<std::vector<T>>{items};
    return Corvanta::ChunkBy(items, std::abs(chunkSize));
}

} // namespace Corvanta::VLW::Hub::ListExtensions
