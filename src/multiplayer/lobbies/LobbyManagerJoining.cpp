/*
 * Creates lobbies and joins the local user to them, by game id, by room code or as a spectator. A
 * seat is built from the user's id, name, platform and look, with a leaderboard score added for a
 * player's seat in Multiplayer mode, and is then sent to the service. The joins all end in
 * CompleteJoin, which settles a colour clash, joins the websocket group and caches the lobby, in
 * that order. Creating a game also joins the group before it caches. An empty answer from the
 * service becomes an exception, so neither the group nor the cache sees it.
 */
#include "app/logging/M.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "hub/core/HubManager.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/lobbies/LobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/LobbyExpiryValues.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/content/DataProvider.h"
#include "ui/platforms/Platform.h"

namespace Corvanta {
namespace {

// Turns an empty answer into LobbyDoesNotExistException, so that code after it can read the lobby
// without a check.
LobbyInfo Require(std::optional<LobbyInfo> answer) {
    if (!answer)
        throw Plexor::Values::Lobby::LobbyDoesNotExistException();
    return *std::move(answer);
}

// The player's own entry is skipped by UserId: the lobby checked here already holds them, and they
// would otherwise clash with themselves.
bool HasColourClash(const LobbyData& lobby, const LobbyUserData& player) {
    return std::ranges::any_of(lobby.UserData.Values(), [&](const LobbyUserData& other) {
        return other.UserId != player.UserId && other.ColourId == player.ColourId;
    });
}

} // namespace

// Gives an empty string, not an error, when the user has no id for this mode.
std::string LobbyManager::GetUserId(GameModeType mode) const {
    return m_PlayerNetworkIdManager.GetForGameMode(mode).value_or("");
}

std::string LobbyManager::GetPlayerPlatform() {
    return ToString(Platform::Running());
}

// Without a platform object the account id is empty.
std::string LobbyManager::GetPlayerPlatformAccountId() {
    return Platform::Get() ? Platform::Get()->GetUserId() : "";
}

// The seat starts as not ready and with no player id; SeatAndStart has the ids assigned when the
// game begins.
LobbyUserData LobbyManager::MakeLocalPlayer(GameModeType mode, const CustomisationData& customisation) const {
    return LobbyUserData::CreatePlayer(GetUserId(mode), m_PlayerNetworkIdManager.GetDisplayName(),
                                       customisation, GetPlayerPlatform(), GetPlayerPlatformAccountId(),
                                       PlayerIdType::Uninitialised, false);
}

LobbyUserData LobbyManager::MakeLocalSpectator(GameModeType mode) const {
    return LobbyUserData::CreateSpectator(GetUserId(mode), m_PlayerNetworkIdManager.GetDisplayName(),
                                          GetPlayerPlatform(), GetPlayerPlatformAccountId());
}

// Works on its own copy of the member and returns it. The rating stays as it was for a mode other
// than Multiplayer, without a leaderboard manager, or when the cache holds no ranking.
Task<LobbyUserData> LobbyManager::ApplyLeaderboardScore(LobbyUserData member, GameModeType mode) {
    if (mode != GameModeType::Multiplayer)
        co_return member;
    if (!m_LeaderboardManager)
        Log::Warning("Not applying leaderboard score to lobby user - this should only happen in simulations");
    else if (const auto ranking = co_await m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(
                 LeaderboardManager::LeaderboardCategory::Multiplayer))
        member.PlayerRating = ranking->Score;
    co_return member;
}

Task<LobbyPtr> LobbyManager::CreateGameAsync(GameSetupInformation gameSetupInformation,
                                             LobbyVisibility lobbyVisibility,
                                             CustomisationData customisationData, std::string lobbyRoomCode,
                                             bool isHostSpectator) {
    // Whatever versions the caller filled in are overwritten, so a new lobby carries those of the
    // running client.
    gameSetupInformation.MultiplayerVersion = GameSetupInformation::CurrentMultiplayerVersion;
    gameSetupInformation.CompanionAppVersion = GameSetupInformation::CurrentCompanionAppVersion;
    const GameModeType mode = gameSetupInformation.GameMode;
    const int spectatorPlaces = gameSetupInformation.MaxSpectatorsAllowed;
    if (!isHostSpectator && IsRefused(mode, "CreateGameAsync"))
        co_return nullptr;
    // A spectating host takes up a spectator place, so with none allowed there is nowhere to put
    // them.
    if (isHostSpectator && spectatorPlaces < 1) {
        Log::Warning("LobbyManager: host set as spectators but no spectators allowed. Returning null");
        co_return nullptr;
    }

    LobbyUserData host = co_await ApplyLeaderboardScore(
        isHostSpectator ? MakeLocalSpectator(mode) : MakeLocalPlayer(mode, customisationData), mode);
    host.SetIsReady();

    // The map is looked up before anything is sent: an unknown name throws here and leaves no
    // lobby behind on the service.
    const MapRawData* map = m_DataProvider.m_Maps.GetMapData(gameSetupInformation.MapName);
    if (!map)
        throw std::out_of_range(fmt::format("There is no map \"{0}\"", gameSetupInformation.MapName));
    const int mapSeats = map->MaxPlayerCount;

    // The last two arguments both include the spectator places. With a map for 5, a game set up
    // for 3 players and 2 spectator places, they are 5 + 2 = 7 and 3 + 2 = 5.
    const LobbyInfo info = Require(co_await MessagesFor(mode).CreateGameAsync(
        host.UserId, host, gameSetupInformation, lobbyVisibility, m_HubManager.GetBlockedUserIds(),
        lobbyRoomCode, LobbyExpiryValues::GetForGameInformation(gameSetupInformation),
        mapSeats + spectatorPlaces, gameSetupInformation.NumberOfPlayers + spectatorPlaces));
    co_await WebsocketFor(mode).JoinGroupAsync(info.GameId);

    const LobbyPtr lobby = Cache(info);
    // The platform's own lobby is made just for games with friends, and is given the map's seats
    // without the spectator places. Its result is ignored.
    if (lobby->IsOnlineWithFriends() && Platform::Get())
        Platform::Get()->CreateNativeFriendLobby(lobby->GameId, mapSeats, [](std::any) {});
    co_return lobby;
}

// The mode is read from the cached lobby, so the lobby must have been cached before this is
// called. JoinOnlineGameByGameIdAsync has no such need, as it takes Multiplayer for granted.
Task<LobbyPtr> LobbyManager::JoinGameAsync(std::string gameId, CustomisationData customisationData) {
    const GameModeType mode = RequireCached(gameId)->LobbyRoomData.GameMode;
    if (IsRefused(mode, "JoinGameAsync"))
        co_return nullptr;
    co_return co_await JoinById(gameId, customisationData, mode);
}

Task<LobbyPtr> LobbyManager::JoinOnlineGameByGameIdAsync(std::string gameId,
                                                         CustomisationData customisationData) {
    if (IsRefused(GameModeType::Multiplayer, "JoinOnlineGameByGameIdAsync"))
        co_return nullptr;
    co_return co_await JoinById(gameId, customisationData, GameModeType::Multiplayer);
}

Task<LobbyPtr> LobbyManager::JoinById(std::string gameId, CustomisationData customisation,
                                      GameModeType mode) {
    // The same player.UserId goes to CompleteJoin below, which uses it to find this seat in the
    // answer.
    const LobbyUserData player = co_await ApplyLeaderboardScore(MakeLocalPlayer(mode, customisation), mode);
    co_return co_await CompleteJoin(
        MessagesFor(mode).JoinGameAsync(gameId, player, m_HubManager.GetBlockedUserIds()), player.UserId,
        mode, &WebsocketFor(mode));
}

Task<LobbyPtr> LobbyManager::JoinOnlineGameByRoomCodeAsync(std::string roomCode,
                                                           CustomisationData customisationData,
                                                           std::optional<std::string> displayName,
                                                           bool initialReadyStatus,
                                                           GameModeType gameModeType) {
    if (IsRefused(gameModeType, "JoinOnlineGameByRoomCodeAsync"))
        co_return nullptr;
    LobbyUserData player =
        co_await ApplyLeaderboardScore(MakeLocalPlayer(gameModeType, customisationData), gameModeType);
    // A name given by the caller replaces the user's usual one for this seat; without one the
    // usual name stays.
    player.DisplayName = displayName.value_or(player.DisplayName);
    player.IsReady = initialReadyStatus;
    co_return co_await CompleteJoin(
        Online().JoinGameByRoomCodeAsync(roomCode, player, m_HubManager.GetBlockedUserIds()), player.UserId,
        gameModeType, &m_OnlineMultiplayerWebsocket);
}

Task<LobbyPtr> LobbyManager::JoinOnlineGameByRoomCodeAsSpectatorAsync(std::string roomCode) {
    // A spectator brings no customisation and gets no leaderboard score.
    const LobbyUserData spectator = MakeLocalSpectator(GameModeType::Multiplayer);
    co_return co_await CompleteJoin(
        Online().JoinGameByRoomCodeAsync(roomCode, spectator, m_HubManager.GetBlockedUserIds()),
        spectator.UserId, GameModeType::Multiplayer, &m_OnlineMultiplayerWebsocket);
}

Task<LobbyPtr> LobbyManager::CompleteJoin(Answer request, std::string userId, GameModeType mode,
                                          Plexor::Client::IMultiplayerWebsocket* websocket) {
    // The colour is settled first, so that what is cached below is the answer to the last change.
    // If either request comes back empty, this throws before the group is joined.
    const LobbyInfo info = Require(co_await AssignValidUserDataOnJoin(request, userId, mode));
    co_await websocket->JoinGroupAsync(info.GameId);
    co_return Cache(info);
}

// Takes a join request under way and returns its answer, or that of a second request if the colour
// had to change. The check comes after the join because the answer shows who else is seated by
// then. If the player and another member both have colour A, the player is given a random free
// colour and the other keeps A.
LobbyManager::Answer LobbyManager::AssignValidUserDataOnJoin(Answer request, std::string userId,
                                                             GameModeType mode) {
    const LobbyInfo info = Require(co_await request);
    LobbyData lobby = LobbyData::FromLobbyInfo(info);
    LobbyUserData* player = lobby.GetPlayerData(userId);
    if (!player) {
        M::LogError("LobbyManager",
                    "Couldn't ensure valid user data on join, because the user hasn't joined the lobby yet");
        co_return info;
    }

    // Null means either that there is no clash or that no free colour was found. In both cases the
    // join stands with the colour it was sent with.
    const auto* colour = HasColourClash(lobby, *player)
                             ? lobby.GetRandomUniqueColour(m_DataProvider.m_PlayerColourData)
                             : nullptr;
    if (!colour)
        co_return info;
    // `player` points into the local copy of the lobby, so this changes the seat about to be sent
    // and not the cache.
    player->ColourId = colour->ColourId;
    co_return co_await MessagesFor(mode).UpdateLobbyUserDataAsync(info.GameId, userId, *player);
}

} // namespace Corvanta
