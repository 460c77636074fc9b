/*
 * Ties a game to its lobby, from the first lookup to the updates that arrive during play.
 * Initialise picks the message channel, finds the local user, subscribes and then fetches the
 * game's events, and each step relies on the ones before it. Later lobby data comes in through
 * OnLobbyDataReceived or CheckForLobbyChanges, and ApplyLobbyChanges either puts it in the game
 * state or takes the player out of the game. The questions at the end read whichever lobby
 * LobbyData() finds and answer false or 0 when there is none.
 */
#include "ai/AutomateAIGames.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/switches/PlatformChecker.h"
#include "core/Log.h"
#include "core/data/Strings.h"
#include "endgame/achievements/Achievements.h"
#include "multiplayer/client/IMultiplayerWebsocket.h"
#include "multiplayer/connection/InGameConnectionManager.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SeatsSatAt.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "multiplayer/records/service/PlexorException.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameCommandManager.h"
#include "session/GameManager.h"
#include "session/GameViewManager.h"
#include "session/IGameExit.h"
#include "session/IGameTable.h"
#include "ui/platforms/consoles/CorvantaPS4Platform.h"

namespace Corvanta {
namespace {

using namespace Plexor::Values::Lobby;

/// Null on any other platform.
CorvantaPS4Platform* PS4() {
    // The editor is excluded even while it reports PS4, so callers must expect null there too.
    return PlatformChecker::IsPs4() && !PlatformChecker::IsEditor()
               ? VLW::Platforms::Platform::Get<CorvantaPS4Platform>()
               : nullptr;
}

std::string Joined(const std::vector<std::string>& userIds) {
    return Strings::Join(userIds, ",");
}

} // namespace

// Setting up.

void GameManager::ManualInitialise() {
    // Repeated calls do nothing once the state has moved on. Initialise has no such check of its
    // own, and running it again would pass through Subscribe again.
    if (m_StateType == StateType::Uninitialised)
        Initialise();
}

void GameManager::Initialise() {
    // Having no current game is held as an empty id.
    m_GameId = m_CurrentLobbyProvider->CurrentGameId().value_or("");
    Log::Info("GameManager.Initialise() " + m_GameId);
    SetState(StateType::WaitingForGameEventDownload);

    const LobbyPtr lobby = m_LobbyManager->GetCachedLobbyData(m_GameId);
    if (!lobby)
        return FailFatally(std::make_exception_ptr(LobbyDoesNotExistException()));
    if (m_Table)
        m_Table->LoadThemeAssetsForMap(lobby->LobbyRoomData.MapName);
    // The channel has to be chosen before Subscribe and ConnectedToGameAsync, which use the
    // message manager and websocket set here.
    if (!ChooseChannel(*lobby))
        return;
    // A lobby with a single user has nobody to play against, so the game is resigned before
    // anything is subscribed. Automated AI games are exempt.
    if (Count(lobby->UserData) == 1 && !AutomateAIGames::IsActive())
        return ResignLoneGame();

    m_CommandManager->Reset();
    if (!FindLocalUser(*lobby))
        return;
    // Subscribing comes before the fetch, so an event pushed while the fetch is running still
    // reaches OnGameEventReceived.
    Subscribe();
    RegisterWithPlatform();
    m_LobbyManager->ConnectedToGameAsync(m_UserId, lobby->GameId, m_MultiplayerWebsocket->ConnectionId());

    SetState(StateType::WaitingForGameEventProcessing);
    GetGameEvents();
}

// The message manager and websocket are chosen as a pair, so sending and presence use the same
// channel. A local lobby needs no connection. An online one needs m_OnlineMessages, and a
// reachable internet if there is a connection manager to ask; without one, the connection is taken
// to be there.
bool GameManager::ChooseChannel(const Corvanta::LobbyData& lobby) {
    if (lobby.IsLocal()) {
        m_MessageManager = m_OfflineMessages;
        m_MultiplayerWebsocket = m_OfflineWebsocket;
    } else if (m_OnlineMessages && (!m_ConnectionManager || m_ConnectionManager->IsInternetReachable())) {
        m_MessageManager = m_OnlineMessages;
        m_MultiplayerWebsocket = m_OnlineWebsocket;
    } else {
        SetState(StateType::LostConnection);
        Log::Error("We lost internet connection while loading into an online game");
        FailFatally(std::make_exception_ptr(UnknownGameException()));
    }
    return m_MessageManager != nullptr;
}

// The id depends on the lobby's game mode, so the same device may be known by another id in
// another mode. Both failures end the game fatally and return false, which stops Initialise before
// it subscribes. On success m_UserId and the local player's id are both set.
bool GameManager::FindLocalUser(const Corvanta::LobbyData& lobby) {
    m_UserId = m_NetworkIds->GetForGameMode(lobby.LobbyRoomData.GameMode).value_or("");
    if (m_UserId.empty()) {
        Log::Error("Cannot find m_UserId, this may because we lost internet connection while loading into an "
                   "online game");
        FailFatally(std::make_exception_ptr(MissingUserIdException()));
        return false;
    }
    // Spectators pass this check as well as seated players.
    if (!lobby.GetPlayerOrSpectatorData(m_UserId)) {
        Log::Error(fmt::format(
            "Local user [{0}] not found in lobby players [{1}] or in lobby spectators [{2}] in game {3}",
            m_UserId, Joined(lobby.UserData.Keys()), Joined(lobby.SpectatorsData.Keys()), m_GameId));
        FailFatally(std::make_exception_ptr(UserNotFoundInLobbyException()));
        return false;
    }
    m_LocalPlayerManager->PlayerId = lobby.GetLogicalPlayerId(m_UserId);
    return true;
}

void GameManager::Subscribe() {
    m_MessageManager->OnGameEventReceived.Add(this, &GameManager::OnGameEventReceived);
    m_LobbyManager->OnLobbyDataUpdated.Add(this, &GameManager::OnLobbyDataReceived);
    m_MultiplayerWebsocket->OnPlayerConnected.Add(this, &GameManager::AddConnectedUser);
    m_MultiplayerWebsocket->OnPlayerDisconnected.Add(this, &GameManager::RemoveConnectedUser);
    if (!m_ConnectionManager)
        return;
    // The game state may hold no lobby this early; LobbyData() then falls back on the cached one,
    // which Initialise has already found.
    m_ConnectionManager->IsDisableConnectionPopups = LobbyData()->ShouldDisableConnectionPopups();
    m_ConnectionManager->OnConnected.Add(this, &GameManager::OnConnected);
    m_ConnectionManager->OnDisconnected.Add(this, &GameManager::OnDisconnected);
    m_ConnectionManager->OnQuitRequested.Add(this, [this] { m_Exit->ExitToMainMenu(); });
    // The connection manager keeps this callback, so it holds only a weak reference. Once the game
    // manager is gone the answer is true, meaning nothing is being played.
    m_ConnectionManager->IsInNonPlayingState = [self = Weak(this)] {
        return !self || self->IsInNonPlayingState();
    };
}

void GameManager::RegisterWithPlatform() {
    const DataProvider& data = *m_GameState->DataProvider;
    if (Platform* platform = Platform::Get())
        VLW::Achievements::Achievements::Init(data.GetAchievements(), data.GetAchievementStats(),
                                              platform->GetAchievementHandlers());
    // The callback reads the view state and player count each time it is called. It captures a
    // plain this, which is why Dispose replaces it with an empty one.
    if (auto* platform = PS4())
        platform->SetGameManager([this] {
            return CorvantaPS4Platform::GameStatus{IsInNonPlayingState(), ConnectedPlayersCount()};
        });
}

void GameManager::Dispose() {
    if (auto* platform = PS4())
        platform->SetGameManager({});
}

// Following the lobby.

void GameManager::OnLobbyDataReceived(LobbyPtr lobby) {
    // An exit already under way must not be disturbed by a lobby change that would start another
    // one.
    if (m_Exit->IsExitRequested())
        return Log::Info("ignoring lobby change during game exit");
    if (lobby->GameId != m_GameId)
        return Log::Info(
            fmt::format("Ignoring websocket lobby changes ({0} != {1})", lobby->GameId, m_GameId));

    // Taken before ApplyLobbyChanges, which may replace the lobby in the game state; afterwards
    // there would be no old AI count to compare with.
    const LobbyPtr previous = m_GameState->LobbyData;
    ApplyLobbyChanges(lobby);
    m_LobbyManager->CacheLobby(lobby);
    // Only a rise counts, such as 1 AI becoming 2 when a player is replaced. An equal or lower
    // count needs no rebuild, nor does a first lobby with no previous one.
    if (previous && previous->AiCount() < lobby->AiCount()) {
        m_Received.Note(fmt::format("IN    : New Lobby data, player replaced with AI. Previous AI count "
                                    "[{0}] Updated AI count: [{1}]",
                                    previous->AiCount(), lobby->AiCount()));
        PrepareForRebuild();
    }
}

// Applies what the lobby manager has cached, without waiting for a push. Unlike
// OnLobbyDataReceived, it never prepares a rebuild.
void GameManager::CheckForLobbyChanges() {
    if (m_GameState->LobbyData && !m_Exit->IsExitRequested() && !AutomateAIGames::IsActive())
        if (const LobbyPtr latest = m_LobbyManager->GetCachedLobbyData(m_GameId))
            ApplyLobbyChanges(latest);
}

// The exception is stored first, so that it is in place when the exit begins.
void GameManager::ExitWith(const auto& exception) {
    m_Exit->SetFatalInGameException(std::make_exception_ptr(exception));
    m_Exit->ExitToMainMenu();
}

void GameManager::ApplyLobbyChanges(const LobbyPtr& latest) {
    const LobbyPtr current = m_GameState->LobbyData;
    // A lobby dropped here is still cached by OnLobbyDataReceived, where LobbyData() can find it.
    if (!current)
        return Log::Info("Ignoring lobby changes before the CreateGameCommand has executed.");
    if (Count(m_GameState->PlayerTurnOrder) != Count(latest->UserIds))
        Log::Error("Mismatch between game state player count and lobbydata user count.");

    const std::string userId = m_NetworkIds->GetForGameMode(latest->LobbyRoomData.GameMode).value_or("");
    // Judged by the lobby in play and not by the new one, so someone who was already watching is
    // spared the seat checks below.
    const bool isSpectator = current->IsSpectator(userId);
    // A seat handed over is dealt with first and ends the method, so the new lobby is not stored.
    if (!isSpectator && SeatsSatAt::IsHandedOver(*latest, userId))
        return TellOfTheLostSeat();
    if (const LobbyUserData* seat = latest->GetPlayerData(userId); !isSpectator && seat && seat->IsAI())
        m_Exit->ExitToMainMenu();
    if (IsCompanionAppPlayer() && latest->LobbyRoomData.IsGameRemoved)
        ExitWith(GameRemovedException());

    if (!isSpectator && !Contains(latest->UserIds, userId)) {
        m_CrashReport->LogException(
            fmt::format("Local user [{0}] not found in lobby users [{1}] in game {2} ", m_UserId,
                        Joined(latest->UserIds), m_GameId));
        // Once the scores are showing, a missing user no longer matters enough to replace them
        // with an error.
        if (m_ViewManager->CurrentViewState() == GameViewStateType::GameOver)
            Log::Info("Skip raising fatal error as game is finished anyway.");
        else
            FailFatally(std::make_exception_ptr(UserNotFoundInLobbyException()));
    } else if (current->UserIds.size() == latest->UserIds.size()) {
        // Numbers are compared, not ids: 4 users replaced by another 4 are accepted, while 4
        // becoming 3 takes the branch below and leaves the game.
        m_GameState->LobbyData = latest;
    } else {
        m_CrashReport->LogException(
            fmt::format("Lobby user count has changed.\nAt start: [{0}]\nNow     : [{1}]",
                        Joined(current->UserIds), Joined(latest->UserIds)));
        ExitWith(MissingUserIdException());
    }
}

// The lobby is changed in place through the shared pointer, so ConnectedPlayersCount sees the new
// user at once. The presence change is reported even when there is no lobby.
void GameManager::AddConnectedUser(const std::string& userId) {
    if (const LobbyPtr lobby = LobbyData())
        lobby->AddConnectedPlayer(userId);
    OnPresenceChanged(userId, true);
}

void GameManager::RemoveConnectedUser(const std::string& userId) {
    if (const LobbyPtr lobby = LobbyData())
        lobby->RemoveConnectedPlayer(userId);
    OnPresenceChanged(userId, false);
}

void GameManager::ResignLoneGame() {
    Log::Error("There's only one player in the game. Resigning.");
    m_Exit->SetFatalInGameException(std::make_exception_ptr(LobbyDoesNotExistException()));
    m_Exit->ResignGame();
}

// Goes to the offline messages whichever channel the game uses.
void GameManager::DeleteKeyPostGame(const std::string& gameId) {
    m_OfflineMessages->DeleteKeyPostGame(gameId);
}

// Questions.

LobbyPtr GameManager::LobbyData() const {
    // The game state's lobby wins over the cache, since it is the one that ApplyLobbyChanges has
    // accepted.
    if (m_GameState->LobbyData)
        return m_GameState->LobbyData;
    // Before Initialise has set m_GameId, the provider is asked for the current game; if it has
    // none, the result is null.
    const auto gameId = m_GameId.empty() ? m_CurrentLobbyProvider->CurrentGameId() : m_GameId;
    return gameId ? m_LobbyManager->GetCachedLobbyData(*gameId) : nullptr;
}

bool GameManager::IsOnlineGame() const {
    const LobbyPtr lobby = LobbyData();
    return lobby && lobby->IsOnline();
}

bool GameManager::IsRealtimeOnline() const {
    const LobbyPtr lobby = LobbyData();
    // A game with friends counts even if it is async; any other must be multiplayer and not async.
    return lobby && (lobby->IsOnlineWithFriends() || (lobby->IsMultiplayer() && !lobby->IsAsync()));
}

bool GameManager::IsUnlimitedGame() const {
    const LobbyPtr lobby = LobbyData();
    return lobby && lobby->LobbyRoomData.TimerMode == GameSpeed::Unlimited;
}

bool GameManager::IsCompanionAppGame() const {
    const LobbyPtr lobby = LobbyData();
    return lobby && lobby->IsCompanionApp();
}

bool GameManager::IsCompanionAppHost() const {
    // The host of a companion app game is the device that watches; one that holds a seat is a
    // player. Outside such a game both questions answer false.
    return IsCompanionAppGame() && m_LocalPlayerManager->IsSpectator();
}

bool GameManager::IsCompanionAppPlayer() const {
    return IsCompanionAppGame() && !m_LocalPlayerManager->IsSpectator();
}

bool GameManager::IsInNonPlayingState() const {
    return Contains(m_NonPlayingStates, m_ViewManager->CurrentViewState());
}

int GameManager::ConnectedPlayersCount() const {
    const LobbyPtr lobby = LobbyData();
    // A user listed twice counts once: a, b, a gives 2.
    return lobby ? Count(Distinct(lobby->ConnectedPlayers)) : 0;
}

} // namespace Corvanta
