#include "multiplayer/records/GameSetupInformation.h"

#include "core/data/Json.h"
#include "core/data/Lists.h"
#include "core/time/Clock.h"

namespace Corvanta {

bool GameSetupInformation::IsOfflineMode() const {
    return GameMode == GameModeType::Singleplayer || GameMode == GameModeType::PassAndPlay;
}

bool GameSetupInformation::IsPlayersTurn(std::string_view playerId) const {
    if (CurrentPlayersTurnId.empty())
        return false;
    return Clock::UtcNow() > CurrentTurnExpireTime ||
           Contains(Strings::Split(CurrentPlayersTurnId, UserIdSeparator), playerId);
}

void GameSetupInformation::SetGameName(std::string_view name) {
    GameName = Strings::TruncateUtf16(name, MaxGameNameLength);
}

void GameSetupInformation::SetCurrentTurnExpireTime(DateTime time) {
    CurrentTurnExpireTime = time == DateTime::Min() ? DateTime::Max() : time;
}

GameSetupInformation GameSetupInformation::FromJson(const Json::Value& value, const Json::Options& options) {
    GameSetupInformation setup;
    Json::ReadMembers(value, setup, options);
    setup.SetCurrentTurnExpireTime(setup.CurrentTurnExpireTime);
    return setup;
}

} // namespace Corvanta
