#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/values/DevicePlatform.h"

namespace Corvanta {

enum class PlatformIcon { CrossPlatform };

// TODO: Give the hub's icon for each platform. Until then none is bound.
class ILumoraPlatformIconProvider {
public:
    virtual ~ILumoraPlatformIconProvider() = default;
    virtual Sprite GetForPlatformAndSymbol(DevicePlatform platform, PlatformIcon symbol) const = 0;
};

} // namespace Corvanta
