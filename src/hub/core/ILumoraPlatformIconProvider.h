#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/values/DevicePlatform.h"

namespace Corvanta {

/// Which mark a friend's platform gets beside the player's own.
enum class PlatformIcon { Generic = -1, SamePlatform = 0, CrossPlatform = 1 };

// TODO: Give the hub's icon for each platform. Until then none is bound.
class ILumoraPlatformIconProvider {
public:
    virtual ~ILumoraPlatformIconProvider() = default;
    virtual Sprite GetForPlatformAndSymbol(DevicePlatform platform, PlatformIcon symbol) const = 0;
};

} // namespace Corvanta
