/*
 * Shows the signed-in player's stars and progress towards the next rank, one leaderboard category
 * at a time. Entering or resuming the screen picks the category from the preference held by the
 * LeaderboardManager, and scrolling moves an index through the screen's own list; both end in an
 * asynchronous load that fills the panels once the row and the ranks are there. While a load runs,
 * the means of switching category are withdrawn. The chosen category is written back to the shared
 * preference on leaving or on opening the full leaderboard, which is how the two screens stay on
 * the same board.
 */
#include "endgame/leaderboards/LeaderboardProgressScreenViewState.h"

#include "app/HelperMethods.h"
#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "endgame/leaderboards/LeaderboardRankProgressBarManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "endgame/leaderboards/LeaderboardViewState.h"
#include "engine/scene/Fields.h"
#include "ui/bindings/BindingManager.h"
#include "ui/input/ICorvantaInput.h"

#include <cstdlib>

namespace Corvanta {
namespace {

// Scrolling wraps the index by this number, so it has to match the number of entries in
// m_LeaderboardCategories.
constexpr int kCategoryCount = 2;

} // namespace

// OnEnter looks this component up on the screen's UI object for its tint alone; without it the
// progress bar keeps its own colour.
CORVANTA_COMPONENT(LeaderboardProgressScreenManager)

void LeaderboardProgressScreenManager::ReadFields(const Fields& fields) {
    fields.Read("defaultTintColour", DefaultTintColour);
}

// Only pointers are kept, so the three objects must outlive this state.
void LeaderboardProgressScreenViewState::Construct(Named<UITools::BindingManager, kType> ui,
                                                   LeaderboardManager& leaderboardManager,
                                                   ICorvantaInput& input) {
    m_BindingManager = &ui.Value;
    m_LeaderboardManager = &leaderboardManager;
    m_Input = &input;
}

// A controller needs a selected object to act on, so the button is selected on entry and again on
// resume; without a controller this does nothing.
void LeaderboardProgressScreenViewState::FocusLeaderboardButton() {
    if (ScriptingDefineChecker::IsVlwUseController())
        m_Input->SelectSceneObject(UI().GetObject("LeaderboardButton"));
}

void LeaderboardProgressScreenViewState::OnEnter() {
    FrontEndViewState::OnEnter();
    // May come back null, so each use of the progress bar here and in DisplayRankingData checks it
    // first.
    m_ProgressManager =
        UI().GetObject("LeaderboardProgressBar").GetComponent<LeaderboardRankProgressBarManager>();
    const auto look = UI().Object().GetComponent<LeaderboardProgressScreenManager>();
    if (m_ProgressManager) {
        m_ProgressManager->SkipAudio = true;
        if (look)
            m_ProgressManager->SetTintColour(look->DefaultTintColour);
    }
    UI().ShowSceneObject("Panel", true);
    UI().SetButtonCallback("BackButton", [this] { OnBackButtonPressed(); });
    UI().SetButtonCallback("CategoryRightButton", [this] { ScrollToNextCategory(1); });
    UI().SetButtonCallback("CategoryLeftButton", [this] { ScrollToNextCategory(-1); });
    UI().SetButtonCallback("LeaderboardButton", [this] { LeaderboardButtonClicked(); });
    if (ScriptingDefineChecker::IsVlwUseController()) {
        RegisterAction(QVTInputAction::LeaderboardProgressScreen_Back, [this] { OnBackButtonPressed(); });
        RegisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabLeft,
                       [this] { ScrollToNextCategory(-1); });
        RegisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabRight,
                       [this] { ScrollToNextCategory(1); });
        HelperMethods::BindControllerAction(UI(), "ConsoleLeftTrigger",
                                            QVTInputAction::LeaderboardProgressScreen_ChangeTabLeft);
        HelperMethods::BindControllerAction(UI(), "ConsoleRightTrigger",
                                            QVTInputAction::LeaderboardProgressScreen_ChangeTabRight);
    }
    // Controller and pointer controls exclude each other: with a controller the trigger prompts
    // replace the arrows, and the hidden back button leaves the Back action registered above as
    // this screen's way out.
    const bool isController = ScriptingDefineChecker::IsVlwUseController();
    UI().ShowSceneObject("ConsoleLeftTrigger", isController);
    UI().ShowSceneObject("ConsoleRightTrigger", isController);
    UI().ShowSceneObject("BackButton", !isController);
    UI().ShowSceneObject("CategoryLeftButton", !isController);
    UI().ShowSceneObject("CategoryRightButton", !isController);
    FocusLeaderboardButton();
    // Comes after the tab actions are registered, because the load it starts withdraws them until
    // the data is in; registering them afterwards would leave them live during the load.
    ShowPreferredCategory();
}

void LeaderboardProgressScreenViewState::ShowPreferredCategory() {
    const Category preference = m_LeaderboardManager->CurrentCategoryPreference();
    const auto* found = std::ranges::find(m_LeaderboardCategories, preference);
    // A preference that this screen does not list, such as a hall of fame board, falls back to the
    // first entry.
    m_currentIndexCategory =
        found == std::end(m_LeaderboardCategories) ? 0 : int(found - m_LeaderboardCategories);
    DisplayCurrentCategory();
}

void LeaderboardProgressScreenViewState::OnResume(FrontEndViewStateType resumedFrom) {
    FrontEndViewState::OnResume(resumedFrom);
    // The preference is read again because it is shared and may have changed while another screen
    // covered this one.
    ShowPreferredCategory();
    FocusLeaderboardButton();
}

void LeaderboardProgressScreenViewState::OnExit() {
    FrontEndViewState::OnExit();
    m_LeaderboardManager->SetCurrentCategoryPreference(GetCurrentCategory());
    UI().ShowSceneObject("Panel", false);
    // The tab actions may already be withdrawn by a load still running, and without a controller
    // none was registered; the loop makes no distinction.
    for (const auto action : {QVTInputAction::LeaderboardProgressScreen_Back,
                              QVTInputAction::LeaderboardProgressScreen_ChangeTabLeft,
                              QVTInputAction::LeaderboardProgressScreen_ChangeTabRight})
        UnregisterAction(action);
}

void LeaderboardProgressScreenViewState::OnBackButtonPressed() {
    FrontEndViewState::OnBackButtonPressed();
    BackToMainMenu(Controller());
}

void LeaderboardProgressScreenViewState::ScrollToNextCategory(int change) {
    // From 0, a step left gives -1 % 2 = -1, which abs turns into 1; from 1, a step right gives 2
    // % 2 = 0. The abs works as a wrap only for two categories: with three, a step left from 0
    // would land on 1 instead of 2.
    m_currentIndexCategory = std::abs((m_currentIndexCategory + change) % kCategoryCount);
    DisplayCurrentCategory();
}

void LeaderboardProgressScreenViewState::LeaderboardButtonClicked() {
    // Stored before the push, since the leaderboard screen opens on the preference and OnResume
    // reads it on the way back.
    m_LeaderboardManager->SetCurrentCategoryPreference(GetCurrentCategory());
    Controller().PushState(FrontEndViewStateType::LeaderboardScreen);
}

void LeaderboardProgressScreenViewState::SetScrollButtonsInteractable(bool isInteractable) {
    UI().SetButtonInteractable("CategoryLeftButton", isInteractable);
    UI().SetButtonInteractable("CategoryRightButton", isInteractable);
    // On a gamepad the triggers are the scroll buttons: they too wait while a board loads. A board that
    // arrives once the screen has been left or covered gives them back only when it is on top again.
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    if (isInteractable) {
        if (!m_FrontEndController || m_FrontEndController->TopStateType() != kType)
            return;
        // The same callbacks as in OnEnter; a change to one place belongs in the other too.
        RegisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabLeft,
                       [this] { ScrollToNextCategory(-1); });
        RegisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabRight,
                       [this] { ScrollToNextCategory(1); });
    } else {
        UnregisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabLeft);
        UnregisterAction(QVTInputAction::LeaderboardProgressScreen_ChangeTabRight);
    }
}

// A board whose row or ranks cannot be read keeps its loading panel; the player can still switch or leave.
Task<> LeaderboardProgressScreenViewState::DisplayCurrentCategory() {
    // Kept in a local because the index may move while the coroutine is suspended; the check after
    // the awaits compares against it.
    const Category category = GetCurrentCategory();
    Log::Info(fmt::format("LEADER_BOARD Displaying category {0}", int(category)));
    UI().ShowSceneObject("CurrentPresetOnline", category == Category::Multiplayer);
    UI().ShowSceneObject("StarCountOnline", category == Category::Multiplayer);
    UI().ShowSceneObject("CurrentPresetSinglePlayer", category == Category::SinglePlayer);
    UI().ShowSceneObject("StarCountSingleMode", category == Category::SinglePlayer);
    // All results are hidden before the load, so the figures of the previous board never stand
    // under the new category's heading.
    UI().ShowSceneObject("StandardProgressPanel", false);
    UI().ShowSceneObject("MaxRankProgressPanel", false);
    UI().ShowSceneObject("CurrentStarCount", false);
    UI().ShowSceneObject("LoadingPanel", true);
    SetScrollButtonsInteractable(false);
    // Both requests are made before either is awaited, so that they can overlap.
    auto rowTask = m_LeaderboardManager->GetPlayerCurrentRankingDataFromCache(category);
    auto ranksTask = m_LeaderboardManager->GetRankingList(category);
    const auto row = co_await rowTask;
    const auto ranks = co_await ranksTask;
    // Given back before the results are checked, so a failed load still lets the player switch.
    SetScrollButtonsInteractable(true);
    // A resume can start another load while this one waits; an answer for a category no longer
    // selected is dropped here.
    if (row && ranks && GetCurrentCategory() == category)
        DisplayRankingData(*ranks, *row);
}

void LeaderboardProgressScreenViewState::DisplayRankingData(const std::vector<LeaderboardRank>& ranks,
                                                            const LeaderboardResponseItem& row) {
    // The ranks must be sorted by threshold, lowest first, as GetRankingList delivers them. With
    // thresholds of 100 and 300, a score of 150 gives a fraction of 50 / 200 = 0.25.
    const auto progress = LeaderboardManager::GetPercentageOnCurrentRank(row.Ranking, row.Score, ranks);
    UI().ShowSceneObject("LoadingPanel", false);
    UI().ShowSceneObject("CurrentStarCount", true);
    UI().ShowSceneObject("StandardProgressPanel", !progress.IsTopRank);
    UI().ShowSceneObject("MaxRankProgressPanel", progress.IsTopRank);
    // The top rank has no next one, so progress.Next is read only in the other branch.
    if (progress.IsTopRank) {
        UI().SetSprite("MaxRankSprite", LeaderboardUtils::GetRankSpriteForRankName(row.Ranking, true));
    } else {
        if (m_ProgressManager)
            m_ProgressManager->SetProgress(UI(), 0, progress.Fraction);
        UI().SetSprite("RankSpritePrevious", LeaderboardUtils::GetRankSpriteForRankName(row.Ranking, true));
        UI().SetTextField("RankStarsNumberText", std::to_string(progress.Current.Threshold));
        UI().SetSprite("LockedRankSpriteNext",
                       LeaderboardUtils::GetRankSpriteForRankName(progress.Next.Name, true));
        UI().SetTextField("LockedRankStarsNumberText", std::to_string(progress.Next.Threshold));
    }
    UI().SetTextField("CurrentStarAmount", LeaderboardUtils::NumberToText(row.Score));
}

} // namespace Corvanta
