#pragma once

#include "core/async/Task.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "endgame/leaderboards/LeaderboardUtils.h"
#include "hud/BoundView.h"

namespace Corvanta {

class GameOverViewState;
struct HudServices;
enum class QVTControlScheme;

/// After a ranked game: the stars won or lost, the bar moving towards the next rank, a panel when the rank
/// changed, and the player's neighbourhood of the board with the rematch. Each continue moves one stage on;
/// the last leaves through `ExitAction`.
class LeaderboardRankingScreenView : public BoundView {
public:
    enum class RankingScreenStage { ViewProgress, RankUpOrDown, Leaderboard, Loading, MaxRankProgressPanel };

    void Construct(HudServices& services);

    /// Loads the player's change from the game's submission and shows it; without one it finishes at once.
    Task<> ShowUI(Action finish, PlayerIdType localPlayer, GameOverViewState* gameOverViewState);
    Task<> SetupUI(LeaderboardChange change, bool forceAsync);

    /// On the leaderboard stage: the rematch area and who wants one.
    void RedislayRematchUI(const LobbyData& lobby);
    void RebuildWantMatchPlayers(const LobbyData& lobby);
    bool NeedRematchRefresh() const { return m_currentStage == RankingScreenStage::Leaderboard; }
    void GoToLeaderboardMenu() { ExitAction(); }

    /// A developer's replay of the screen: `seat` moving from `startFraction` of the way through
    /// `rankName` by `changeFraction` of it, or the down-time screen, with `overrideRank` as `rankName`.
    Task<> ShowUITest(PlayerIdType seat, float startFraction, float changeFraction, std::string rankName,
                      bool isDownTime, bool overrideRank);
    /// The same for the panel of a long-distance game: `starChange` stars from the start of `rankName`.
    Task<> ShowUITestAsync(PlayerIdType seat, int starChange, std::string rankName);

    void ContinueButtonClick();
    RankingScreenStage CurrentStage() const { return m_currentStage; }
    const LeaderboardChange& Change() const { return m_LeaderboardChange; }

    Action ExitAction;

private:
    void InitialiseUI();
    /// The replay's starting point: the seat, the ranks, and a way out when the screen had none.
    Task<bool> PrepareTest(PlayerIdType seat, std::string rankName);
    LeaderboardChange MakeTestChange(int startingScore, int scoreChange, const std::string& updatedRank,
                                     int updatedPosition) const;
    void SetCurrentStage(RankingScreenStage stage);
    void RedisplayStage();
    void ShowProgressScreen();
    void ShowMaxRankScreen();
    void ShowRankChangeStage();
    void ShowLeaderboardStage();
    void ShowLearnAboutStars(bool show);
    /// Follows the device in use.
    void ToggleLearnAboutStarsIcon(QVTControlScheme);
    void SetStarsText(BindingManager::Id id) const;
    Task<> ShowErrorIfDown(LeaderboardManager::LeaderboardCategory category);
    bool IsAtMaxRank() const;
    bool IsRematchAllowed() const;
    bool IsRematchAvailable() const;
    const LeaderboardRank* FindRank(const std::string& name) const;
    Colour LocalPlayerTokenTint() const;
    const LobbyData& Lobby() const;

    HudServices* m_Services = nullptr;
    GameOverViewState* m_GameOverViewState = nullptr;

    LeaderboardChange m_LeaderboardChange;
    std::vector<LeaderboardRank> m_LeaderboardRankingData;
    LeaderboardReply<LeaderboardOverviewResponse> m_LeaderboardOverviewResponse;
    LeaderboardReply<LeaderboardResponseItem> m_LeaderboardResponseItemCurrentRanking;
    LeaderboardReply<LeaderboardResponse> m_playerNeighboursLeaderboardResponse;
    RankingScreenStage m_currentStage = RankingScreenStage::Loading;
    PlayerIdType m_localPlayer = PlayerIdType::Uninitialised;
    bool m_IsInDownTime = false;
    bool m_IsAsyncNoRankCeremonyVersion = false;
    bool m_LearnAboutStarsPopupOpen = false;
    /// What a controller had selected before the help opened.
    SceneObject m_LearnAboutStarsPreviouslySelectedSceneObject;
};

} // namespace Corvanta
