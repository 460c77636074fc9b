#include "session/GameManager.h"

#include "ai/AutomateAIGames.h"
#include "app/analytics/CorvantaCrashReport.h"
#include "app/logging/M.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "core/time/Clock.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/lobbies/SeatsSatAt.h"
#include "multiplayer/messages/GameMessageManagers.h"
#include "multiplayer/messages/GameProgressTracker.h"
#include "multiplayer/push/WebsocketMessageCache.h"
#include "multiplayer/records/LobbyData.h"
#include "multiplayer/records/service/PlexorException.h"
#include "session/GameCommandManager.h"
#include "session/GameViewManager.h"
#include "session/IGameExit.h"

namespace Corvanta {
namespace {

/// With more events than this waiting, a live game skips their playback.
constexpr int kMaxEventsBehind = 5;

} // namespace

void GameManager::Construct(OnlineGameMessageManager* onlineMessages,
                            OfflineGameMessageManager& offlineMessages, IGameProgressTracker& progressTracker,
                            ILobbyManager& lobbyManager, ICurrentLobbyProvider& currentLobbyProvider,
                            GameCommandManager& commandManager, IPlayerNetworkIdManager& networkIds,
                            GameState& gameState, AIManager& aiManager,
                            InGameConnectionManager* connectionManager,
                            Plexor::Client::Websocket::WebsocketMessageCache& messageCache,
                            Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings,
                            CorvantaCrashReport& crashReport, IGameExit& exit,
                            LocalPlayerManager& localPlayerManager, GameViewManager& viewManager,
                            Plexor::Client::IOnlineMultiplayerWebsocket& onlineWebsocket,
                            Plexor::Client::IOfflineMultiplayerWebsocket& offlineWebsocket,
                            IGameTable* table) {
    m_OnlineMessages = onlineMessages;
    m_OfflineMessages = &offlineMessages;
    m_ProgressTracker = &progressTracker;
    m_LobbyManager = &lobbyManager;
    m_CurrentLobbyProvider = &currentLobbyProvider;
    m_CommandManager = &commandManager;
    m_NetworkIds = &networkIds;
    m_GameState = &gameState;
    m_AIManager = &aiManager;
    m_ConnectionManager = connectionManager;
    m_MessageCache = &messageCache;
    m_JsonSerializerSettingsProvider = &jsonSettings;
    m_CrashReport = &crashReport;
    m_Exit = &exit;
    m_LocalPlayerManager = &localPlayerManager;
    m_ViewManager = &viewManager;
    m_OnlineWebsocket = &onlineWebsocket;
    m_OfflineWebsocket = &offlineWebsocket;
    m_Table = table;
}

Task<> GameManager::RunEveryFrame() {
    while (true) {
        co_await NextFrame();
        try {
            ManualInitialise();
            ManualUpdate();
        } catch (const std::exception& error) {
            Log::Mistake(fmt::format("The game session failed: {0}", error.what()));
            FailFatally(std::current_exception());
        }
    }
}

void GameManager::ManualUpdate() {
    m_GameState->UpdateTimestamp();
    // The game is being left, or is no longer this player's: nothing more is executed or sent.
    if (m_ViewManager->CurrentViewState() == GameViewStateType::FatalError || m_IsSeatLost)
        return;
    if (m_ViewManager->IsBusy() && !IsClientFallingBehind())
        return;
    if (m_StateType == StateType::PlayingGame && !m_ComputerMove.IsRunning())
        PlayingGameUpdate();
    else if (m_StateType == StateType::StartingRebuild)
        RebuildFromHistory();
}

void GameManager::SetState(StateType state) {
    Log::Info(fmt::format("GameManager - State: {0} -> {1}", m_StateType, state));
    m_StateType = state;
}

void GameManager::FailFatally(std::exception_ptr exception) {
    M::LogError("GameManager", MessageOf(exception));
    m_CommandManager->HandleFatalError(exception);
}

// Executing.

bool GameManager::IsClientFallingBehind() const {
    const GamePhaseType phase = m_GameState->GamePhase;
    return (phase == GamePhaseType::Turn || phase == GamePhaseType::PlaceSouvenirTokens) &&
           m_GameState->LobbyData && !m_GameState->LobbyData->IsAsync() &&
           GetLastReceivedEventId() - m_CommandManager->LastProcessedEventId > kMaxEventsBehind;
}

void GameManager::PlayingGameUpdate() {
    const int behind = GetLastReceivedEventId() - m_CommandManager->LastProcessedEventId;
    if (IsClientFallingBehind()) {
        Log::Warning(fmt::format("Client has fallen behind by {0} events, triggering a rebuild...", behind));
        m_CrashReport->LogMessage("Rebuild after falling behind");
        return PrepareForRebuild();
    }
    if (behind > 0)
        ExecuteNextEvent();
    ReportProgress();
    // A computer move waits until every received event has run: sent earlier, the move for the current
    // player would only be refused, and a choice of first tickets would rest on an older state.
    if (behind <= 0)
        HandOverComputerMove();
}

void GameManager::ExecuteNextEvent() {
    const int nextId = m_CommandManager->LastProcessedEventId + 1;
    const GameEventData* found = m_Received.Find(nextId);
    if (!found)
        return FetchMissingEvents();

    const GameEventData event = *found; // Executing it can add to the list.
    const std::string lastRandom = m_GameState->RNG ? std::to_string(m_GameState->RNG->LastValue()) : "";
    m_Received.Note(fmt::format("EXEC  :[{0}] {1}: {2}", lastRandom, nextId, event.GameCommand->ToString()));
    m_CommandManager->HandleGameCommand(event);
    if (m_GameState->AfterUpdatesViewState != GameViewStateType::Error)
        return;

    // A replay ends on the last view states that were valid, and asks the computer players again.
    if (m_GameState->LobbyData)
        PrepareForRebuild();
    else
        FailFatally(std::make_exception_ptr(std::runtime_error(m_GameState->ErrorDescription)));
}

/// A record that cannot be kept ends the game, but not the step: the computer players' move still goes out.
void GameManager::ReportProgress() try {
    const int processed = m_CommandManager->LastProcessedEventId;
    if (std::exchange(m_LatestProgressedEventId, processed) == processed)
        return;
    if (m_ProgressTracker->GetLastProcessedGameEventId(m_GameId, m_UserId) < processed)
        m_ProgressTracker->UpdateProgress(m_GameId, m_UserId, processed);
} catch (...) {
    FailFatally(std::current_exception());
}

void GameManager::RebuildFromHistory() {
    if (!IsCompanionAppGame() && !AutomateAIGames::IsActive() && Count(LobbyData()->UserData) <= 1) {
        if (!m_Exit->IsExitRequested())
            ResignLoneGame();
        return;
    }
    // A replay across a gap would part this device from the others for good.
    if (!m_Received.IsMessageHistoryComplete())
        return FetchMissingEvents();

    SetState(StateType::Rebuilding);
    if (m_GameState->LobbyData && m_GameState->LobbyData->IsOnline())
        m_ProgressTracker->UpdateProgress(m_GameId, m_UserId, GetLastReceivedEventId());
    const GameEvents history = m_Received.All();
    Log::Info(fmt::format("Rebuilding history of {0} events", history.size()));
    m_CommandManager->Rebuild(history, [this] { CheckForLobbyChanges(); });
    Log::Info("The lobby data is " + LobbyData()->ToString());
    SetState(StateType::PlayingGame);
}

// Receiving.

void GameManager::OnGameEventReceived(const std::string& gameId, const GameEventData& event) {
    if (m_StateType != StateType::PlayingGame)
        Log::Warning("Warning: received websocket game event while the game is rebuilding");
    if (gameId == m_GameId)
        m_Received.AddPushed(event);
    else
        Log::Warning(fmt::format("Ignoring game events for game [{0}] as we're currently playing [{1}]",
                                 gameId, m_GameId));
}

void GameManager::OnConnected() {
    Log::Info("GameManager - OnConnected()");
    GetGameEvents();
}

void GameManager::OnDisconnected() {
    Log::Info("GameManager - OnDisconnected()");
}

void GameManager::FetchMissingEvents() {
    // The fetch under way tries again by itself until the list has no gap; starting another on every
    // frame would only cancel it before its answer came.
    if (m_Fetch.IsRunning())
        return;
    Log::Error(fmt::format("Missing event {0}/{1}. Attempting rebuild.",
                           m_CommandManager->LastProcessedEventId + 1, GetLastReceivedEventId()));
    GetGameEvents();
}

void GameManager::GetGameEvents() {
    if (m_IsSeatLost)
        return;
    m_Fetch.Stop(); // Its answer may be older than the reason for this one.
    if (m_MessageManager)
        m_Fetch = FetchUntilComplete();
}

Task<> GameManager::FetchUntilComplete() {
    while (true) {
        Log::Info("Fetching game events " + m_GameId);
        const auto request = m_MessageManager->GetEvents(m_GameId);
        co_await WhenAny(request);
        if (request.IsSucceeded()) {
            OnGetGameEventsComplete(request.Result());
            if (m_Received.IsMessageHistoryComplete())
                co_return;
            Log::Warning("GameManager: the event history still has a gap; fetching again");
        } else if (m_MessageManager == m_OfflineMessages) {
            // A saved game that cannot be read will not get better.
            co_return FailFatally(request.Exception());
        } else if (IsNoLongerSeated(request.Exception()) && co_await LeaveTheLostSeat(request.Exception())) {
            co_return;
        } else {
            M::LogError("GameManager", MessageOf(request.Exception()));
        }
        co_await Delay(kRetryPause);
    }
}

bool GameManager::IsNoLongerSeated(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Plexor::Values::Lobby::UserNotFoundInLobbyException&) {
        return true;
    } catch (...) {
        return false;
    }
}

// The other devices handed the seat to the computer while this one could not be reached, its program or its
// server gone, and no word of it came: it is told now, over the board, and asks for this game no more. A
// lobby that still seats the player, or that cannot be read, leaves the fetch to try again.
Task<bool> GameManager::LeaveTheLostSeat(std::exception_ptr failure) {
    LobbyPtr lobby;
    try {
        lobby = co_await m_LobbyManager->RefreshLobbyAsync(m_GameId);
    } catch (const std::exception& error) {
        Log::Warning(
            fmt::format("GameManager: the lobby of a seat lost could not be read: {0}", error.what()));
    }
    if (!lobby || lobby->IsPlayer(m_UserId) || lobby->IsSpectator(m_UserId))
        co_return false;
    if (SeatsSatAt::IsHandedOver(*lobby, m_UserId))
        TellOfTheLostSeat();
    else
        FailFatally(failure);
    co_return true;
}

void GameManager::TellOfTheLostSeat() {
    m_IsSeatLost = true;
    if (std::exchange(m_IsSeatLossTold, true))
        return;
    Log::Info("GameManager: the computer has this player's seat");
    // Told here, the menus need not tell it again.
    SeatsSatAt::Forget(m_UserId, m_GameId);
    OnSeatHandedOver();
}

void GameManager::OnGetGameEventsComplete(const GameEvents& fetched) {
    Log::Info(
        fmt::format("GameManager: OnGetGameEventsComplete: {0} events from HTTP response", fetched.size()));
    m_GameState->ResyncServerTime(Clock::UtcNow());

    const auto& pushed = m_MessageCache->GetCachedEventsForGame(m_GameId);
    Log::Info(
        fmt::format("GameManager: OnGetGameEventsComplete: {0} events from websocket cache", pushed.size()));
    GameEvents cached;
    for (const NetworkGameEvent& event : pushed)
        Log::Catching([&] {
            cached.push_back(
                NetworkGameEventExtensions::ToGameEventData(event, m_JsonSerializerSettingsProvider->Get()));
        });
    m_Received.MergeFetched(fetched, cached);
    for (int i = 0; i < Count(fetched); ++i)
        if (fetched[i].EventId != i)
            Log::Warning("GameManager: OnGetGameEventsComplete: Possible missing events!");

    if (m_StateType != StateType::WaitingForGameEventProcessing)
        return;
    if (!m_Received.IsMessageHistoryComplete())
        Log::Error("Message history was incomplete during a rebuild");
    PrepareForRebuild();
}

} // namespace Corvanta
