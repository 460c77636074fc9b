#pragma once

#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardStats.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "frontend/stack/FrontEndController.h"
#include "frontend/stack/FrontEndViewState.h"

namespace Corvanta {

using VLW::Leaderboard::Client::LeaderboardStatisticsDto;

class CorvantaInputManager;
class DataProvider;
class ICorvantaInput;
class IconBarManager;
class LeaderboardStatsManager;
class PlayerAvatar;
class PlayerAvatarProvider;
class ScrollList;
class StorageManager;
enum class QVTControlScheme;

/// The leaderboard screens' way out: back down to the main menu where it lies below, else to a new one.
inline void BackToMainMenu(FrontEndController& controller) {
    if (controller.StackContainsState(FrontEndViewStateType::MainMenu))
        controller.PopState();
    else
        controller.ReplaceState(FrontEndViewStateType::MainMenu);
}

/// The boards themselves: single player or online, each as this season's leaderboard or as the Hall of
/// Fame, and the player's statistics. Every tab press reloads from the cache; only the latest load fills
/// the lists, so a slow answer for a tab left behind never lands in the one shown.
class LeaderboardViewState : public FrontEndViewState {
public:
    /// The places whose player is told that they are among the best of the season.
    static constexpr int kPraisedPlaces = 10;
    /// Whether the player at `index` of the top `rows`, on a board of `entries` (0 when unknown), is praised.
    static bool IsPraised(int index, int score, int rows, int entries);
    static constexpr FrontEndViewStateType kType = FrontEndViewStateType::LeaderboardScreen;
    FrontEndViewStateType m_StateType() const override { return kType; }
    /// Analytics and the stack's log know the leaderboard screens by their bare class names.
    std::string QualifiedName() const override { return "LeaderboardViewState"; }

    enum class Tabs { SingleMode, OnlineMode };
    enum class CategoryTabs { Leaderboard, HallfOfame, Statistics };
    using LeaderboardArrow = LeaderboardUtils::LeaderboardArrow;

    static constexpr const char* DefaultFavouriteMap = "Kettrim";
    /// The squared length below which a resting stick's drift scrolls nothing.
    static constexpr float ScrollDeadzone = 0.1f;

    void Construct(Named<UITools::BindingManager, kType> leaderBoardUI,
                   LeaderboardManager& leaderboardManager, DataProvider& dataProvider,
                   LeaderboardStatsManager& leaderboardStatsManager,
                   PlayerAvatarProvider& playerAvatarProvider, ICorvantaInput& input,
                   IconBarManager& iconBarManager, StorageManager& storage);

    void OnEnter() override;
    void OnExit() override;
    void OnResume(FrontEndViewStateType resumedFrom) override;
    void OnBackButtonPressed() override;
    /// On the statistics, a held stick scrolls the page.
    void OnUpdate() override;

    void OnPressedTopLevelTab(CategoryTabs tab);
    void OnPressedPlayerTypeTab(Tabs tab);
    void SetHallOfFameTab() { OnPressedTopLevelTab(CategoryTabs::HallfOfame); }
    void ChangeTopLevelTab(int change);
    void LumoraSignIn();
    void ShowLearnAboutStarsPopup() { ShowLearnAboutStars(true); }
    void HideLearnAboutStars() { ShowLearnAboutStars(false); }

    Tabs CurrentPlayerTypeTab() const { return m_currentPlayerTypeTab; }
    CategoryTabs CurrentTopLevelTab() const { return m_currentTopLevelTab; }
    /// The board of the current tabs.
    LeaderboardManager::LeaderboardCategory CurrentCategory() const;

    /// The stars help's marker: a dot while the player uses the pointer and has not read the help yet,
    /// and the gamepad's button for `action` while they use a gamepad. The ranking screen shares it.
    static void ToggleLearnABoutStarsIconForPlatfrom(UITools::BindingManager& ui,
                                                     const CorvantaInputManager* gamepad,
                                                     QVTInputAction action, bool isHelpRead = false);
    /// Where the device keeps that the stars help has been read.
    static constexpr std::string_view kStarsHelpReadKey = "SeenStarsHelp";

    /// A developer's number of maps whose best scores are made up at random, from 1 to 99, the next time
    /// the statistics show; off while below 0.
    int m_DebugMapStatCount = -1;

private:
    using Category = LeaderboardManager::LeaderboardCategory;

    void RefreshForResumeOrEnter();
    void ShowHideSignInArea();
    void ClearCurrentTab();
    void SetTabStates();
    /// Each refresh has a number; one that a later refresh overtook draws nothing.
    Task<> RefreshData(int refresh);
    Task<> FillLeaderBoard(int refresh, CategoryTabs tab);
    Task<> SetLeaderBoardOverviewUI(int refresh);
    Task<> DisplayStatistics(int refresh);
    void DisplayUIForStatData(const LeaderboardStatisticsDto& online, const LeaderboardStatisticsDto& single,
                              const LeaderboardStats& stats);
    /// The character, colour and train pieces used most, each the content's default while none was.
    void DisplayFavourites(const LeaderboardStats& stats);
    /// The ticket completed most often, kept as the map's id, ":" and the ticket's id.
    void DisplayFavouriteTicket(const LeaderboardStats& stats);
    void DisplayBestMapScores(const LeaderboardStats& stats);
    LeaderboardStats WithMadeUpMapScores(LeaderboardStats stats) const;
    void ShowLearnAboutStars(bool show);
    /// A controller selects the help popup's close button while it is open, else the board's tab.
    void SelectForController();
    /// The gamepad's prompts of what the tab and the help allow now.
    void RefreshPromptBar();
    void OnControlSchemeChanged(QVTControlScheme scheme);
    void OnSelectionChanged(SceneObject selected);
    static bool IsPlayedByGamepad(const CorvantaInputManager* gamepad);
    CorvantaInputManager* Gamepad() const;
    bool IsLatest(int refresh) const { return refresh == m_LatestRefresh; }
    Category MainCategory() const;
    static LeaderboardStatisticsDto DefaultStatistics();

    LeaderboardManager* m_LeaderboardManager = nullptr;
    DataProvider* m_DataProvider = nullptr;
    LeaderboardStatsManager* m_LeaderboardStatsManager = nullptr;
    PlayerAvatarProvider* m_PlayerAvatarProvider = nullptr;
    ICorvantaInput* m_Input = nullptr;
    IconBarManager* m_IconBarManager = nullptr;
    StorageManager* m_Storage = nullptr;
    /// The statistics page, which a gamepad's stick scrolls.
    ScrollList* m_ScrollRectStats = nullptr;
    /// The favourite character's portrait shown now.
    PlayerAvatar* m_PlayerAvatar = nullptr;

    LeaderboardReply<LeaderboardOverviewResponse> m_LeaderboardOverviewResponse;
    LeaderboardReply<LeaderboardResponse> m_Top10LeaderboardResponse;
    LeaderboardReply<LeaderboardResponse> m_playerNeighboursLeaderboardResponse;
    LeaderboardReply<LeaderboardResponseItem> m_playerRanking;
    Tabs m_currentPlayerTypeTab = Tabs::SingleMode;
    CategoryTabs m_currentTopLevelTab = CategoryTabs::Leaderboard;
    bool m_IsTabContentToBeRefreshed = false;
    bool m_LearnAboutStarsPopupOpen = false;
    int m_LatestRefresh = 0;
    std::optional<Task<LeaderboardStats>> m_CurrentFrontendStatsTask;
    std::optional<Task<std::optional<LeaderboardStatisticsResponse>>> m_CurrentBackendStatsTask;
};

} // namespace Corvanta
