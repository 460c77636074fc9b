#pragma once

#include "core/Random.h"
#include "core/data/Lists.h"
#include "core/data/OrderedMap.h"
#include "multiplayer/records/GameSetupInformation.h"
#include "multiplayer/records/LobbyUserData.h"
#include "multiplayer/records/service/LobbyInfo.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvanta {

class IProfanityFilter;

/// The game's model of one lobby, local or online. A member is either a player or a spectator, and
/// `UserIds` holds the players' ids in the order they joined.
struct LobbyData {
    static constexpr std::string_view kJsonType = "Corvanta.LobbyData, Corvanta";

    std::string GameId;
    std::vector<std::string> UserIds;
    OrderedMap<std::string, LobbyUserData> UserData, SpectatorsData;
    std::string LobbyOwnerId;
    GameSetupInformation LobbyRoomData;
    std::string LobbyRoomCode;
    Corvanta::LobbyVisibility LobbyVisibility{};
    Corvanta::LobbyState LobbyState{};
    DateTime CreationTime;
    std::string PS4SessionId;
    bool CrossPlayEnabled = false;
    RunningPlatform LobbyPlatform{};
    std::vector<std::string> ConnectedPlayers;

    /// Throws `Json::Exception` if a member's record or the room data is malformed.
    static LobbyData FromLobbyInfo(const LobbyInfo& info);

    // The kind of game.
    bool IsSinglePlayer() const { return LobbyRoomData.GameMode == GameModeType::Singleplayer; }
    bool IsMultiplayer() const { return LobbyRoomData.GameMode == GameModeType::Multiplayer; }
    bool IsPassAndPlay() const { return LobbyRoomData.GameMode == GameModeType::PassAndPlay; }
    bool IsCompanionApp() const { return LobbyRoomData.GameMode == GameModeType::CompanionApp; }
    bool IsLocal() const { return LobbyRoomData.IsOfflineMode(); }
    bool IsPublic() const {
        return IsMultiplayer() && LobbyVisibility == Corvanta::LobbyVisibility::OpenToPublic;
    }
    bool IsOnlineWithFriends() const {
        return IsMultiplayer() && LobbyVisibility == Corvanta::LobbyVisibility::InviteOnly;
    }
    bool IsAsync() const { return GameSpeedExtensions::IsAsync(LobbyRoomData.TimerMode); }
    bool IsOnline() const { return IsPublic() && !IsAsync(); }
    bool IsLongDistance() const { return IsPublic() && IsAsync(); }
    bool HostCanAddBots() const { return IsLocal() || IsCompanionApp() || IsOnlineWithFriends(); }
    bool ShouldDisableConnectionPopups() const { return IsLocal(); }
    static bool IsLocalGameMode(GameModeType mode);

    // The members. Look-ups give null for a stranger.
    bool IsFull() const { return Count(UserData) >= LobbyRoomData.NumberOfPlayers; }
    int AiCount() const;
    int HumanCount() const;
    bool IsPlayerLobbyOwner(std::string_view userId) const { return userId == LobbyOwnerId; }
    bool IsPlayer(std::string_view userId) const { return UserData.contains(userId); }
    bool IsSpectator(std::string_view userId) const { return SpectatorsData.contains(userId); }
    PlayerIdType GetLogicalPlayerId(std::string_view userId) const;
    int GetPlayerIndex(std::string_view userId) const { return IndexOf(UserIds, userId); }
    const LobbyUserData* LobbyOwner() const { return GetPlayerOrSpectatorData(LobbyOwnerId); }
    const LobbyUserData* GetPlayerOrSpectatorData(std::string_view userId) const;
    const LobbyUserData* GetPlayerData(std::string_view userId) const { return UserData.Find(userId); }
    const LobbyUserData* GetPlayerData(PlayerIdType seat) const;
    const LobbyUserData* GetPlayerByIndex(int index) const;
    LobbyUserData* GetPlayerOrSpectatorData(std::string_view userId);
    LobbyUserData* GetPlayerData(std::string_view userId) { return UserData.Find(userId); }
    LobbyUserData* GetPlayerData(PlayerIdType seat);
    LobbyUserData* GetPlayerByIndex(int index);

    // What may happen next.
    bool CanHostStartGame() const;
    bool CanAutoStart() const;
    bool IsEveryoneReady() const;
    bool AllowRematchOption() const;

    /// Whether the game browser may list it.
    bool ValidateLobby() const;

    /// Seats the players in the order they joined.
    void AssignPlayerIds();
    void AddConnectedPlayer(const std::string& userId);
    void RemoveConnectedPlayer(const std::string& userId);

    /// A row of `table`, the player colours, that no player has; null when all are taken.
    auto GetRandomUniqueColour(const auto& table) const {
        return GetRandomUniqueColour(table, Transform(UserData.Values(), &LobbyUserData::ColourId));
    }
    static auto GetRandomUniqueColour(const auto& table, const std::vector<std::string>& takenIds) {
        const auto free = Filter(table.GetDefaultPlayerColours(),
                                 [&](const auto& row) { return !Contains(takenIds, row->ColourId); });
        return free.empty() ? nullptr : free[Random::Range(0, Count(free))].get();
    }

    int GetAveragePlayerRating() const;
    std::string GetGameTypeString() const;

    /// The lobby's title, once the filter has passed it.
    void ProfanityFilterDisplayName(IProfanityFilter& filter,
                                    std::function<void(std::string)> callback) const;

    std::string ToString() const;
    Json::Value ToJson(const Json::Options& options) const;
    bool operator==(const LobbyData&) const = default;
};
BOOST_DESCRIBE_STRUCT(LobbyData, (),
                      (GameId, UserIds, UserData, SpectatorsData, LobbyOwnerId, LobbyRoomData, LobbyRoomCode,
                       LobbyVisibility, LobbyState, CreationTime, PS4SessionId, CrossPlayEnabled,
                       LobbyPlatform, ConnectedPlayers))

} // namespace Corvanta
