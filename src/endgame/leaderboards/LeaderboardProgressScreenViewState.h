#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

class ICorvantaInput;
class LeaderboardRankProgressBarManager;

/// The progress screen's look that its layout sets: the colour of the bar.
class LeaderboardProgressScreenManager : public Component {
public:
    Colour DefaultTintColour{1, 1, 1, 1};

protected:
    void ReadFields(const Fields& fields) override;
};

/// The player's stars on one board at a time, online or single player, and the way from the current rank
/// to the next; on to the full leaderboards from here. The board shown is the one the leaderboard screen
/// opens on too.
class LeaderboardProgressScreenViewState : public FrontEndViewState {
public:
    static constexpr FrontEndViewStateType kType = FrontEndViewStateType::LeaderboardProgressScreen;
    FrontEndViewStateType m_StateType() const override { return kType; }
    /// Analytics and the stack's log know the leaderboard screens by their bare class names.
    std::string QualifiedName() const override { return "LeaderboardProgressScreenViewState"; }
    using Category = LeaderboardManager::LeaderboardCategory;
    static constexpr Category m_LeaderboardCategories[] = {Category::Multiplayer, Category::SinglePlayer};

    void Construct(Named<UITools::BindingManager, kType> ui, LeaderboardManager& leaderboardManager,
                   ICorvantaInput& input);

    void OnEnter() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;

    void ScrollToNextCategory(int change);
    void LeaderboardButtonClicked();
    Category GetCurrentCategory() const { return m_LeaderboardCategories[m_currentIndexCategory]; }
    /// Shows `row` against the ranks, as the screen does with the player's own row.
    void DisplayRankingData(const std::vector<LeaderboardRank>& ranks, const LeaderboardResponseItem& row);

private:
    void ShowPreferredCategory();
    Task<> DisplayCurrentCategory();
    void SetScrollButtonsInteractable(bool isInteractable);
    void FocusLeaderboardButton();

    ICorvantaInput* m_Input = nullptr;

    LeaderboardManager* m_LeaderboardManager = nullptr;
    LeaderboardRankProgressBarManager* m_ProgressManager = nullptr;
    int m_currentIndexCategory = 0;
};

} // namespace Corvanta
