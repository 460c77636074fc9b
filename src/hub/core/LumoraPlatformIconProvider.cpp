/*
 * Loads every icon once at construction and afterwards only picks among those members, so a lookup
 * loads nothing. The symbol decides first; the platform matters only for `SamePlatform`.
 */
#include "hub/core/ILumoraPlatformIconProvider.h"

namespace Corvanta {

LumoraPlatformIconProvider::LumoraPlatformIconProvider()
    : Android(Assets::LoadSprite("Platform_PhoneRound")),
      Apple(Assets::LoadSprite("Platform_PhoneSquare")),
      Steam(Assets::LoadSprite("Platform_Desktop")),
      Switch(Assets::LoadSprite("Platform_Handheld")),
      PlayStation(Assets::LoadSprite("Platform_PadWide")),
      Xbox(Assets::LoadSprite("Platform_PadRound")),
      CrossPlay(Assets::LoadSprite("Platform_CrossPlay")),
      GenericIcon(Assets::LoadSprite("Platform_Generic")) {}

Sprite LumoraPlatformIconProvider::GetForPlatform(DevicePlatform platform) const {
    switch (platform) {
    case DevicePlatform::Android: return Android;
    case DevicePlatform::iOS: return Apple;
    // The three desktop systems share one icon.
    case DevicePlatform::Windows_Standalone:
    case DevicePlatform::MacOS_Standalone:
    case DevicePlatform::Linux_Standalone: return Steam;
    case DevicePlatform::Switch: return Switch;
    case DevicePlatform::PS4:
    case DevicePlatform::PS5: return PlayStation;
    case DevicePlatform::XboxSeriesX:
    case DevicePlatform::XboxOne: return Xbox;
    // A platform not listed above still gets an icon, the generic one.
    default: return GenericIcon;
    }
}

Sprite LumoraPlatformIconProvider::GetForPlatformAndSymbol(DevicePlatform platform,
                                                           PlatformIcon symbol) const {
    switch (symbol) {
    case PlatformIcon::CrossPlatform: return CrossPlay;
    case PlatformIcon::Generic: return GenericIcon;
    case PlatformIcon::SamePlatform: return GetForPlatform(platform);
    }
    // Reached only by a symbol not listed above, such as a cast integer; without this line such a
    // call would end without returning a sprite.
    return GenericIcon;
}

} // namespace Corvanta
