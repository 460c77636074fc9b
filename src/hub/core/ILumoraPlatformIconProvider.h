#pragma once

#include "engine/scene/Assets.h"
#include "hub/core/values/DevicePlatform.h"

namespace Corvanta {

/// Which mark a friend's platform gets beside the player's own.
enum class PlatformIcon { Generic = -1, SamePlatform = 0, CrossPlatform = 1 };

/// The mark that shows on which kind of device a player plays.
class ILumoraPlatformIconProvider {
public:
    virtual ~ILumoraPlatformIconProvider() = default;
    virtual Sprite Generic() const = 0;
    /// The family's mark; the generic one for a platform that has none.
    virtual Sprite GetForPlatform(DevicePlatform platform) const = 0;
    /// The cross-play mark, the generic one, or for the same platform the family's.
    virtual Sprite GetForPlatformAndSymbol(DevicePlatform platform, PlatformIcon symbol) const = 0;
};

/// The hub's own marks: a round-cornered phone, a square-cornered phone, a desktop, a handheld, two
/// controllers, the cross-play arrows and the globe for anything else.
class LumoraPlatformIconProvider : public ILumoraPlatformIconProvider {
public:
    LumoraPlatformIconProvider();

    Sprite Android, Apple, Steam, Switch, PlayStation, Xbox, CrossPlay, GenericIcon;

    Sprite Generic() const override { return GenericIcon; }
    Sprite GetForPlatform(DevicePlatform platform) const override;
    Sprite GetForPlatformAndSymbol(DevicePlatform platform, PlatformIcon symbol) const override;
};

} // namespace Corvanta
