#pragma once

#include "app/libs/analytics/AnalyticsEvent.h"
#include "core/Container.h"
#include "endgame/EndGameView.h"
#include "multiplayer/lobbies/LobbyPtr.h"
#include "session/viewstates/GameViewState.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

namespace Plexor::Client {
class IOnlineGameEventAdapter;
}

class AchievementManager;
class CompanionAppView;
class CorvantaAnalytics;
class DestinationCardsDeckView;
class DestinationCardsHandView;
class GameExitManager;
class HandView;
class LeaderboardStatsManager;
class HudView;
class ICurrentLobbyProvider;
class ILobbyManager;
class InGameFTUE;
class LeaderboardRankingScreenView;
class IPlayerNetworkIdManager;
class MapPinDataManager;
class MapPinManager;
class PassAndPlayView;
class PositionBoardCamera;
class ToastManager;
class TrainCardPilesView;
class TrainPlacingView;
class TurnTimerManager;
class VictoryScreenView;

/// After the last move: closes the game with the lobby service, clears the table, reveals the scores and
/// shows the victory screen, and leaves the game for the menus. It stays busy, so no event follows.
class GameOverViewState : public GameViewState {
public:
    GameOverViewState() : GameViewState(GameViewStateType::GameOver) {}
    void Construct(PositionBoardCamera& positionBoardCamera, EndGameView& endGameView,
                   VictoryScreenView& victoryScreenView, Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                   HandView& handView, TrainCardPilesView& trainCardPilesView,
                   DestinationCardsDeckView& destinationCardsDeckView,
                   DestinationCardsHandView& destinationCardsHandView, HudView& hudView,
                   ILobbyManager& lobbyManager, ICurrentLobbyProvider& currentLobbyProvider,
                   InGameFTUE& inGameFtue, MapPinManager& mapPinManager, CorvantaAnalytics* corvantaAnalytics,
                   IPlayerNetworkIdManager& playerNetworkIdManager,
                   Plexor::Client::IOnlineGameEventAdapter& onlineGameEventAdapter,
                   GameExitManager& gameExitManager, TurnTimerManager& turnTimerManager,
                   AchievementManager& achievementManager, LeaderboardManager& leaderboardManager,
                   PassAndPlayView& passAndPlayView, ToastManager& toastManager,
                   TrainPlacingView& trainPlacingView, CompanionAppView& companionAppView,
                   MapPinDataManager& mapPinDataManager, LeaderboardRankingScreenView& rankingScreen,
                   LeaderboardStatsManager* leaderboardStats = nullptr);

    void OnEnter() override;
    void Update() override;
    void OnExit() override;

    Task<> StartEndGameFlow();
    void ShowVictoryScreen();
    void OnMapVisibilityChanged(bool mapVisible);
    Task<> OnMainMenuPressed();
    Task<> ExitGame(bool rematch);

    /// Each seat's final total.
    std::map<PlayerIdType, int> GetScores() const;
    void SendGameOverAnalyticsEvent();

    /// Set when a ranked game's score could not be submitted.
    bool ScoreSubmissionFailed = false;

    // The rematch, as the ranking screen sees it.
    /// Marks the local player as wanting the rematch and leaves for it.
    void OnRematchClick();
    /// False once the rematch lobby stopped taking players, or while the lobby that one is expected in is
    /// missing.
    bool IsRematchAvailable() const;
    std::string Debug_IsRematchAvailable() const;
    /// Reads the finished game's lobby: joins a rematch that another player made, and redraws who wants one.
    void CheckForRematchStatusChanges(bool forceUpdate);

private:
    /// An asynchronous online game is finished when its player leaves; every other when it ends.
    static bool IsClosedOnTheWayOut(const LobbyData& lobby);
    Task<> Enter();
    Task<> SubmitShowVictoryScreenCommand();
    bool IsSpectator() const;
    std::string CurrentGameId() const;
    void HideTable();
    /// An analytics event with what every event about this game tells: its setup and the player's part.
    AnalyticsEvent MakeGameAnalyticsEvent(std::string name) const;

    void ShowRankingScreen();

    // The rematch: a lobby for the same players, offered on the ranking screen. Everything travels in the
    // lobby records: the owner publishes the new lobby's id in its own member of the finished game.
    static constexpr float RematchUpdateTime = 1;
    using RematchDictionary = std::map<PlayerIdType, PlayerRematchStatus>;
    Task<> TryCreateRematch();
    Task<> SetPlayerRematchStatus();
    Task<> CreateRematchLobby(LobbyUserData playerData);
    Task<> AddAIPlayersFromPreviousGame();
    Task<> RunRematchStatusCheck(bool forceUpdate);
    Task<LobbyPtr> TryRefreshLobby();
    Task<> JoinRematchLobby(LobbyUserData playerRematch);
    RematchDictionary MakeRematchDictionary(const LobbyData& lobbyData) const;
    bool DictDifferent(const RematchDictionary& oldState, const RematchDictionary& newState) const;
    Task<LobbyPtr> TryUpdateLobbyUserData(LobbyPtr originalLobbyData, std::string gameId, std::string userId,
                                          LobbyUserData userData);
    Task<> ExitToRematchLobby();
    void SendRematchRequestedAnalytic();
    void PollRematch();
    bool ShouldCreateLobbyForRematch() const;
    GameSetupInformation CreateGameSetupInformationForRematch() const;
    /// The local player's member of the latest known copy of the finished game's lobby.
    std::optional<LobbyUserData> LocalMember() const;

    /// A ranked game's scores go to the leaderboards before the reveal.
    Task<> RunRankedSteps();
    Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> SendLeaderboardScores();

    std::vector<LeaderboardManager::LeaderboardRankScore> m_PlayerRankings;
    bool m_LeavingToMainMenu = false;
    bool m_HasCompanionAppHostReachedVictoryScreen = false;
    bool m_CompanionAppShowVictoryScreenCommandSent = false;
    bool m_HasCompanionAppPlayerEnteredVictoryScreen = false;

    PositionBoardCamera* m_PositionBoardCamera = nullptr;
    EndGameView* m_EndGameView = nullptr;
    VictoryScreenView* m_VictoryScreenView = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    HandView* m_HandView = nullptr;
    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    HudView* m_HudView = nullptr;
    ILobbyManager* m_LobbyManager = nullptr;
    ICurrentLobbyProvider* m_CurrentLobbyProvider = nullptr;
    InGameFTUE* m_InGameFtue = nullptr;
    MapPinManager* m_MapPinManager = nullptr;
    CorvantaAnalytics* m_CorvantaAnalytics = nullptr;
    IPlayerNetworkIdManager* m_PlayerNetworkIdManager = nullptr;
    Plexor::Client::IOnlineGameEventAdapter* m_OnlineGameEventAdapter = nullptr;
    GameExitManager* m_GameExitManager = nullptr;
    TurnTimerManager* m_TurnTimerManager = nullptr;
    AchievementManager* m_AchievementManager = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    LeaderboardStatsManager* m_LeaderboardStatsManager = nullptr;
    PassAndPlayView* m_PassAndPlayView = nullptr;
    ToastManager* m_ToastManager = nullptr;
    TrainPlacingView* m_TrainPlacingView = nullptr;
    CompanionAppView* m_CompanionAppView = nullptr;
    MapPinDataManager* m_MapPinDataManager = nullptr;
    LeaderboardRankingScreenView* m_RankingScreen = nullptr;

    LobbyPtr m_OriginalGameLobbyData;
    LobbyPtr m_RematchLobbyData;
    float m_rematchTimer = 0;
    bool m_matchUpdateRunning = false;
    bool m_rematchJoined = false;
    bool m_rematchUnavailable = false;
    bool m_waitingForScoreResults = false;
};

} // namespace Corvanta
