#pragma once

#include "core/Event.h"
#include "engine/scene/Assets.h"
#include "rules/TrainColourType.h"

#include <map>

namespace Corvanta {

template <typename T>
concept Asset = std::same_as<T, Sprite> || std::same_as<T, Template>;

/// Loads the templates and pictures that are no part of a scene, and keeps them until a game loads.
/// Packaged assets are at hand at once, so every callback runs before its call returns.
class PlayerAssetManager {
public:
    template <Asset T>
    static bool AssetExistsSync(std::string_view key) {
        return std::same_as<T, Sprite> ? Assets::HasSprite(key) : Assets::HasTemplate(key);
    }

    /// Throws `AssetNotFoundException`.
    template <Asset T>
    T GetAssetSync(const std::string& assetId) {
        if (HasAsset<T>(assetId))
            return Cache<T>().at(assetId);
        if constexpr (std::same_as<T, Sprite>)
            return Cache<T>()[assetId] = Assets::LoadSprite(assetId);
        else
            return Cache<T>()[assetId] = Assets::LoadTemplate(assetId);
    }

    template <Asset T>
    void GetAsset(const std::string& assetId, const std::function<void(T)>& onComplete,
                  const Action& onFail = {}) {
        GetMultipleAssets<T>(
            {assetId}, [&](const std::vector<T>& assets) { Invoke(onComplete, assets.front()); }, onFail);
    }

    /// All of them, in order, or none.
    template <Asset T>
    void GetMultipleAssets(const std::vector<std::string>& assetIds,
                           const std::function<void(std::vector<T>)>& onComplete, const Action& onFail = {}) {
        std::vector<T> assets;
        for (const auto& assetId : assetIds) {
            if (!AssetExistsSync<T>(assetId))
                return Fail(assetId, onFail);
            assets.push_back(GetAssetSync<T>(assetId));
        }
        Invoke(onComplete, assets);
    }

    template <Asset T>
    bool HasAsset(const std::string& assetId) {
        return Cache<T>().contains(assetId);
    }

    /// Empty, with a mistake recorded, if there is no such template.
    SceneObject InstantiateAsset(const std::string& key, SceneObject parent = {});

    void GetTrainTemplate(const std::string& assetId, const std::function<void(Template)>& onComplete,
                          const Action& onFail = {});

    /// The portrait, and the layer under it that takes the player's colour.
    void GetCharacterSprites(const std::string& characterId,
                             const std::function<void(Sprite, Sprite)>& onComplete,
                             const Action& onFail = {});
    void GetCardMaterials(const std::string& theme, const std::vector<TrainColourType>& colours,
                          const std::function<void(std::vector<Sprite>)>& onComplete);

    void ReleaseAllHandles();

    /// The browser edition loads every template once, before anything else.
    bool IsPreloaded = false;

private:
    template <typename T>
    using Table = std::map<std::string, T>;

    template <Asset T>
    Table<T>& Cache() {
        return std::get<Table<T>>(m_assets);
    }

    static void Fail(const std::string& assetId, const Action& onFail);

    std::tuple<Table<Sprite>, Table<Template>> m_assets;
};

} // namespace Corvanta
