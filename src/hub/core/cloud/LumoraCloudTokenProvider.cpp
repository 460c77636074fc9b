#include "hub/core/cloud/LumoraCloudTokenProvider.h"

#include "hub/core/HubHost.h"
#include "hub/core/platform/LumoraScriptingDefineChecker.h"
#include "hub/core/utils/PersistentDataManager.h"

namespace Corvanta::Lumora::Infrastructure::Cloud {

std::string LumoraCloudTokenProvider::Token() const {
    return PersistentDataManager::GetString(TOKEN_KEY, "");
}

void LumoraCloudTokenProvider::SetToken(std::optional<std::string> token) {
    if (token)
        PersistentDataManager::SetString(TOKEN_KEY, std::move(*token));
    else
        PersistentDataManager::DeleteKey(TOKEN_KEY);
    // A console keeps its writes for its next save.
    if (!LumoraScriptingDefineChecker::IsTargetingConsolePlatform())
        PersistentDataManager::Save();
}

LumoraGameProvider LumoraGameProvider::LoadFromResources(std::string_view name) {
    if (name != DefaultResourceName)
        return {};
    return {.Game = TryParseEnum<VellowayHubGame>(HubGameSettings::Current().HubGame)
                        .value_or(VellowayHubGame::Unknown)};
}

} // namespace Corvanta::Lumora::Infrastructure::Cloud
