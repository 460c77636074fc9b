#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace Corvanta {

struct StringHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A hashed table that `find` searches by a view, with no copy of the key. Its order differs between
/// devices, so never walk it.
template <typename Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

} // namespace Corvanta
