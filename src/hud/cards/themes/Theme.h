#pragma once

#include "engine/scene/Assets.h"

#include <string>

namespace Corvanta {

struct ThemeRawData;

/// The look of one game's cards.
struct Theme {
    std::string Id;                        ///< Always the map's own.
    const ThemeRawData* RawData = nullptr; ///< Under a dated override, that theme's row.
    Sprite CardBackTexture;                ///< No picture until it has loaded.
};

} // namespace Corvanta
