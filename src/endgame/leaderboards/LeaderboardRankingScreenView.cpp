/*
 * Walks the player through what a game did to their place on the leaderboards: loading, progress
 * towards the next rank, a rank change if there was one, then the neighbouring rows with the way
 * out or a rematch. ShowUI gets the player's change and hands it to SetupUI, which fetches the
 * board data, fills the first panel and wires the buttons; ContinueButtonClick then moves between
 * stages. The methods share the change, the rank list and the stage as fields, and RedisplayStage
 * works out visibility from them. ExitAction has to be set before SetupUI runs, since its failure
 * path and the exit buttons call it.
 */
#include "endgame/leaderboards/LeaderboardRankingScreenView.h"

#include "app/audio/SFXController.h"
#include "app/logging/LoggingManager.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/async/Wait.h"
#include "endgame/GameOverViewState.h"
#include "endgame/leaderboards/LeaderboardFailures.h"
#include "endgame/leaderboards/LeaderboardRankProgressBarManager.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "hud/HudServices.h"
#include "hud/players/PlayerAvatarProvider.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"
#include "ui/components/UITintSystem.h"
#include "ui/input/CorvantaInputManager.h"

#include <algorithm>
#include <cmath>

namespace Corvanta {

CORVANTA_COMPONENT(LeaderboardRankingScreenView)

namespace {

using Stage = LeaderboardRankingScreenView::RankingScreenStage;
using Category = LeaderboardManager::LeaderboardCategory;

// A gain or no change shows a plus sign, a loss a minus.
std::string StarChangeText(int change) {
    // std::to_string writes the minus itself, so -3 gives "-3", 0 gives "+0" and 5 gives "+5".
    return change < 0 ? std::to_string(change) : "+" + std::to_string(change);
}

} // namespace

void LeaderboardRankingScreenView::Construct(HudServices& services) {
    m_Services = &services;
}

const LobbyData& LeaderboardRankingScreenView::Lobby() const {
    return *m_Services->State.LobbyData;
}

// Puts up the panel in its loading stage before the board data is fetched. It can run more than
// once on a view, since ShowUI and both test entries call it.
void LeaderboardRankingScreenView::InitialiseUI() {
    SetCurrentStage(Stage::Loading);
    UI().ShowSceneObject("Panel", true);
    if (CorvantaInputManager* gamepad = m_Services->Gamepad) {
        gamepad->RegisterActionCallback(QVTInputAction::Core_ControllerWestButton, this,
                                        [this](const InputContext&) { ShowLearnAboutStars(true); });
        // Removing the handler before adding it keeps a repeated run from leaving it subscribed
        // twice.
        gamepad->ControlSchemeChangedEvent.Remove(this,
                                                  &LeaderboardRankingScreenView::ToggleLearnAboutStarsIcon);
        gamepad->ControlSchemeChangedEvent.Add(this,
                                               &LeaderboardRankingScreenView::ToggleLearnAboutStarsIcon);
    }
}

void LeaderboardRankingScreenView::ToggleLearnAboutStarsIcon(QVTControlScheme) {
    LeaderboardViewState::ToggleLearnABoutStarsIconForPlatfrom(UI(), m_Services->Gamepad,
                                                               QVTInputAction::Core_ControllerWestButton);
}

// Finds the player's own change and shows it, or calls finish when there is nothing to show. The
// early exits call finish directly because ExitAction is set just before SetupUI; from there on
// the screen leaves through ExitAction. An exception from an await in the try block ends in finish
// too, so a failed request does not hold the player on the loading panel.
Task<> LeaderboardRankingScreenView::ShowUI(Action finish, PlayerIdType localPlayer,
                                            GameOverViewState* gameOverViewState) {
    m_localPlayer = localPlayer;
    m_GameOverViewState = gameOverViewState;
    InitialiseUI();
    LeaderboardManager& leaderboards = m_Services->Leaderboards;
    const LobbyData& lobby = Lobby();
    try {
        // In down time the submitted score is not waited for; the manager makes a change for the
        // lobby's category instead.
        if (co_await leaderboards.IsInDownTime(lobby.LobbyRoomData.GameMode)) {
            ExitAction = finish;
            const Category category = LeaderboardUtils::GetLeaderboardIDCategoryForLobbyData(lobby);
            co_await SetupUI(co_await leaderboards.MakeLeaderboardChangeForDownTime(category), false);
            co_return;
        }
        auto pending = leaderboards.GetScoreResponseForGameID(lobby.GameId);
        if (!pending || pending->IsCancelled()) {
            Log::Warning("LEADER_BOARD Score request was cancelled");
            finish();
            co_return;
        }
        const LeaderboardReply<ScoreSubmissionResponseMultiple> result = co_await *pending;
        if (!result) {
            Log::Warning("LEADER_BOARD Score result was null");
            finish();
            co_return;
        }
        const std::string playerId = leaderboards.GetPlayerID();
        const auto& changes = result->LeaderboardChanges;
        const auto own = changes ? std::ranges::find(*changes, playerId, &LeaderboardChange::VellowayId)
                                 : std::vector<LeaderboardChange>::const_iterator{};
        // The list is tested first because without one, own is a default iterator that belongs to
        // no container and must not be compared with end().
        if (!changes || own == changes->end()) {
            Log::Warning("LEADER_BOARD Score result Does not contain entry for ID " + playerId + " " +
                         Json::Write(*result));
            finish();
            co_return;
        }
        Log::Info(fmt::format("LEADER_BOARD score result score change {0}", own->ScoreChange) +
                  fmt::format(" Previous Position {0}", own->PreviousPosition) +
                  fmt::format(" Updated Position {0}", own->UpdatedPosition));
        ExitAction = finish;
        co_await SetupUI(*own, false);
    } catch (const OperationCancelledException& error) {
        Log::Error(fmt::format("TaskCanceledException Cancel Was Requested {0} {1}", true, error.what()));
        finish();
    } catch (...) {
        LeaderboardManager::LogLeaderboardException(std::current_exception(), "LEADER_BOARD ranking screen");
        finish();
    }
}

// Does what both test entries need first and answers whether the rank exists. They dereference
// their own search for rankName without an end check, which holds because a false answer here
// stops them. Missing ranks become an empty list, in which no name is found.
Task<bool> LeaderboardRankingScreenView::PrepareTest(PlayerIdType seat, std::string rankName) {
    m_localPlayer = seat;
    if (!ExitAction)
        ExitAction = [this] { UI().ShowSceneObject("Panel", false); };
    const Category board = LeaderboardManager::LeaderboardIDForGameMode(Lobby().LobbyRoomData.GameMode);
    const auto ranks = co_await m_Services->Leaderboards.GetRankingList(board);
    m_LeaderboardRankingData = ranks.value_or(std::vector<LeaderboardRank>());
    if (!FindRank(rankName)) {
        Log::Error("LEADER_BOARD Test change for an unknown rank " + rankName);
        co_return false;
    }
    co_return true;
}

// PreviousRank is left for the caller to fill in. The previous position is fixed at 100, so an
// updatedPosition of 99 shows as a rise, 101 as a fall and 100 as no move.
LeaderboardChange LeaderboardRankingScreenView::MakeTestChange(int startingScore, int scoreChange,
                                                               const std::string& updatedRank,
                                                               int updatedPosition) const {
    return LeaderboardChange{.VellowayId = m_Services->Leaderboards.GetPlayerID(),
                             .StartingScore = startingScore,
                             .ScoreChange = scoreChange,
                             .StartingTieBreaker = 44,
                             .TieBreakerChange = 1,
                             .PreviousPosition = 100,
                             .UpdatedPosition = updatedPosition,
                             .UpdatedRank = updatedRank,
                             .RemainingGracePeriod = 0,
                             .DidWin = scoreChange > 0,
                             .GamesPlayed = 1001};
}

// Builds a change from fractions of the gap between the named rank and the one above, then runs it
// through the same SetupUI as a real game. With thresholds of 100 and 200, a start of 0.8 and a
// change of 0.5 give 180 stars and +50, a total of 230, so the next rank is reached.
Task<> LeaderboardRankingScreenView::ShowUITest(PlayerIdType seat, float startFraction, float changeFraction,
                                                std::string rankName, bool isDownTime, bool overrideRank) {
    if (!co_await PrepareTest(seat, rankName))
        co_return;
    const auto& ranks = m_LeaderboardRankingData;
    const auto current = std::ranges::find(ranks, rankName, &LeaderboardRank::Name);
    // At the top rank next is current itself, and at the bottom rank lower is, so neither steps
    // outside the list.
    const auto next = std::next(current) == ranks.end() ? current : std::next(current);
    const auto lower = current == ranks.begin() ? current : std::prev(current);
    LeaderboardChange change;
    if (isDownTime) {
        change = co_await m_Services->Leaderboards.MakeLeaderboardChangeForDownTime(
            LeaderboardManager::LeaderboardIDForGameMode(Lobby().LobbyRoomData.GameMode));
        if (overrideRank)
            change.PreviousRank = change.UpdatedRank = rankName;
    } else {
        const int span = next->Threshold - current->Threshold;
        // At the top rank the span is 0 and a fraction of it would be no change, so the fraction
        // is taken of 100 stars instead: 0.5 gives 50. The same branch is taken one rank below the
        // top.
        const int scoreChange = std::next(next) == ranks.end() ? int(changeFraction * 100)
                                                               : int(std::nearbyint(changeFraction * span));
        const int start = current->Threshold + int(std::nearbyint(startFraction * span));
        const int total = start + scoreChange;
        // At the top rank next and current are the same, so a total at or over the threshold keeps
        // the rank and one under it gives the rank beneath.
        const std::string& updated = total >= next->Threshold      ? next->Name
                                     : total >= current->Threshold ? current->Name
                                                                   : lower->Name;
        const int position = changeFraction > 0.1f ? 99 : changeFraction < -0.1f ? 101 : 100;
        change = MakeTestChange(start, scoreChange, updated, position);
        change.PreviousRank = rankName;
        LoggingManager::Log(LogFlags::Leaderboard,
                            fmt::format("LEADER_BOARD Test change {0} prev position {1} updated {2}",
                                        change.ScoreChange, change.PreviousPosition, change.UpdatedPosition));
    }
    InitialiseUI();
    co_await SetupUI(change, false);
}

// Starts exactly on the rank's threshold, unlike ShowUITest. With thresholds of 100 and 200, +100
// reaches the next rank, +99 stays, and -1 already drops to the rank below.
Task<> LeaderboardRankingScreenView::ShowUITestAsync(PlayerIdType seat, int starChange,
                                                     std::string rankName) {
    if (!co_await PrepareTest(seat, rankName))
        co_return;
    const auto& ranks = m_LeaderboardRankingData;
    const auto current = std::ranges::find(ranks, rankName, &LeaderboardRank::Name);
    const auto next = std::next(current) == ranks.end() ? current : std::next(current);
    const auto lower = current == ranks.begin() ? current : std::prev(current);
    const int total = current->Threshold + starChange;
    const std::string& updated = starChange > 0 && total >= next->Threshold ? next->Name
                                 : starChange < 0                           ? lower->Name
                                                                            : current->Name;
    LeaderboardChange change = MakeTestChange(current->Threshold, starChange, updated,
                                              starChange > 0   ? 99
                                              : starChange < 0 ? 101
                                                               : 100);
    change.PreviousRank = rankName;
    InitialiseUI();
    // Forces the panel without the rank ceremony, though a player who was and stays at the top
    // rank still gets the max-rank panel.
    co_await SetupUI(change, true);
}

// Turns a change into a working screen. The change is stored first because IsAtMaxRank and the
// methods that fill the panels read it from the field, not from a parameter.
Task<> LeaderboardRankingScreenView::SetupUI(LeaderboardChange change, bool forceAsync) {
    m_LeaderboardChange = change;
    LeaderboardManager& leaderboards = m_Services->Leaderboards;
    const Category board = LeaderboardManager::LeaderboardIDForGameMode(Lobby().LobbyRoomData.GameMode);
    // All four calls are made before the first await, so a slow answer does not hold back the
    // asking for the others.
    auto ranksTask = leaderboards.GetRankingList(board);
    auto overviewTask = leaderboards.TryGetLeaderboardOverviewDataFromCache(board);
    auto rowTask = leaderboards.GetPlayerCurrentRankingDataFromCache(board);
    auto neighboursTask = leaderboards.GetLocalAreaData(board, std::nullopt);
    const auto ranks = co_await ranksTask;
    m_LeaderboardOverviewResponse = co_await overviewTask;
    m_LeaderboardResponseItemCurrentRanking = co_await rowTask;
    m_playerNeighboursLeaderboardResponse = co_await neighboursTask;
    // One missing answer is enough to leave, since the code below dereferences the overview and
    // the row without testing them again. An empty rank list gets through, and the lookups cope
    // with it.
    if (!ranks || !m_LeaderboardOverviewResponse || !m_LeaderboardResponseItemCurrentRanking ||
        !m_playerNeighboursLeaderboardResponse) {
        Log::Error("Leaderboard failed to get backend data");
        ExitAction();
        co_return;
    }
    m_LeaderboardRankingData = *ranks;

    BindingManager& ui = UI();
    // The board above comes from the game mode alone, while this category comes from the whole
    // lobby and can be Unknown. In that case neither star count is shown and the stored preference
    // stays as it was.
    const Category category = LeaderboardUtils::GetLeaderboardIDCategoryForLobbyData(Lobby());
    // The boards open next on the one that this game was counted on: the mode last played.
    if (category != Category::Unknown)
        m_Services->Leaderboards.SetCurrentCategoryPreference(category);
    // Taken afresh from the overview rather than from ShowUI's answer. It has to be set before the
    // panels are filled, as they hide the star change by it.
    m_IsInDownTime = LeaderboardUtils::IsInDownTime(m_LeaderboardOverviewResponse.get());
    ui.ShowSceneObject("DownTimeGroup", m_IsInDownTime);
    ui.ShowSceneObject("DownTimeHeader", m_IsInDownTime);
    ui.ShowSceneObject("LeaderboardStandardScoreChange", !m_IsInDownTime);
    ui.ShowSceneObject("StarCountSingleMode", !m_IsInDownTime && category == Category::SinglePlayer);
    ui.ShowSceneObject("HeaderStarCountSingleMode", !m_IsInDownTime && category == Category::SinglePlayer);
    ui.ShowSceneObject("StarCountOnline", !m_IsInDownTime && category == Category::Multiplayer);
    ui.ShowSceneObject("HeaderStarCountOnline", !m_IsInDownTime && category == Category::Multiplayer);
    if (m_IsInDownTime) {
        // The hours are the total, days included, and the minutes are the rest: 2 days, 3 hours
        // and 15 minutes show as 51 and 15.
        const TimeSpan left = m_LeaderboardOverviewResponse->NextResetDateTime - Clock::UtcNow();
        LeaderboardUtils::SetCountDownHoursMinutes(ui, int(left.TotalHours()), left.Minutes());
    }

    // On both paths the panel is filled before SetCurrentStage, so the loading panel gives way to
    // one that already has its texts.
    if (IsAtMaxRank()) {
        ShowMaxRankScreen();
        SetCurrentStage(Stage::MaxRankProgressPanel);
    } else {
        // Must be settled before ShowProgressScreen and SetCurrentStage, which both choose the
        // panel by it. The games test amounts to "at least": with GamesPlayed at 12, a row showing
        // 12 or more passes and 11 does not.
        m_IsAsyncNoRankCeremonyVersion =
            // Only a long-distance game is counted when it ends: a friends' table with no time limit is
            // played in one sitting, and counted at once, as a live game is.
            forceAsync ||
            (Lobby().LobbyRoomData.GameMode == GameModeType::Multiplayer && Lobby().IsLongDistance() &&
             m_LeaderboardResponseItemCurrentRanking->GamesPlayedSinceReset >
                 m_LeaderboardChange.GamesPlayed - 1 &&
             !m_IsInDownTime);
        ShowProgressScreen();
        SetCurrentStage(Stage::ViewProgress);
    }

    OnClick("ButtonLearnAboutStars", [this] { ShowLearnAboutStars(true); });
    OnClick("LearnAboutStarsCloseButton", [this] { ShowLearnAboutStars(false); });
    OnClick("ContinueButton", [this] { ContinueButtonClick(); });
    // The game-over state is looked up at the click, not now; without one the click does nothing.
    OnClick("RematchButton", [this] {
        if (m_GameOverViewState)
            m_GameOverViewState->OnRematchClick();
    });
    OnClick("MainMenuButton", [this] { ExitAction(); });
    OnClick("RematchMainMenuButton", [this] { ExitAction(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        OnClick("RematchButtonConsole", [this] {
            if (m_GameOverViewState)
                m_GameOverViewState->OnRematchClick();
        });
        OnClick("MainMenuButtonConsole", [this] { ExitAction(); });
    }

    co_await ShowErrorIfDown(category);
    const bool isController = ScriptingDefineChecker::IsVlwUseController();
    ToggleLearnAboutStarsIcon({});
    ui.ShowSceneObject("ConsoleIconBar", isController);
    m_Services->Input.SelectSceneObject(ui.GetObject("ContinueButton"));
}

// Swaps the star count for an error message when one of four signs says the boards are down. The
// overview is read from the field, so SetupUI must have stored it first.
Task<> LeaderboardRankingScreenView::ShowErrorIfDown(Category category) {
    LeaderboardManager& leaderboards = m_Services->Leaderboards;
    auto statusTask = leaderboards.GetLeaderboardStatusFromCache(category);
    auto mainStatusTask = leaderboards.GetLeaderboardMainStatusFromCache();
    const auto status = co_await statusTask;
    const auto mainStatus = co_await mainStatusTask;
    const bool isDown = leaderboards.IsLeaderboardFeatureDisabled() ||
                        leaderboards.ShouldShowSeasonErrors(m_LeaderboardOverviewResponse.get()) ||
                        LeaderboardManager::HasDownStatus(status.get()) ||
                        LeaderboardManager::HasDownStatus(mainStatus.get());
    UI().ShowSceneObject("LeaderboardErrorMessage", isDown);
    UI().ShowSceneObject("CurrentStarCountContainer", !isDown);
}

// Holds when the player was at the last rank of the list and still is. Climbing into the top rank
// or falling from it gives false, so those games go through the progress screen. The empty test
// guards back().
bool LeaderboardRankingScreenView::IsAtMaxRank() const {
    return !m_LeaderboardRankingData.empty() &&
           m_LeaderboardRankingData.back().Name == m_LeaderboardChange.PreviousRank &&
           m_LeaderboardChange.UpdatedRank == m_LeaderboardChange.PreviousRank;
}

// The pointer leads into m_LeaderboardRankingData, so it is good only until that list is replaced.
// Null means the name is not in it.
const LeaderboardRank* LeaderboardRankingScreenView::FindRank(const std::string& name) const {
    const auto found = std::ranges::find(m_LeaderboardRankingData, name, &LeaderboardRank::Name);
    return found == m_LeaderboardRankingData.end() ? nullptr : &*found;
}

// Grey stands in when the seat has no lobby member or the member's colour has no row.
Colour LeaderboardRankingScreenView::LocalPlayerTokenTint() const {
    const GameState& state = m_Services->State;
    const LobbyUserData* member = Lobby().GetPlayerData(m_localPlayer);
    const auto* row =
        member ? state.DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(member->ColourId)
               : nullptr;
    return row ? row->TokenTintColour : Colour{0.5f, 0.5f, 0.5f, 1};
}

void LeaderboardRankingScreenView::SetStarsText(BindingManager::Id id) const {
    UI().SetTextLocParameter(id, "StarCount", StarChangeText(m_LeaderboardChange.ScoreChange));
}

// Fills the progress panel, live or async, from the fields, so SetupUI must already have set the
// change, the ranks and the down-time and async flags. The live form ends by starting the bar; the
// async form returns after its tint.
void LeaderboardRankingScreenView::ShowProgressScreen() {
    BindingManager& ui = UI();
    const LeaderboardChange& change = m_LeaderboardChange;
    // A change of zero counts as earned, so it shows "+0" with the light smoke.
    const bool isLost = change.ScoreChange < 0;
    const bool isAsync = m_IsAsyncNoRankCeremonyVersion;
    ui.ShowSceneObject("ProgressPanel", !isAsync);
    ui.ShowSceneObject("AsyncProgressPanel", isAsync);
    ui.ShowSceneObject("AsyncProgressPanelToolTip", isAsync);
    ui.ShowSceneObject("EarnedStars", !isLost && !m_IsInDownTime);
    ui.ShowSceneObject("LostStars", isLost && !m_IsInDownTime);
    ui.ShowSceneObject("DownTimeHeader", m_IsInDownTime);
    ui.ShowSceneObject("ProgressSmokeDarkSceneObject", isLost);
    ui.ShowSceneObject("AsyncProgressSmokeDarkSceneObject", isLost);
    ui.ShowSceneObject("ProgressSmokeLightSceneObject", !isLost);
    ui.ShowSceneObject("AsyncProgressSmokeLightSceneObject", !isLost);

    // An unknown previous rank falls back to the first in the list. With an empty list previous
    // and next stay null and both thresholds become 0.
    const LeaderboardRank* previous = FindRank(change.PreviousRank);
    if (!previous && !m_LeaderboardRankingData.empty())
        previous = &m_LeaderboardRankingData.front();
    const LeaderboardRank* next = previous;
    // The vector is contiguous, so one step on is the rank above; at the last rank next stays
    // equal to previous.
    if (previous && previous != &m_LeaderboardRankingData.back())
        next = previous + 1;
    const int previousThreshold = previous ? previous->Threshold : 0;
    const int nextThreshold = next ? next->Threshold : 0;
    const int newTotal = change.StartingScore + change.ScoreChange;
    // The thresholds have to differ, or a player already at the last rank would be shown unlocking
    // it again. With 100 and 200, a start of 180 and +50 make 230, which unlocks the next badge.
    const bool isUnlocked = previousThreshold != nextThreshold && newTotal >= nextThreshold;

    SetStarsText(isLost ? "StarLostAmount" : "StarEarnedAmount");
    ui.SetTextField("CurrentStarAmount", LeaderboardUtils::NumberToText(newTotal));
    ui.SetSprite("RankSpritePrevious",
                 LeaderboardUtils::GetRankSpriteForRankName(previous ? previous->Name : "", true));
    ui.SetTextField("RankStarsNumberText", std::to_string(previousThreshold));
    ui.SetTextField("LockedRankStarsNumberText", std::to_string(nextThreshold));
    ui.SetTextField("UnlockedRankStarsNumberText", std::to_string(nextThreshold));
    const Sprite nextBadge = LeaderboardUtils::GetRankSpriteForRankName(next ? next->Name : "", true);
    ui.SetSprite("UnlockedRankSpriteNext", nextBadge);
    ui.SetSprite("LockedRankSpriteNext", nextBadge);
    ui.ShowSceneObject("NextRankStageLocked", !isUnlocked);
    ui.ShowSceneObject("NextRankStageUnlocked", isUnlocked);
    if (!m_IsInDownTime)
        LeaderboardUtils::SetLeaderBoardOverviewUI(ui, m_LeaderboardOverviewResponse.get(), false, true);

    const Colour tint = LocalPlayerTokenTint();
    if (isAsync) {
        if (auto tints = ui.GetObject("AsyncPanelContainer").GetComponent<UITintSystem>())
            tints->SetImageTint(tint);
        return;
    }
    auto bar = ui.GetObject("LeaderboardProgressBar").GetComponent<LeaderboardRankProgressBarManager>();
    if (!bar)
        return;
    // At the top rank after a fall the two thresholds are one: the bar then stands full.
    const float span = float(nextThreshold - previousThreshold);
    // With thresholds of 100 and 200, 180 stars give 0.8, 230 are held to 1 and 90 to 0. The clamp
    // keeps the train from running past either rank marker.
    const auto fraction = [&](int stars) {
        return span > 0 ? std::clamp(float(stars - previousThreshold) / span, 0.f, 1.f) : 1.f;
    };
    bar->SetTintColour(tint);
    bar->SetProgress(ui, fraction(change.StartingScore), fraction(newTotal));
}

// There is no bar or next badge here, since no rank lies above. IsAtMaxRank has found both rank
// names equal, so the updated one serves for the badge.
void LeaderboardRankingScreenView::ShowMaxRankScreen() {
    BindingManager& ui = UI();
    const bool isLost = m_LeaderboardChange.ScoreChange < 0;
    ui.ShowSceneObject("MaxRankEarnedStarsHeader", !isLost && !m_IsInDownTime);
    ui.ShowSceneObject("MaxRankScoreEarned", !isLost && !m_IsInDownTime);
    ui.ShowSceneObject("MaxRankLostStarsHeader", isLost && !m_IsInDownTime);
    ui.ShowSceneObject("MaxRankScoreLost", isLost && !m_IsInDownTime);
    ui.ShowSceneObject("DownTimeHeader", m_IsInDownTime);
    SetStarsText(isLost ? "MaxRankStarLostAmount" : "MaxRankStarEarnedAmount");
    ui.SetTextField("CurrentStarAmount", LeaderboardUtils::NumberToText(m_LeaderboardChange.StartingScore +
                                                                        m_LeaderboardChange.ScoreChange));
    ui.SetSprite("MaxRankSprite",
                 LeaderboardUtils::GetRankSpriteForRankName(m_LeaderboardChange.UpdatedRank, true));
    if (!m_IsInDownTime)
        LeaderboardUtils::SetLeaderBoardOverviewUI(ui, m_LeaderboardOverviewResponse.get(), false, true);
}

// Moves the stages forward: progress, then the rank change if there is one, then the board, then
// out. In down time the first press leaves at once, whichever stage is up, and while loading a
// press does nothing.
void LeaderboardRankingScreenView::ContinueButtonClick() {
    if (m_IsInDownTime) {
        ExitAction();
        return;
    }
    switch (m_currentStage) {
    case Stage::ViewProgress:
        // The async version goes straight to the board even when the rank names differ.
        if (m_LeaderboardChange.UpdatedRank != m_LeaderboardChange.PreviousRank &&
            !m_IsAsyncNoRankCeremonyVersion)
            ShowRankChangeStage();
        else
            ShowLeaderboardStage();
        break;
    case Stage::RankUpOrDown:
    case Stage::MaxRankProgressPanel: ShowLeaderboardStage(); break;
    case Stage::Leaderboard: ExitAction(); break;
    case Stage::Loading: break;
    }
}

// The direction comes from the sign of the stars, the same test by which RedisplayStage picks the
// up or down panel. The two have to change together, or the sound would no longer match the panel.
void LeaderboardRankingScreenView::ShowRankChangeStage() {
    const bool isUp = m_LeaderboardChange.ScoreChange > 0;
    m_Services->Sfx.Play(isUp ? "SFX_EndGameLongestRoute" : "SFX_EndGameTicketUncomplete");
    UI().SetTextLocKey("NextRankText", LeaderboardUtils::LocTermForRank(m_LeaderboardChange.UpdatedRank));
    UI().SetSprite("RankupSpriteNext",
                   LeaderboardUtils::GetRankSpriteForRankName(m_LeaderboardChange.UpdatedRank, true));
    SetCurrentStage(Stage::RankUpOrDown);
}

// Setting the stage first uncovers the board panel and hides Continue, which is why the selection
// is moved further down. The rows come from data SetupUI already fetched, so nothing is awaited
// here.
void LeaderboardRankingScreenView::ShowLeaderboardStage() {
    SetCurrentStage(Stage::Leaderboard);
    BindingManager& ui = UI();
    ui.ShowSceneObject("LeaderboardLoadingLocalArea", false);
    using Arrow = LeaderboardUtils::LeaderboardArrow;
    const int previous = m_LeaderboardChange.PreviousPosition, updated = m_LeaderboardChange.UpdatedPosition;
    // A smaller position is the better one: 100 to 99 is Up, 100 to 101 is Down.
    const Arrow arrow = updated < previous ? Arrow::Up : updated == previous ? Arrow::Same : Arrow::Down;
    LeaderboardUtils::DisplayPlayerLocalAreaLeaderboard(
        m_Services->Leaderboards.GetPlayerID(), m_playerNeighboursLeaderboardResponse.get(),
        m_Services->State.DataProvider->m_LeaderboardRankColour,
        ui.GetCollectionBinding("LeaderboardEntryCollection"), arrow, ui, true);
    if (m_GameOverViewState)
        m_GameOverViewState->CheckForRematchStatusChanges(true);
    const bool isController = ScriptingDefineChecker::IsVlwUseController();
    m_Services->Input.SelectSceneObject(
        ui.GetObject(isController ? "RematchButtonConsole" : "RematchButton"));
    // Submit is bound to leaving just when no rematch can be had. With one on offer, the same
    // press could take the player out while the rematch button is selected.
    if (CorvantaInputManager* gamepad = m_Services->Gamepad; gamepad && !IsRematchAvailable())
        gamepad->RegisterActionCallback(QVTInputAction::Core_Submit, this,
                                        [this](const InputContext&) { ExitAction(); });
}

bool LeaderboardRankingScreenView::IsRematchAllowed() const {
    return Lobby().AllowRematchOption();
}

// Without a game-over state the lobby's permission alone decides.
bool LeaderboardRankingScreenView::IsRematchAvailable() const {
    return IsRematchAllowed() && (!m_GameOverViewState || m_GameOverViewState->IsRematchAvailable());
}

// The stage is written before the redisplay because RedisplayStage reads it from the field. Going
// through here keeps the field and the panels from drifting apart.
void LeaderboardRankingScreenView::SetCurrentStage(RankingScreenStage stage) {
    Log::Info(fmt::format("LEADER_BOARD Set current stage {0}", int(stage)));
    m_currentStage = stage;
    RedisplayStage();
}

// Works out what to show from the stage, the flags and the rematch state, not from what was shown
// before, so it can be called again whenever the rematch status changes.
void LeaderboardRankingScreenView::RedisplayStage() {
    BindingManager& ui = UI();
    const bool isController = ScriptingDefineChecker::IsVlwUseController();
    const bool onBoard = m_currentStage == Stage::Leaderboard;
    const bool allowed = onBoard && IsRematchAllowed();
    const bool available = !m_GameOverViewState || m_GameOverViewState->IsRematchAvailable();
    const bool isUp = m_LeaderboardChange.ScoreChange > 0;
    ui.ShowSceneObject("LoadingPanel", m_currentStage == Stage::Loading);
    ui.ShowSceneObject("BottomAnchor", m_currentStage != Stage::Loading);
    ui.ShowSceneObject("MaxRankProgressPanel", m_currentStage == Stage::MaxRankProgressPanel);
    ui.ShowSceneObject("LeaderboardPanel", onBoard);
    // A rank change without a gain in stars, zero included, takes the down panel.
    ui.ShowSceneObject("RankUpPanel", m_currentStage == Stage::RankUpOrDown && isUp);
    ui.ShowSceneObject("RankDownPanel", m_currentStage == Stage::RankUpOrDown && !isUp);
    ui.ShowSceneObject("ProgressPanel",
                       m_currentStage == Stage::ViewProgress && !m_IsAsyncNoRankCeremonyVersion);
    ui.ShowSceneObject("AsyncProgressPanel",
                       m_currentStage == Stage::ViewProgress && m_IsAsyncNoRankCeremonyVersion);
    ui.ShowSceneObject("GoToRematchContainerConsole", isController && allowed);
    ui.ShowSceneObject("MainMenuButton", !isController && onBoard);
    ui.ShowSceneObject("GoToRematchContainer", !isController && allowed);
    // On the board with a rematch allowed, exactly one of these two shows; otherwise neither does.
    ui.ShowSceneObject("HaveRematch", allowed && available);
    ui.ShowSceneObject("RematchUnavailable", allowed && !available);
    ui.ShowSceneObject("RematchOMList", allowed && !Lobby().IsLocal());
    ui.ShowSceneObject("ContinueButton", !onBoard);
    if (onBoard && m_GameOverViewState)
        LoggingManager::Log(LogFlags::Rematch, fmt::format("Displaying LeaderboardScreen Allow rematch {0}",
                                                           IsRematchAllowed()) +
                                                   " Rematch Available " +
                                                   m_GameOverViewState->Debug_IsRematchAvailable());
}

// Does nothing unless NeedRematchRefresh says so. The avatars are built from the lobby passed in,
// while RedisplayStage reads the one in the state.
void LeaderboardRankingScreenView::RedislayRematchUI(const LobbyData& lobby) {
    if (!NeedRematchRefresh())
        return;
    RedisplayStage();
    RebuildWantMatchPlayers(lobby);
}

// Rebuilds the list from nothing, so repeated calls do not pile up duplicates, and adds the
// avatars in turn order. Seats without a member in this lobby are passed over, as are members
// whose status is not InLobby; if nobody is left the text container is hidden too.
void LeaderboardRankingScreenView::RebuildWantMatchPlayers(const LobbyData& lobby) {
    BindCollection& avatars = UI().GetCollectionBinding("PlayerRematchAvatarCollection");
    avatars.RemoveAllChildren();
    bool anyone = false;
    for (const PlayerIdType seat : m_Services->State.PlayerTurnOrder) {
        const LobbyUserData* member = lobby.GetPlayerData(seat);
        if (!member || member->PlayerWantRematch != PlayerRematchStatus::InLobby)
            continue;
        BindingManager& child = avatars.AddChild(ToString(seat));
        m_Services->Avatars.SetPlayerTintAndAvatar(m_Services->State, seat, child.Object(),
                                                   child.GetObject("CharacterImage"));
        anyone = true;
    }
    UI().ShowSceneObject("RematchTextContainer", anyone);
}

// Opens or closes the help. Without a controller this just changes visibility; with one it also
// moves the selection and swaps button callbacks, so the opening and closing halves have to mirror
// each other.
void LeaderboardRankingScreenView::ShowLearnAboutStars(bool show) {
    // The old state is kept so that a repeated press with the help already open stops at the test
    // below. Otherwise the close button itself could be remembered as the place to return to.
    const bool wasOpen = std::exchange(m_LearnAboutStarsPopupOpen, show);
    UI().ShowSceneObject("LearnAboutStarsPopup", show);
    CorvantaInputManager* gamepad = m_Services->Gamepad;
    if (!ScriptingDefineChecker::IsVlwUseController() || !gamepad || show == wasOpen)
        return;
    // A controller's selection moves to the help's close button and comes back to where it was. While the
    // help is open its confirm closes it, and the board's submit no longer leaves the screen underneath;
    // that submit is only ever bound on the board itself, so only there is it given back.
    const bool leavesOnSubmit = m_currentStage == Stage::Leaderboard && !IsRematchAvailable();
    if (show) {
        // Read before the selection moves to the close button, or the place to go back to would be
        // lost.
        m_LearnAboutStarsPreviouslySelectedSceneObject = gamepad->GetCurrentEventSystemSelection();
        if (leavesOnSubmit)
            gamepad->UnregisterActionCallback(QVTInputAction::Core_Submit, this);
        gamepad->RegisterActionCallback(QVTInputAction::LeaderboardScreen_Confirm, this,
                                        [this](const InputContext&) { ShowLearnAboutStars(false); });
        m_Services->Input.SelectSceneObject(UI().GetObject("LearnAboutStarsCloseButton"));
        return;
    }
    gamepad->UnregisterActionCallback(QVTInputAction::LeaderboardScreen_Confirm, this);
    if (leavesOnSubmit)
        gamepad->RegisterActionCallback(QVTInputAction::Core_Submit, this,
                                        [this](const InputContext&) { ExitAction(); });
    // If nothing was selected when the help opened, the console rematch button takes the
    // selection.
    m_Services->Input.SelectSceneObject(m_LearnAboutStarsPreviouslySelectedSceneObject
                                            ? m_LearnAboutStarsPreviouslySelectedSceneObject
                                            : UI().GetObject("RematchButtonConsole"));
}

} // namespace Corvanta
