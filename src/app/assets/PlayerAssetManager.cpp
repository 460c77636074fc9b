/*
 * Builds the game's specific loads on the templates in the header: ids become addresses, and the
 * results go to callbacks or are instantiated. InstantiateAsset and the getters fill the shared
 * cache, while InstantiatePlayerAssetSync is static and goes around it. ReleaseAllHandles empties
 * the cache, after which the next request loads again.
 */
#include "app/assets/PlayerAssetManager.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta {

SceneObject PlayerAssetManager::InstantiateAsset(const std::string& key, SceneObject parent) {
    if (!AssetExistsSync<Template>(key)) {
        Log::Mistake(fmt::format("ERROR - Failed to instantiate asset with key {0}", key));
        return {};
    }
    SceneObject instance;
    // The callback writes to a local by reference, which works only because GetAsset delivers
    // before it returns. A deferred callback would write to a dead variable.
    GetAsset<Template>(key, [&](const Template& source) { instance = source.Instantiate(parent); });
    return instance;
}

SceneObject PlayerAssetManager::InstantiatePlayerAssetSync(const std::string& assetId) {
    if (!AssetExistsSync<Template>(assetId)) {
        Log::Error("ERROR - Can't create asset: " + assetId);
        return {};
    }
    return GetAssetSyncStatic<Template>(assetId).Instantiate();
}

void PlayerAssetManager::GetTrainTemplate(const std::string& assetId,
                                          const std::function<void(Template)>& onComplete,
                                          const Action& onFail) {
    GetAsset<Template>("PF_" + assetId, onComplete, onFail);
}

void PlayerAssetManager::GetCharacterSprites(const std::string& characterId,
                                             const std::function<void(Sprite, Sprite)>& onComplete,
                                             const Action& onFail) {
    const std::string prefix = "Character_" + characterId;
    // The order of the addresses fixes the order of the arguments: base first, then colour. Both
    // indices exist because onComplete runs only when the whole list has loaded; if either sprite
    // is missing, onFail runs instead.
    GetMultipleAssets<Sprite>(
        {prefix + "_Base", prefix + "_Colour"},
        [&](const std::vector<Sprite>& layers) { onComplete(layers[0], layers[1]); }, onFail);
}

void PlayerAssetManager::GetCardMaterials(const std::string& theme,
                                          const std::vector<TrainColourType>& colours,
                                          const std::function<void(std::vector<Sprite>)>& onComplete) {
    const auto addressOf = [&](TrainColourType colour) {
        return fmt::format("{0}_M_Card_{1}", theme, colour);
    };
    // With no colours neither callback runs: nothing has failed, and GetMultipleAssets does not
    // deliver an empty list. A caller must not wait for onComplete in that case.
    GetMultipleAssets<Sprite>(Transform(colours, addressOf), onComplete,
                              [] { Log::Error("Failed to load card materials"); });
}

void PlayerAssetManager::ReleaseAllHandles() {
    // What the browser edition preloaded lives in this same cache, and must outlast every game.
    if (ScriptingDefineChecker::IsVlwUseController() || IsPreloaded)
        return;
    // Packaged assets stay with the engine, which lets go of them once nothing shows them.
    const auto release = [](auto& table) {
        for (const auto& [assetId, asset] : table)
            LoggingManager::LogWarning(LogFlags::AssetManagement, "About to release handle for asset " +
                                                                      assetId +
                                                                      ", but it still exists somewhere");
        table.clear();
    };
    // Visits each table of the tuple, so a table for a further asset type would be released
    // without a change here.
    std::apply([&](auto&... tables) { (release(tables), ...); }, m_assets);
}

void PlayerAssetManager::Fail(const std::string& assetId, const Action& onFail) {
    Log::Mistake("ERROR - Failed to load assetId: " + assetId);
    Invoke(onFail);
}

} // namespace Corvanta
