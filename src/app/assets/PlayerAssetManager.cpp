#include "app/assets/PlayerAssetManager.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "core/data/Strings.h"

namespace Corvanta {

SceneObject PlayerAssetManager::InstantiateAsset(const std::string& key, SceneObject parent) {
    SceneObject instance;
    GetAsset<Template>(key, [&](const Template& source) { instance = source.Instantiate(parent); });
    return instance;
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
    GetMultipleAssets<Sprite>(Transform(colours, addressOf), onComplete,
                              [] { Log::Error("Failed to load card materials"); });
}

void PlayerAssetManager::ReleaseAllHandles() {
    if (!ScriptingDefineChecker::IsVlwUseController() && !IsPreloaded)
        m_assets = {};
}

void PlayerAssetManager::Fail(const std::string& assetId, const Action& onFail) {
    Log::Mistake("ERROR - Failed to load assetId: " + assetId);
    Invoke(onFail);
}

} // namespace Corvanta
