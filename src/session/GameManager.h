#pragma once

#include "core/Container.h"
#include "core/async/Task.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "rules/state/GameState.h"
#include "session/ReceivedEvents.h"

namespace Corvanta::Plexor::Client {
class IMultiplayerWebsocket;
class IOfflineMultiplayerWebsocket;
class IOnlineMultiplayerWebsocket;
namespace Providers {
class IJsonSerializerSettingsProvider;
}
namespace Websocket {
class WebsocketMessageCache;
}
} // namespace Corvanta::Plexor::Client

namespace Corvanta {

class AIManager;
class CorvantaCrashReport;
class GameCommandManager;
class GameViewManager;
class ICurrentLobbyProvider;
class IGameExit;
class IGameMessageManager;
class IGameProgressTracker;
class IGameTable;
class ILobbyManager;
class InGameConnectionManager;
class IPlayerNetworkIdManager;
class LocalPlayerManager;
class OfflineGameMessageManager;
class OnlineGameMessageManager;

using CommandPtr = std::shared_ptr<const GameCommand>;

/// Drives one game on this device. It executes the received events in the order of their ids, one a frame
/// and only while the views are idle, and sends this device's moves. A move takes effect, also for its
/// sender, only when it comes back as an event.
///
/// GameManager.cpp receives and executes, GameManagerSubmission.cpp sends, GameManagerLobby.cpp sets up and
/// follows the lobby, and GameManagerDumps.cpp serves the developer tools.
class GameManager : public IInitializable, public IDisposable, public TaskOwner {
public:
    enum class StateType {
        Uninitialised,
        LostConnection, ///< An online game was entered without internet.
        WaitingForGameEventDownload,
        WaitingForGameEventProcessing, ///< The first fetch is under way.
        StartingRebuild,
        PlayingGame,
        Rebuilding,
    };
    BOOST_DESCRIBE_NESTED_ENUM(StateType, Uninitialised, LostConnection, WaitingForGameEventDownload,
                               WaitingForGameEventProcessing, StartingRebuild, PlayingGame, Rebuilding)

    /// Between two tries of anything that failed to reach the service.
    static constexpr TimeSpan kRetryPause = TimeSpan::FromMilliseconds(2000);

    void Construct(OnlineGameMessageManager* onlineMessages, OfflineGameMessageManager& offlineMessages,
                   IGameProgressTracker& progressTracker, ILobbyManager& lobbyManager,
                   ICurrentLobbyProvider& currentLobbyProvider, GameCommandManager& commandManager,
                   IPlayerNetworkIdManager& networkIds, GameState& gameState, AIManager& aiManager,
                   InGameConnectionManager* connectionManager,
                   Plexor::Client::Websocket::WebsocketMessageCache& messageCache,
                   Plexor::Client::Providers::IJsonSerializerSettingsProvider& jsonSettings,
                   CorvantaCrashReport& crashReport, IGameExit& exit, LocalPlayerManager& localPlayerManager,
                   GameViewManager& viewManager, Plexor::Client::IOnlineMultiplayerWebsocket& onlineWebsocket,
                   Plexor::Client::IOfflineMultiplayerWebsocket& offlineWebsocket, IGameTable* table);

    /// Sets the session up in the next frame, and steps it in every later one.
    void Initialize() override { RunEveryFrame(); }
    void Dispose() override;

    // The same, for a caller that has no frames.
    void ManualInitialise();
    void ManualUpdate();

    StateType State() const { return m_StateType; }

    /// The game's own lobby once it is created, else the cached one; null if there is neither.
    LobbyPtr LobbyData() const;

    // Receiving.
    int GetLastReceivedEventId() const { return m_Received.LastId(); }
    bool IsClientFallingBehind() const;
    void OnGameEventReceived(const std::string& gameId, const GameEventData& event);
    void Refresh() { GetGameEvents(); }
    void PrepareForRebuild() { SetState(StateType::StartingRebuild); }
    void OnConnected();
    void OnDisconnected();

    // Sending. Each tells whether the command was accepted.

    /// The local player's own. With `retry`, a failed send is tried five times in all.
    Task<bool> SubmitGameCommand(CommandPtr command, bool retry = false);

    /// On the current player's behalf. Held back while received events wait, or if it repeats the last one.
    Task<bool> SubmitGameCommandForCurrentPlayerAsync(CommandPtr command);

    /// One that waits for no turn, such as a choice of first tickets.
    Task<bool> SubmitNonOrderedGameCommandAsync(CommandPtr command);

    // The kind of game. Without a lobby, each is false.
    bool IsOnlineGame() const;
    bool IsRealtimeOnline() const;
    bool IsUnlimitedGame() const;
    bool IsCompanionAppGame() const;
    bool IsCompanionAppHost() const;
    bool IsCompanionAppPlayer() const;

    /// The phones of a companion game leave the others' moves to the big screen.
    bool AreOpponentAnimationsEnabled() const { return !IsCompanionAppPlayer(); }
    bool IsInNonPlayingState() const;
    int ConnectedPlayersCount() const;
    /// A user of this game's lobby was heard again (true) or is no longer heard (false).
    Event<std::string, bool> OnPresenceChanged;
    /// The computer has this player's seat, given to it while this device was out of reach. Nothing more is
    /// fetched or sent for the game.
    Event<> OnSeatHandedOver;
    bool IsSeatLost() const { return m_IsSeatLost; }

    /// Deletes a local game's stored events.
    void DeleteKeyPostGame(const std::string& gameId);

    std::string DEBUG_GetCommands() const;
    std::string DEBUG_GetGameEventsList() const;
    std::string DEBUG_GetCommandsAsNetworkGameEvents() const;
    Json::Value DEBUG_GetExecutedEvents() const; ///< In wire form.
    std::string DEBUG_GetCommandTraffic() const { return m_Received.TrafficLog(); }
    std::string DEBUG_GetRecentGameCommands(int count) const;

private:
    static constexpr GameViewStateType TURN_EXPIRE_REFERENCE_STATE = GameViewStateType::MakeMove;
    /// The view states in which nobody is playing a move.
    static constexpr GameViewStateType m_NonPlayingStates[] = {
        GameViewStateType::Uninitialised,  GameViewStateType::Error,           GameViewStateType::FatalError,
        GameViewStateType::SkipViewUpdate, GameViewStateType::ShowPlayerOrder, GameViewStateType::Intro,
        GameViewStateType::GameOver};

    Task<> RunEveryFrame();
    void SetState(StateType state);
    void PlayingGameUpdate();
    void ExecuteNextEvent();
    void ReportProgress();
    void RebuildFromHistory();
    void GetGameEvents();
    void FetchMissingEvents();
    Task<> FetchUntilComplete();
    static bool IsNoLongerSeated(const std::exception_ptr& failure);
    Task<bool> LeaveTheLostSeat(std::exception_ptr failure);
    /// Whether the command would go out for a seat that the computer has now: it is dropped, and logged.
    bool IsSendingForALostSeat(const GameCommand& command) const;
    void TellOfTheLostSeat();
    void OnGetGameEventsComplete(const GameEvents& fetched);

    void HandOverComputerMove();
    bool RunsComputerPlayers() const;
    Task<bool> SubmitComputerMove(CommandPtr command);
    Task<> RetryComputerMove(Task<bool> attempt, CommandPtr command, int lastEventId);
    GameEventData MakeEvent(std::string userId, CommandPtr command, int eventId) const;
    std::string CurrentPlayerUserId() const;
    bool IsRepeatOfLastEvent(
        const GameCommand& command,
        fmt::format_string<std::string> trafficLine = "Blocking duplicate command being submitted: {0}");
    void CalculateNextPlayer(const GameEventData& event);
    void FailFatally(std::exception_ptr exception);
    /// After the service refused this device's move for a reason of the game's.
    void ReadTheGameAgain(std::exception_ptr refusal, const GameEventData& event);
    Task<> ReadTheGameAgainLater();

    void Initialise();
    bool ChooseChannel(const Corvanta::LobbyData& lobby);
    bool FindLocalUser(const Corvanta::LobbyData& lobby);
    void Subscribe();
    void RegisterWithPlatform();
    void ResignLoneGame();
    void OnLobbyDataReceived(LobbyPtr lobby);
    void CheckForLobbyChanges();
    void ApplyLobbyChanges(const LobbyPtr& latest);
    void ExitWith(const auto& exception);
    void AddConnectedUser(const std::string& userId);
    void RemoveConnectedUser(const std::string& userId);

    StateType m_StateType = StateType::Uninitialised;
    ReceivedEvents m_Received;
    std::string m_UserId, m_GameId;
    bool m_IsSeatLost = false, m_IsSeatLossTold = false;
    int m_LatestProgressedEventId = -1;
    Task<> m_Fetch, m_ComputerMoveRetry;
    Task<bool> m_ComputerMove; ///< No event is executed while it is being sent.

    // The channel of this game, chosen at set-up.
    IGameMessageManager* m_MessageManager = nullptr;
    Plexor::Client::IMultiplayerWebsocket* m_MultiplayerWebsocket = nullptr;

    OnlineGameMessageManager* m_OnlineMessages = nullptr;
    OfflineGameMessageManager* m_OfflineMessages = nullptr;
    Plexor::Client::IOnlineMultiplayerWebsocket* m_OnlineWebsocket = nullptr;
    Plexor::Client::IOfflineMultiplayerWebsocket* m_OfflineWebsocket = nullptr;
    Plexor::Client::Websocket::WebsocketMessageCache* m_MessageCache = nullptr;
    Plexor::Client::Providers::IJsonSerializerSettingsProvider* m_JsonSerializerSettingsProvider = nullptr;
    IGameProgressTracker* m_ProgressTracker = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    IPlayerNetworkIdManager* m_NetworkIds = nullptr;
    InGameConnectionManager* m_ConnectionManager = nullptr;
    GameCommandManager* m_CommandManager = nullptr;
    GameViewManager* m_ViewManager = nullptr;
    GameState* m_GameState = nullptr;
    AIManager* m_AIManager = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    CorvantaCrashReport* m_CrashReport = nullptr;
    IGameExit* m_Exit = nullptr;
    IGameTable* m_Table = nullptr;
};

} // namespace Corvanta
