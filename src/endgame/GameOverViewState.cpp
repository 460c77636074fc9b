/*
 * Runs everything after the last move: it closes the game's records, clears the table, submits
 * ranked scores, plays the scoring reveal, shows the victory screen, and leaves for the main menu
 * or a rematch. OnEnter starts the chain, Enter passes it on to StartEndGameFlow, and the reveal's
 * callback leads to ShowVictoryScreen. Update runs beside that chain, keeping the companion app's
 * host and phones in step and polling for the rematch. The two sides meet in a few shared flags,
 * above all m_IsBusy, which is raised on entry and lowered where game events may be executed
 * again.
 */
#include "endgame/GameOverViewState.h"

#include "app/analytics/CorvantaAnalytics.h"
#include "app/logging/LoggingManager.h"
#include "app/scenes/GameExitManager.h"
#include "app/scenes/SceneLoader.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "board/PositionBoardCamera.h"
#include "board/claims/TrainPlacingView.h"
#include "board/pins/MapPinDataManager.h"
#include "board/pins/MapPinManager.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "devtools/debugmanager/InGameDebugManager.h"
#include "endgame/AchievementManager.h"
#include "endgame/VictoryScreenView.h"
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"
#include "endgame/leaderboards/LeaderboardStatsManager.h"
#include "engine/scene/Scenes.h"
#include "hud/HudView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/overlays/CompanionAppView.h"
#include "hud/overlays/PassAndPlayView.h"
#include "hud/popups/ToastManager.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/client/IGameEventAdapter.h"
#include "multiplayer/lobbies/ICurrentLobbyProvider.h"
#include "multiplayer/lobbies/ILobbyManager.h"
#include "multiplayer/records/IPlayerNetworkIdManager.h"
#include "rules/commands/Commands.h"
#include "rules/state/LocalPlayerManager.h"
#include "session/GameManager.h"
#include "session/timers/TurnTimerManager.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

// Keeps addresses, not copies, so the objects passed in have to outlive this state.
// corvantaAnalytics and leaderboardStats come as pointers because they may be null; their users
// test them before each use.
void GameOverViewState::Construct(
    PositionBoardCamera& positionBoardCamera, EndGameView& endGameView, VictoryScreenView& victoryScreenView,
    Named<BindingManager, "TrainDeckUI"> trainDeckUI, HandView& handView,
    TrainCardPilesView& trainCardPilesView, DestinationCardsDeckView& destinationCardsDeckView,
    DestinationCardsHandView& destinationCardsHandView, HudView& hudView, ILobbyManager& lobbyManager,
    ICurrentLobbyProvider& currentLobbyProvider, InGameFTUE& inGameFtue, MapPinManager& mapPinManager,
    CorvantaAnalytics* corvantaAnalytics, IPlayerNetworkIdManager& playerNetworkIdManager,
    Plexor::Client::IOnlineGameEventAdapter& onlineGameEventAdapter, GameExitManager& gameExitManager,
    TurnTimerManager& turnTimerManager, AchievementManager& achievementManager,
    LeaderboardManager& leaderboardManager, PassAndPlayView& passAndPlayView, ToastManager& toastManager,
    TrainPlacingView& trainPlacingView, CompanionAppView& companionAppView,
    MapPinDataManager& mapPinDataManager, LeaderboardRankingScreenView& rankingScreen,
    LeaderboardStatsManager* leaderboardStats) {
    m_LeaderboardStatsManager = leaderboardStats;
    m_RankingScreen = &rankingScreen;
    m_PositionBoardCamera = &positionBoardCamera;
    m_EndGameView = &endGameView;
    m_VictoryScreenView = &victoryScreenView;
    m_TrainDeckUI = &trainDeckUI.Value;
    m_HandView = &handView;
    m_TrainCardPilesView = &trainCardPilesView;
    m_DestinationCardsDeckView = &destinationCardsDeckView;
    m_DestinationCardsHandView = &destinationCardsHandView;
    m_HudView = &hudView;
    m_LobbyManager = &lobbyManager;
    m_CurrentLobbyProvider = &currentLobbyProvider;
    m_InGameFtue = &inGameFtue;
    m_MapPinManager = &mapPinManager;
    m_CorvantaAnalytics = corvantaAnalytics;
    m_PlayerNetworkIdManager = &playerNetworkIdManager;
    m_OnlineGameEventAdapter = &onlineGameEventAdapter;
    m_GameExitManager = &gameExitManager;
    m_TurnTimerManager = &turnTimerManager;
    m_AchievementManager = &achievementManager;
    m_LeaderboardManager = &leaderboardManager;
    m_PassAndPlayView = &passAndPlayView;
    m_ToastManager = &toastManager;
    m_TrainPlacingView = &trainPlacingView;
    m_CompanionAppView = &companionAppView;
    m_MapPinDataManager = &mapPinDataManager;
}

// The task of Enter is not awaited, so this can return while Enter still waits for the lobby
// service, and Update can run in between.
void GameOverViewState::OnEnter() {
    GameViewState::OnEnter();
    Enter();
}

// Puts the game's own records in order first, then hooks up the victory screen's buttons, clears
// the table and hands over to StartEndGameFlow. The flags at the top are reset because the same
// state object can be entered again for another game.
Task<> GameOverViewState::Enter() {
    m_LeavingToMainMenu = false;
    m_matchUpdateRunning = false;
    m_rematchJoined = false;
    m_OriginalGameLobbyData = m_GameState->LobbyData;
    // Busy from the start, so that no event is executed while the lobby service is asked.
    m_IsBusy = true;

    if (!IsClosedOnTheWayOut(*m_GameState->LobbyData)) {
        // An asynchronous online game is closed on the way out instead.
        const std::string gameId = CurrentGameId();
        // A null answer leaves m_OriginalGameLobbyData as the lobby taken from the game state
        // above, so a failed call does not empty it. ExitGame reads the lobby's visibility from it
        // for a rematch.
        if (LobbyPtr finished = co_await m_LobbyManager->MarkGameAsFinishedAsync(gameId))
            m_OriginalGameLobbyData = finished;
        m_MapPinDataManager->DeleteHighlightDataForGame(gameId);
        m_GameManager->DeleteKeyPostGame(gameId);
    }

    // The three handlers added from here on are the ones OnExit removes; a handler added here
    // needs its counterpart there, or it would still be called after the state has been left.
    m_VictoryScreenView->OnMainMenuPressed.Add(this, &GameOverViewState::OnMainMenuPressed);
    m_VictoryScreenView->OnContinueToRankingPressed.Add(this, &GameOverViewState::ShowRankingScreen);
    SendGameOverAnalyticsEvent();
    m_VictoryScreenView->OnMapVisibilityChanged.Add(this, &GameOverViewState::OnMapVisibilityChanged);

    m_PositionBoardCamera->SetInteractionEnabled(false);
    m_TrainPlacingView->SetAllTrainOutlinesActive(false);
    HideTable();
    m_DestinationCardsHandView->HideUI();
    // A companion app phone keeps its HUD for now. Update hides it when the host has reached the
    // victory screen.
    if (!m_GameManager->IsCompanionAppPlayer())
        m_HudView->ShowHud(false);
    m_MapPinManager->RemoveAllPins();
    m_TurnTimerManager->HideTurnTimerUI();
    m_TrainDeckUI->ShowSceneObject("Panel", false);
    m_ToastManager->ForceClose();
    if (m_InGameFtue->IsCurrentGameATutorial())
        m_InGameFtue->SetTutorialState(GameTutorial::State::Completed);
    m_CompanionAppView->HideTooltip();

    // In pass and play the overlay is awaited first, so the reveal does not begin until its task
    // has finished.
    if (m_GameState->LobbyData->IsPassAndPlay()) {
        co_await m_PassAndPlayView->ShowGameOverOverlay();
        co_await StartEndGameFlow();
    } else {
        co_await StartEndGameFlow();
    }
}

void GameOverViewState::HideTable() {
    m_HandView->ShowHand(false);
    m_TrainCardPilesView->ShowPanel(false);
    m_DestinationCardsDeckView->ShowPanel(false);
}

// A spectator has no seat to be placed, so nothing is sent for one. The place follows the same
// ranking rules as the reveal, tiebreaker included when the game uses it.
void GameOverViewState::SendGameOverAnalyticsEvent() {
    if (IsSpectator() || !m_CorvantaAnalytics)
        return;
    const LobbyData& lobby = *m_GameState->LobbyData;
    const std::map<PlayerIdType, int> scores = GetScores();
    std::vector<AIPlayerType> difficulties;
    // Disguised computer players are counted as well, so the list covers both kinds.
    for (const auto& [userId, user] : lobby.UserData)
        if (user.IsAIAndNotDisguised() || user.IsDisguisedAI())
            difficulties.push_back(user.AIPlayerType);
    const int place = EndGameView::GetPlayerPlace(LocalPlayerId(), scores, m_GameState->FinalScores,
                                                  m_GameState->IsRuleEnabled(ExtraGameRuleType::Tiebreaker));

    AnalyticsEvent event = MakeGameAnalyticsEvent("EndGame");
    event.AddParameter("AIDifficulties", difficulties);
    // Players who share first place are each reported as winners: with totals of 120, 120 and 95
    // and no tiebreaker the places are 1, 1 and 3, so two devices send true.
    event.AddParameter("IsWinner", place == 1);
    OrderedMap<std::string, int> scoresBySeat;
    for (const auto& [seat, score] : scores)
        scoresBySeat[fmt::format("{0}", seat)] = score;
    event.AddParameter("PlayerScores", scoresBySeat);
    event.AddParameter(
        "GameLength",
        (m_GameState->UtcNowWithServerOffset() - m_GameState->GameCreatedCommandTimeStamp()).ToString());
    m_CorvantaAnalytics->LogEvent(event);
}

// Fills in what describes the game itself; the caller adds its own parameters and logs the event.
// Nothing is sent from here.
AnalyticsEvent GameOverViewState::MakeGameAnalyticsEvent(std::string name) const {
    const LobbyData& lobby = *m_GameState->LobbyData;
    AnalyticsEvent event(std::move(name));
    event.AddParameter("GameId", lobby.GameId);
    event.AddParameter("MapSelection", lobby.LobbyRoomData.MapName);
    event.AddParameter("PlayerCount", lobby.LobbyRoomData.NumberOfPlayers);
    event.AddParameter("GameMode", lobby.LobbyRoomData.GameMode);
    event.AddParameter("GameSpeed", lobby.LobbyRoomData.TimerMode);
    event.AddParameter("GameType", lobby.GetGameTypeString());
    event.AddParameter("IsLobbyOwner", m_PlayerNetworkIdManager->GetForGameMode(lobby) == lobby.LobbyOwnerId);
    event.AddParameter("AICount", lobby.AiCount());
    return event;
}

// Reduces each tally to its total. The map sorts by seat, and that order matters:
// EndGameView::GetPlayerOrder keeps it for seats that compare equal.
std::map<PlayerIdType, int> GameOverViewState::GetScores() const {
    std::map<PlayerIdType, int> scores;
    for (const auto& [seat, tally] : m_GameState->FinalScores)
        scores[seat] = tally.GetPointTotal();
    return scores;
}

// The order is fixed: debug scores, then the rematch lobby, then the ranked steps, and the reveal
// last, because the reveal takes the rankings that the ranked steps leave in m_PlayerRankings.
Task<> GameOverViewState::StartEndGameFlow() {
    // Test scores are put in before the submission and the reveal read the game state. The
    // analytics event has already gone out from Enter, so it carries the scores from before this
    // call.
    if (const Scene scene = Scenes::Find(GAME_SCENE_NAME))
        if (auto* debug = scene.Root().GetComponentInChildren<InGameDebugManager>();
            debug && debug->DEBUG_UseDebugPoints)
            debug->DEBUG_SetTestGameScores();
    co_await TryCreateRematch();

    // Taken only after the wait above, since the game state's lobby record can be replaced during
    // a wait. For the same reason the reference must not be used beyond the next co_await.
    const LobbyData& lobby = *m_GameState->LobbyData;
    const bool isRanked = ScriptingDefineChecker::IsLeaderboardScoreSubmissionEnabled() &&
                          m_LeaderboardManager->IsRankedMatch(lobby.LobbyRoomData.GameMode, lobby);
    if (isRanked && m_LeaderboardManager->IsLoggedInAndOnline() && !IsSpectator()) {
        co_await RunRankedSteps();
        // On this path RunRankedSteps has already started the reveal itself; going on would start
        // it a second time.
        if (ScoreSubmissionFailed)
            co_return;
    } else {
        // Drops rankings left from an earlier game, so that the reveal and the victory screen get
        // an empty list for an unranked one.
        m_PlayerRankings.clear();
    }

    // The host's victory screen may be noticed by Update while this flow is still waiting. The
    // flag is then already set, and the overlay is not laid over the phone's victory screen.
    if (m_GameManager->IsCompanionAppPlayer()) {
        // A phone plays no reveal; it waits for the big screen's victory screen, so it keeps executing
        // events.
        if (!m_HasCompanionAppPlayerEnteredVictoryScreen)
            m_CompanionAppView->ShowOverlay(true, CompanionAppOverlayState::GameOver);
        m_IsBusy = false;
        co_return;
    }
    if (m_GameManager->IsCompanionAppHost())
        co_await Delay(TimeSpan::FromMilliseconds(5000));
    // The reveal goes on working in FinalScores after this call returns, so the tallies must stay
    // where they are until the callback has run.
    m_EndGameView->ShowEndGameView(m_GameState->FinalScores,
                                   WhileAlive(this, [this] { ShowVictoryScreen(); }), m_PlayerRankings);
}

// Reached from the reveal's callback, or from Update on a companion app phone, which plays no
// reveal. The overlay it takes down is the one StartEndGameFlow put up on the phone.
void GameOverViewState::ShowVictoryScreen() {
    m_CompanionAppView->ShowOverlay(false, CompanionAppOverlayState::NONE);
    if (!IsSpectator())
        m_AchievementManager->CheckForGameFinishedAchievementsAndStats(*m_GameState, LocalPlayerId());
    // Gives back the camera control that Enter took away, so the board can be explored behind the
    // victory screen.
    m_PositionBoardCamera->SetInteractionEnabled(true);
    if (m_GameManager->IsCompanionAppHost()) {
        // Update looks for this flag and then submits the command that brings the phones along.
        m_HasCompanionAppHostReachedVictoryScreen = true;
        // The phones follow the host by the event it sends now, and the host executes that event too, or it
        // would stay one behind them for good.
        m_IsBusy = false;
    }
    m_VictoryScreenView->ShowVictoryScreen(m_GameState->FinalScores, m_PlayerRankings, *this);
}

void GameOverViewState::Update() {
    if (m_GameManager->IsCompanionAppHost() && m_HasCompanionAppHostReachedVictoryScreen &&
        !m_CompanionAppShowVictoryScreenCommandSent) {
        // This frame's step of the rematch poll follows once the submission has answered.
        SubmitShowVictoryScreenCommand();
        return;
    }
    // The phone's half of the hand-over. The flag set at the end makes this happen once, although
    // the condition in the game state stays true on later frames.
    if (m_GameManager->IsCompanionAppPlayer() && !m_HasCompanionAppPlayerEnteredVictoryScreen &&
        m_GameState->HasCompanionAppHostReachedVictoryScreen) {
        m_HudView->ShowHud(false);
        ShowVictoryScreen();
        m_HasCompanionAppPlayerEnteredVictoryScreen = true;
    }
    PollRematch();
}

// Sends the host's arrival to the phones and then takes the step of the rematch poll that Update
// left out, whether or not the submission succeeded.
Task<> GameOverViewState::SubmitShowVictoryScreenCommand() {
    // Raised before the wait, so that the frames passing meanwhile do not submit the command
    // again. A refused submission lowers it, and the next Update tries once more.
    m_CompanionAppShowVictoryScreenCommandSent = true;
    if (!co_await m_GameManager->SubmitNonOrderedGameCommandAsync(
            std::make_shared<CompanionAppShowVictoryScreenCommand>()))
        m_CompanionAppShowVictoryScreenCommandSent = false;
    PollRematch();
}

void GameOverViewState::OnExit() {
    GameViewState::OnExit();
    m_VictoryScreenView->OnMainMenuPressed.Remove(this, &GameOverViewState::OnMainMenuPressed);
    m_VictoryScreenView->OnContinueToRankingPressed.Remove(this, &GameOverViewState::ShowRankingScreen);
    m_VictoryScreenView->OnMapVisibilityChanged.Remove(this, &GameOverViewState::OnMapVisibilityChanged);
}

// The table is hidden again in both cases, so showing the map reveals the board without hands,
// piles or the ticket deck. Only the camera's blocking depends on the argument.
void GameOverViewState::OnMapVisibilityChanged(bool mapVisible) {
    HideTable();
    m_PositionBoardCamera->SetBlockingUi(!mapVisible);
}

// Serves both the victory screen's button and the closing of the ranking screen. The flag makes a
// second press do nothing while the first still waits for the rematch lobby to be left.
Task<> GameOverViewState::OnMainMenuPressed() {
    if (m_LeavingToMainMenu)
        co_return;
    m_LeavingToMainMenu = true;
    if (m_RematchLobbyData) {
        // A copy, so that the messages and the call do not depend on the lobby record staying in
        // place during the wait.
        const std::string rematchId = m_RematchLobbyData->GameId;
        LoggingManager::Log(LogFlags::Rematch, "Calling LeavePreGameLobby " + rematchId);
        try {
            co_await m_LobbyManager->LeavePreGameLobby(rematchId);
            m_RematchLobbyData = nullptr;
        } catch (const std::exception& error) {
            // A failure is logged and no more: the player still reaches the main menu, and
            // m_RematchLobbyData keeps its lobby.
            Log::Error(fmt::format("Leaving the rematch lobby {0} failed: {1}", rematchId, error.what()));
        }
    }
    co_await ExitGame(false);
}

// Closes the game if Enter left that open, then goes to the main menu or, with `rematch`, to the
// next game.
Task<> GameOverViewState::ExitGame(bool rematch) {
    const LobbyData& lobby = *m_GameState->LobbyData;
    if (!IsClosedOnTheWayOut(lobby)) {
        m_IsBusy = false;
    } else {
        // Fetched before LeaveLobby, because CurrentGameId asks the same provider that is told to
        // leave there.
        const std::string gameId = CurrentGameId();
        const LobbyPtr cached = m_LobbyManager->GetCachedLobbyData(gameId);
        // The cached record is preferred to the one in the game state for counting the players
        // below.
        const LobbyData& known = cached ? *cached : lobby;
        // A game that its moves have ended is over for everybody: any of its players closes it, and it leaves
        // every player's games. Its seats stay as they played it, so handing one to the computer would be
        // refused, and the game would wait in each list as a turn to take.
        if (!m_GameState->IsGameOver && Count(known.UserData) - known.AiCount() != 1) {
            // Resigning is for a game still in play whose players, less the computer ones, do not
            // number exactly one. Four entries with an AiCount of 2 leave 2, so this player
            // resigns and the others play on; with an AiCount of 3 only 1 is left, and the game is
            // marked as finished instead.
            m_LobbyManager->CancelAllRequests();
            m_OnlineGameEventAdapter->CancelAllRequests();
            try {
                co_await m_LobbyManager->ResignGame(gameId);
            } catch (const std::exception& error) {
                // The way out must not depend on the service: the game is left all the same.
                Log::Error(fmt::format("Resigning the game {0} failed: {1}", gameId, error.what()));
            }
            m_CurrentLobbyProvider->LeaveLobby();
        } else {
            co_await m_LobbyManager->MarkGameAsFinishedAsync(gameId);
        }
    }

    if (!rematch) {
        m_GameExitManager->RequestExitGame(FrontEndViewStateType::MainMenu);
    } else if (ShouldCreateLobbyForRematch()) {
        // A missing rematch lobby must not strand the player here, so the main menu takes its
        // place.
        if (m_RematchLobbyData) {
            m_GameExitManager->SwitchGame(m_RematchLobbyData);
        } else {
            Log::Error("Rematch Lobby not set up");
            m_GameExitManager->RequestExitGame(FrontEndViewStateType::MainMenu);
        }
    } else {
        // No lobby is prepared for this kind of rematch: the new game is set up from the old one
        // and keeps the visibility of the lobby remembered in Enter.
        m_GameExitManager->SwitchToNewGame(CreateGameSetupInformationForRematch(),
                                           m_OriginalGameLobbyData->LobbyVisibility);
    }
}

// A game against the computer has no timer, which makes it asynchronous by its speed; but it is this
// device's own, and were it left to the way out, its stored moves and highlights would stay for good.
bool GameOverViewState::IsClosedOnTheWayOut(const LobbyData& lobby) {
    // Enter and ExitGame both ask this, and their answers have to agree: on false Enter marks the
    // game as finished, on true ExitGame does the closing.
    return lobby.IsAsync() && !lobby.IsLocal();
}

bool GameOverViewState::IsSpectator() const {
    return m_LocalPlayerManager->IsSpectator();
}

// Falls back to the game state's own id when the provider has no current game.
std::string GameOverViewState::CurrentGameId() const {
    return m_CurrentLobbyProvider->CurrentGameId().value_or(m_GameState->LobbyData->GameId);
}

// Closing the ranking screen takes the same way out as the main menu button, including leaving a
// rematch lobby.
void GameOverViewState::ShowRankingScreen() {
    m_RankingScreen->ShowUI(WhileAlive(this, [this] { OnMainMenuPressed(); }), LocalPlayerId(), this);
}

// Fetches the rankings, updates the local statistics, then submits the scores. The rankings are
// asked for before the submission, and the reply is merged into them afterwards. StartEndGameFlow
// reads ScoreSubmissionFailed to learn whether the reveal is still to be started.
Task<> GameOverViewState::RunRankedSteps() {
    m_PlayerRankings.clear();
    // The lobby as the game ended, held for all the steps: a lobby record pushed while they wait (a player
    // seen online again, say) takes the game state's place and would free the one they read.
    const LobbyPtr lobby = m_GameState->LobbyData;
    const GameModeType mode = lobby->LobbyRoomData.GameMode;
    // Stays empty when the leaderboard feature is off, and is then turned into an empty list
    // below.
    std::optional<std::vector<LeaderboardManager::LeaderboardRankScore>> rankings;
    if (ScriptingDefineChecker::IsLeaderboardFeatureEnabled())
        // Every device draws the disguised computer players' ranks from the game's own seed.
        rankings = co_await m_LeaderboardManager->GetRankingsForLobbyPlayers(
            m_LeaderboardManager->GetLeaderboardID(mode, *lobby), *lobby,
            RandomNumberGenerator(m_GameState->AIRNGSeed), true);
    if (m_LeaderboardStatsManager)
        m_LeaderboardStatsManager->UpdateAndSaveLeaderboardStatsForGame(*m_GameState, mode, LocalPlayerId());
    // During down time no scores are sent, but the local statistics above are already updated and
    // the rankings fetched are still shown.
    if (co_await m_LeaderboardManager->IsInDownTime(mode)) {
        m_PlayerRankings = rankings.value_or(std::vector<LeaderboardManager::LeaderboardRankScore>());
        co_return;
    }
    m_waitingForScoreResults = true;
    const auto reply = co_await SendLeaderboardScores();
    // Lowered before the reply is looked at, so that success and failure both leave it false.
    m_waitingForScoreResults = false;
    m_PlayerRankings = rankings.value_or(std::vector<LeaderboardManager::LeaderboardRankScore>());
    if (reply) {
        ScoreSubmissionFailed = false;
        // Works on m_PlayerRankings in place, which is why the list is filled first.
        LeaderboardManager::AddOrUpdateScoreForPlayersFromScoreResult(
            *reply, lobby->UserData, m_PlayerRankings, *m_LeaderboardManager);
        co_return;
    }
    // Without a result the game goes on without ranks: straight to the reveal, and no ranking screen.
    m_EndGameView->ShowEndGameView(m_GameState->FinalScores,
                                   WhileAlive(this, [this] { ShowVictoryScreen(); }), m_PlayerRankings);
    ScoreSubmissionFailed = true;
}

// Passes on the manager's task for the caller to await. RunRankedSteps takes an empty reply as a
// failed submission.
Task<LeaderboardReply<ScoreSubmissionResponseMultiple>> GameOverViewState::SendLeaderboardScores() {
    return m_LeaderboardManager->SendGameScores(*m_GameState, LocalPlayerId());
}

} // namespace Corvanta
