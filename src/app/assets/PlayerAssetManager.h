#pragma once

#include "app/logging/LoggingManager.h"
#include "core/Event.h"
#include "engine/scene/Assets.h"
#include "rules/TrainColourType.h"

#include <fmt/format.h>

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

    /// Loads without keeping it. Throws `AssetNotFoundException`.
    template <Asset T>
    static T GetAssetSyncStatic(const std::string& assetId) {
        if constexpr (std::same_as<T, Sprite>)
            return Assets::LoadSprite(assetId);
        else
            return Assets::LoadTemplate(assetId);
    }
    /// A preloaded asset if there is one.
    template <Asset T>
    T GetAssetSync(const std::string& assetId) {
        T asset;
        return TryGetAsset(assetId, asset) ? asset : GetAssetSyncStatic<T>(assetId);
    }

    /// A cached asset is delivered before this returns.
    template <Asset T>
    void GetAsset(const std::string& assetId, const std::function<void(T)>& onComplete,
                  const Action& onFail = {}) {
        if (T cached; TryGetAsset(assetId, cached))
            return Invoke(onComplete, cached);
        LoggingManager::Log(LogFlags::AssetManagement,
                            fmt::format("Loading {0} assetId: {1}", TypeName<T>(), assetId));
        if (!AssetExistsSync<T>(assetId))
            return Fail(assetId, onFail);
        Invoke(onComplete, Cache<T>()[assetId] = GetAssetSyncStatic<T>(assetId));
    }

    /// All of them, in order, or none.
    template <Asset T>
    void GetMultipleAssets(const std::vector<std::string>& assetIds,
                           const std::function<void(std::vector<T>)>& onComplete, const Action& onFail = {}) {
        std::vector<T> assets;
        bool hasFailed = false;
        for (const auto& assetId : assetIds) {
            GetAsset<T>(
                assetId, [&](T asset) { assets.push_back(std::move(asset)); }, [&] { hasFailed = true; });
            if (hasFailed)
                return Invoke(onFail);
        }
        if (!assets.empty())
            Invoke(onComplete, assets);
    }

    template <Asset T>
    bool HasAsset(const std::string& assetId) {
        return Cache<T>().contains(assetId);
    }

    template <Asset T>
    bool TryGetAsset(const std::string& assetId, T& asset) {
        const auto found = Cache<T>().find(assetId);
        if (found == Cache<T>().end())
            return false;
        asset = found->second;
        return true;
    }

    /// Made without a parent. Empty, with the failure logged, if there is no such template.
    static SceneObject InstantiatePlayerAssetSync(const std::string& assetId);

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

    template <Asset T>
    static std::string_view TypeName() {
        return std::same_as<T, Sprite> ? "Sprite" : "Template";
    }

    std::tuple<Table<Sprite>, Table<Template>> m_assets;
};

} // namespace Corvanta
