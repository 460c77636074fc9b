#pragma once

#include "devtools/preload/IAddressedAssets.h"
#include "engine/scene/Assets.h"

#include <functional>
#include <map>

namespace Corvanta {

/// Before anything else in a build that cannot load by address synchronously, loads every template and
/// sprite that carries a preload label while the loading screen shows a bar, and keeps them for the
/// synchronous requests of that build. Then it loads the pre-game scene.
class AssetsPreloader : public TaskOwner {
public:
    /// What the loading screen shows.
    struct LoadingScreen {
        std::function<void(bool)> ShowPanel, ShowBar;
        std::function<void(float)> SetProgress;
    };

    AssetsPreloader(IAddressedAssets& assets, LoadingScreen screen, std::function<Task<>()> loadPreGameScene);

    /// Its first frame: from empty counters, the panel without its bar, then the preload.
    Task<> Start();
    Task<> Preload();

    bool AssetExists(const std::string& key) const { return m_Assets.CanLocate(key); }
    static std::string GetPreloadLabel(AddressedAssetType type);

    /// Throws `std::out_of_range` for a type or key that was not preloaded.
    template <typename T>
    static T GetAsset(const std::string& key) {
        return std::any_cast<T>(s_Assets.at(TypeOf<T>()).at(key));
    }

    int LoadedAssetsCount() const { return m_LoadedAssetsCount; }
    int TotalAssetsCount() const { return m_TotAssetsCount; }

    /// Forgets every preloaded asset, for tests.
    static void Reset() { s_Assets.clear(); }

private:
    template <typename T>
    static constexpr AddressedAssetType TypeOf() {
        return std::is_same_v<T, Sprite> ? AddressedAssetType::Sprite : AddressedAssetType::Template;
    }

    Task<> PreloadType(AddressedAssetType type);

    static inline std::map<AddressedAssetType, std::map<std::string, std::any>> s_Assets;

    IAddressedAssets& m_Assets;
    LoadingScreen m_Screen;
    std::function<Task<>()> m_LoadPreGameScene;
    int m_LoadedAssetsCount = 0, m_TotAssetsCount = 0;
};

} // namespace Corvanta
