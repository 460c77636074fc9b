#include "multiplayer/records/service/LobbyInfo.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "multiplayer/records/service/Requests.h"

namespace Corvanta::Plexor::Values::Lobby {

using namespace RuntimePlatformExtensions;

void LobbyInfo::AddUser(const std::string& userId, Json::Value data) {
    if (!Contains(UserIds, userId))
        UserIds.push_back(userId);
    UserData[userId] = std::move(data);
}

bool LobbyInfo::RemoveUser(std::string userId) {
    const bool wasListed = RemoveFirst(UserIds, userId);
    const bool hadRecord = UserData.erase(userId);
    const bool wasConnected = RemoveFirst(ConnectedPlayers, userId);
    return wasListed || hadRecord || wasConnected;
}

bool LobbyInfo::LobbyOpenToAllPlatforms() const {
    return CrossPlayEnabled || !RequiresCrossPlayEnabled(LobbyPlatform);
}

bool LobbyInfo::CanJoinLobbyWithCrossPlaySettings(RunningPlatform platform, bool isCrossPlayEnabled) const {
    if (LobbyOpenToAllPlatforms())
        return isCrossPlayEnabled || !RequiresCrossPlayEnabled(platform);
    return !isCrossPlayEnabled && IsSamePlatformForCrossPlay(LobbyPlatform, platform);
}

Json::Value FilterMap::ToJson(const Json::Options& options) const {
    return empty() ? Json::Value() : Json::ToValue(static_cast<const Values&>(*this), options);
}

FilterMap FilterMap::FromJson(const Json::Value& value, const Json::Options& options) {
    return value.is_null() ? FilterMap() : FilterMap(Json::FromValue<Values>(value, options));
}

} // namespace Corvanta::Plexor::Values::Lobby
