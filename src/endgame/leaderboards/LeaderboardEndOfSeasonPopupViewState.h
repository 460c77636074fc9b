#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

class DataProvider;
class ICorvantaInput;
class LeaderboardStatsManager;

/// Once a season has ended, three slides about it: where the player finished on each board, how the
/// season's stars joined the Hall of Fame totals, and the player's neighbours there. It is offered once a
/// season, and counts as seen as soon as it shows.
class LeaderboardEndOfSeasonPopupViewState : public FrontEndViewState {
public:
    static constexpr FrontEndViewStateType kType = FrontEndViewStateType::LeaderboardEndOfSeasonPopup;
    FrontEndViewStateType m_StateType() const override { return kType; }
    /// Analytics and the stack's log know the leaderboard screens by their bare class names.
    std::string QualifiedName() const override { return "LeaderboardEndOfSeasonPopupViewState"; }
    enum class HallOfFameSlide { SlideOne, SlideTwo, SlideThree };

    void Construct(Named<UITools::BindingManager, kType> ui, LeaderboardManager& leaderboardManager,
                   LeaderboardStatsManager& leaderboardStatsManager, ICorvantaInput& input,
                   DataProvider& dataProvider);

    /// Right after the popup is pushed: the player's rows of the ended season, and its number.
    void DisplayPopup(LeaderboardReply<LeaderboardResponseItem> singlePlayer,
                      LeaderboardReply<LeaderboardResponseItem> multiplayer, std::optional<int> season);
    void ShowUI();

    void OnContinue();
    void OnClose();
    void OnGoToHOFScreen();
    void OnExit() override;

    HallOfFameSlide CurrentSlide() const { return m_CurrentSlide; }

private:
    using Category = LeaderboardManager::LeaderboardCategory;
    struct SeasonBoardIds {
        const char *Collection, *StarCount, *RankName, *RankIcon, *NoStar;
    };

    void DisplaySlide();
    Task<> FillSlideOne();
    Task<> FillSlideTwo();
    Task<> FillSlideThree();
    void FillSeasonBoard(const LeaderboardResponse* rows, const LeaderboardResponseItem* row,
                         const SeasonBoardIds& ids);
    Task<> FillHallOfFameBoard(Category category, const char* collection, const char* noStar);
    /// Gamepads only: the pointer has no focus to move.
    void Focus(const char* id);

    LeaderboardManager* m_LeaderboardManager = nullptr;
    LeaderboardStatsManager* m_LeaderboardStatsManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    ICorvantaInput* m_Input = nullptr;
    HallOfFameSlide m_CurrentSlide = HallOfFameSlide::SlideOne;
    int m_SeasonToShow = 0;
    LeaderboardReply<LeaderboardResponseItem> m_SeasonRankingSP, m_SeasonRankingMP;
    LeaderboardReply<LeaderboardResponse> m_SeasonLocalAreaDataSP, m_SeasonLocalAreaDataMP;
    LeaderboardReply<LeaderboardOverviewResponse> m_SeasonOverviewResponseSP, m_SeasonOverviewResponseMP;
};

} // namespace Corvanta
