#pragma once

#include "core/data/JsonFwd.h"
#include "core/time/DateTime.h"
#include "multiplayer/records/GameSpeed.h"
#include "multiplayer/records/LobbyEnums.h"

#include <string>
#include <string_view>

namespace Corvanta {

/// A lobby's room data: what game it is for, and whose turn it is once that has started.
struct GameSetupInformation {
    static constexpr std::string_view kJsonType = "Corvanta.GameSetupInformation, Corvanta";
    static constexpr std::string_view UserIdSeparator = ",";
    static constexpr int MaxGameNameLength = 32;
    static constexpr int CurrentMultiplayerVersion = 7;
    static constexpr int CurrentCompanionAppVersion = 1;

    std::string MapName;
    GameModeType GameMode = GameModeType::Uninitialised;
    int NumberOfPlayers = 0;
    std::string GameName; ///< Empty for the default name.
    GameSpeed TimerMode = GameSpeed::Blitz;
    int MultiplayerVersion = 0;
    int MaxSpectatorsAllowed = 0;
    int CompanionAppVersion = 0;
    std::string RematchPreviousGameID;
    bool IsGameRemoved = false;
    std::string CurrentPlayersTurnId; ///< Several user ids while the initial tickets are chosen.
    DateTime CurrentTurnExpireTime = DateTime::Max();

    bool IsOfflineMode() const;
    bool IsRematchGame() const { return !RematchPreviousGameID.empty(); }

    /// Once the turn has run out it is everybody's, since any device may then force the move.
    bool IsPlayersTurn(std::string_view playerId) const;

    /// Cuts the name to `MaxGameNameLength`.
    void SetGameName(std::string_view name);

    /// The zero date means "never", as `DateTime::Max` does.
    void SetCurrentTurnExpireTime(DateTime time);

    static GameSetupInformation FromJson(const Json::Value& value, const Json::Options& options);
    bool operator==(const GameSetupInformation&) const = default;
};
BOOST_DESCRIBE_STRUCT(GameSetupInformation, (),
                      (MapName, GameMode, NumberOfPlayers, GameName, TimerMode, MultiplayerVersion,
                       MaxSpectatorsAllowed, CompanionAppVersion, RematchPreviousGameID, IsGameRemoved,
                       CurrentPlayersTurnId, CurrentTurnExpireTime))

} // namespace Corvanta
