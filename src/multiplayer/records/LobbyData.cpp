#include "multiplayer/records/LobbyData.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/Texts.h"
#include "core/data/Json.h"
#include "ui/platforms/IProfanityFilter.h"

#include <cmath>
#include <utility>

namespace Corvanta {
namespace {

int CountPlayers(const LobbyData& lobby, auto matches) {
    return static_cast<int>(std::ranges::count_if(lobby.UserData, matches,
                                                  [](const auto& entry) -> auto& { return entry.second; }));
}

} // namespace

LobbyData LobbyData::FromLobbyInfo(const LobbyInfo& info) {
    LobbyData lobby{
        .GameId = info.GameId,
        .UserIds = info.UserIds,
        .LobbyOwnerId = info.LobbyOwnerId,
        .LobbyRoomCode = info.LobbyRoomCode,
        .LobbyVisibility = info.LobbyVisibility,
        .LobbyState = info.LobbyState,
        .CreationTime = info.CreationTime,
        .CrossPlayEnabled = info.CrossPlayEnabled,
        .LobbyPlatform = info.LobbyPlatform,
        .ConnectedPlayers = info.ConnectedPlayers,
    };
    for (const auto& [userId, record] : info.UserData) {
        const auto member = Json::FromValue<LobbyUserData>(record);
        if (member.IsSpectator())
            std::erase(lobby.UserIds, userId);
        (member.IsSpectator() ? lobby.SpectatorsData : lobby.UserData)[userId] = member;
    }
    if (!info.LobbyData.is_null())
        lobby.LobbyRoomData = Json::FromValue<GameSetupInformation>(info.LobbyData);
    return lobby;
}

bool LobbyData::IsLocalGameMode(GameModeType mode) {
    return GameSetupInformation{.GameMode = mode}.IsOfflineMode();
}

int LobbyData::AiCount() const {
    return CountPlayers(*this, &LobbyUserData::IsAI);
}

int LobbyData::HumanCount() const {
    return CountPlayers(*this, &LobbyUserData::IsHuman);
}

PlayerIdType LobbyData::GetLogicalPlayerId(std::string_view userId) const {
    if (const auto* player = GetPlayerData(userId))
        return player->PlayerIdType;
    return IsSpectator(userId) ? PlayerIdType::Spectator : PlayerIdType::Uninitialised;
}

const LobbyUserData* LobbyData::GetPlayerOrSpectatorData(std::string_view userId) const {
    return IsPlayer(userId) ? UserData.Find(userId) : SpectatorsData.Find(userId);
}

const LobbyUserData* LobbyData::GetPlayerData(PlayerIdType seat) const {
    const auto* entry =
        FindIf(UserData, [&](const auto& entry) { return entry.second.PlayerIdType == seat; });
    return entry ? &entry->second : nullptr;
}

const LobbyUserData* LobbyData::GetPlayerByIndex(int index) const {
    return index >= 0 && index < Count(UserIds) ? GetPlayerData(UserIds[index]) : nullptr;
}

LobbyUserData* LobbyData::GetPlayerOrSpectatorData(std::string_view userId) {
    return const_cast<LobbyUserData*>(std::as_const(*this).GetPlayerOrSpectatorData(userId));
}

LobbyUserData* LobbyData::GetPlayerData(PlayerIdType seat) {
    return const_cast<LobbyUserData*>(std::as_const(*this).GetPlayerData(seat));
}

LobbyUserData* LobbyData::GetPlayerByIndex(int index) {
    return const_cast<LobbyUserData*>(std::as_const(*this).GetPlayerByIndex(index));
}

bool LobbyData::CanHostStartGame() const {
    if (IsSinglePlayer())
        return UserData.size() > 1;

    const auto guests = Filter(UserData.Values(), [&](const LobbyUserData& player) {
        return player.IsHumanLike() && !IsPlayerLobbyOwner(player.UserId);
    });
    if (guests.empty())
        return false;
    if (IsOnlineWithFriends())
        return std::ranges::all_of(guests, &LobbyUserData::IsReady);
    if (IsCompanionApp())
        return UserData.size() > 1;
    return std::ranges::any_of(guests, &LobbyUserData::IsReady);
}

bool LobbyData::CanAutoStart() const {
    if (ScriptingDefineChecker::IsVlwUseController() || IsOnlineWithFriends())
        return false;
    return (IsOnline() || IsAsync()) && IsFull() && IsEveryoneReady();
}

bool LobbyData::IsEveryoneReady() const {
    return CountPlayers(*this, &LobbyUserData::IsReady) == Count(UserData);
}

bool LobbyData::AllowRematchOption() const {
    return !IsLongDistance() && !IsCompanionApp() && !IsPassAndPlay() &&
           !ScriptingDefineChecker::IsCompanionApp();
}

bool LobbyData::ValidateLobby() const {
    return LobbyOwner() && !LobbyOwner()->LobbyPendingOnly;
}

void LobbyData::AssignPlayerIds() {
    for (int index = 0; index < Count(UserIds); ++index)
        UserData.at(UserIds[index]).PlayerIdType = PlayerIdType(index + 1);
}

void LobbyData::AddConnectedPlayer(const std::string& userId) {
    if (!Contains(ConnectedPlayers, userId))
        ConnectedPlayers.push_back(userId);
}

void LobbyData::RemoveConnectedPlayer(const std::string& userId) {
    // By a copy, since the argument may be one of the list's own items.
    std::erase(ConnectedPlayers, std::string(userId));
}

int LobbyData::GetAveragePlayerRating() const {
    double sum = 0;
    int count = 0;
    for (const auto& [userId, player] : UserData) {
        if (player.IsHuman() && player.HasRating()) {
            sum += player.PlayerRating;
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<int>(std::lrint(sum / count));
}

std::string LobbyData::GetGameTypeString() const {
    if (IsLocal())
        return Corvanta::ToString(LobbyRoomData.GameMode);
    if (!IsMultiplayer())
        return "";
    return fmt::format("{0}_{1}",
                       IsOnlineWithFriends() ? "OwF"
                       : IsPublic()          ? "Online"
                                             : "",
                       LobbyRoomData.TimerMode);
}

void LobbyData::ProfanityFilterDisplayName(IProfanityFilter& filter,
                                           std::function<void(std::string)> callback) const {
    std::string title = LobbyRoomData.GameName;
    if (title.empty() && !LobbyOwner()) {
        Log::Error("Lobby has no custom name or lobby owner, so there is no display name available.\n" +
                   ToString());
        callback(ScriptingDefineChecker::IsSubmissionBuild() ? "" : "Error: No Host!");
        return;
    }
    if (title.empty())
        title = Texts::Translate("Lobby/Text/DefaultLobbyName", {{"HostName", LobbyOwner()->DisplayName}});
    filter.ProfanityFilterAsync(title, EFilterTextContext::GameContent, LobbyOwnerId, std::move(callback));
}

std::string LobbyData::ToString() const {
    return fmt::format("LobbyData v{0}.{1} {2} {3} {4}\n", LobbyRoomData.MultiplayerVersion,
                       LobbyRoomData.CompanionAppVersion, GameId, LobbyState, CreationTime) +
           fmt::format("Users ({0}) (Avg Rating {1}): [{2}]", UserData.size(), GetAveragePlayerRating(),
                       Strings::Join(UserIds, "], ["));
}

Json::Value LobbyData::ToJson(const Json::Options& options) const {
    Json::Object object = Json::WriteMembers(*this, options);
    object.insert({
        {"IsPublic", IsPublic()},
        {"IsAsync", IsAsync()},
        {"IsSinglePlayer", IsSinglePlayer()},
        {"IsMultiplayer", IsMultiplayer()},
        {"IsOnlineWithFriends", IsOnlineWithFriends()},
        {"IsOnline", IsOnline()},
        {"IsLongDistance", IsLongDistance()},
        {"IsPassAndPlay", IsPassAndPlay()},
        {"IsCompanionApp", IsCompanionApp()},
        {"IsLocal", IsLocal()},
        {"HostCanAddBots", HostCanAddBots()},
        {"AiCount", AiCount()},
        {"HumanCount", HumanCount()},
    });
    return object;
}

} // namespace Corvanta
