#pragma once

#include "core/data/Lists.h"

#include <array>
#include <string_view>

/// Content that is packaged but must not be offered. At present there is none.
namespace Corvanta::DLCBlacklist {

inline constexpr std::array<std::string_view, 0> HiddenMaps{};
inline constexpr std::array<std::string_view, 0> HiddenCosmetics{};
inline constexpr std::array<std::string_view, 0> HiddenRulebookPages{};

inline bool IsHiddenMap(std::string_view mapId) {
    return Contains(HiddenMaps, mapId);
}

inline bool IsHiddenCosmetic(std::string_view cosmeticId) {
    return Contains(HiddenCosmetics, cosmeticId);
}

inline bool IsHiddenRulesPage(std::string_view pageId) {
    return Contains(HiddenRulebookPages, pageId);
}

} // namespace Corvanta::DLCBlacklist
