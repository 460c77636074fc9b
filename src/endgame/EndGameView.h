#pragma once

#include "core/Event.h"
#include "endgame/leaderboards/LeaderboardManager.h"
#include "engine/motion/Tween.h"
#include "hub/core/HubManager.h"
#include "hud/BoundView.h"
#include "rules/scoring/PlayerPointsTally.h"

namespace Corvanta {

class BonusCardImageProvider;
class ClaimRoutePreview;
class DestinationCardMapProvider;
class DestinationCardProvider;
class DestinationCardView;
class GameViewManager;
class HudView;
class LongestRouteView;
class PositionBoardCamera;
struct HudServices;
struct InputContext;

/// The final scoring played back line by line: one strip per player, counted up from the points of play,
/// that slides to its new place whenever the order changes, then the bonuses and the tiebreaker. A tap
/// hurries the current player's lines; the skip button hurries all that is left.
///
/// It also holds the ranking rules that everything after a game uses.
class EndGameView : public BoundView {
public:
    using Tallies = OrderedMap<PlayerIdType, PlayerPointsTally>;
    using Rankings = std::vector<LeaderboardManager::LeaderboardRankScore>;
    using Scores = std::map<PlayerIdType, int>;
    using Order = std::vector<PlayerIdType>;

    void Construct(HudServices& services, HudView& hud, GameViewManager& views, LongestRouteView& bonuses,
                   BonusCardImageProvider& bonusCards, DestinationCardProvider& ticketCards,
                   DestinationCardMapProvider& ticketMaps, PositionBoardCamera& camera,
                   ClaimRoutePreview& claimPreview, HubManager& hub);

    /// The reveal writes the score bars' values into `tallies`, which must outlive it.
    void ShowEndGameView(Tallies& tallies, Action onFinished, const Rankings& rankings);

    // Ranking. More points first; with the tiebreaker, then more completed tickets, then the longer trail.

    /// Negative when `player1` ranks ahead, positive when `player2` does: -1, 0 or 1.
    static int CompareScores(PlayerIdType player1, PlayerIdType player2, const Scores& scores,
                             const Tallies& tallies, bool isTiebreakerEnabled);
    /// Stable, so that seats that compare equal keep the order of `scores` on every device.
    static Order GetPlayerOrder(const Scores& scores, const Tallies& tallies, bool isTiebreakerEnabled);
    /// From 1. Players that compare equal share a place: 1, 1, 3.
    static int GetPlayerPlace(PlayerIdType seat, const Scores& scores, const Tallies& tallies,
                              bool isTiebreakerEnabled);

    /// A strip for the seat, in `strips`. The victory screen builds its own with it.
    BindingManager& AddPlayerStrip(BindCollection& strips, const PlayerPointsTally& tally, int place,
                                   bool showLocalPlayerBackground, SceneObject referenceStrip,
                                   bool isVictoryScreen);

    bool Skip() const { return m_SkipAll || m_SkipStep; }
    void OnSkipButton();
    /// Ends the animation that is waiting to be cut short, without hurrying anything after it.
    void OnSkip() { RunPendingSkipAction(); }
    /// For finding out why a bar has the length it has.
    void LogScoreBars(PlayerIdType seat) const;
    bool IsShowing() const { return UI().GetObject("Panel").IsActive(); }

protected:
    void Update() override;

private:
    using PointsSource = EndGamePoints::PointsSource;
    using Line = std::shared_ptr<const EndGamePoints>;

    Task<> StartEndGameView(Action onFinished);
    void PopulateUI();
    Task<> ShowBasePoints();
    Task<> TallyPlayerPoints();
    Task<> UpdatePoints(PlayerIdType seat, Line line);
    void ShowPointSource(PlayerIdType seat, const EndGamePoints& line);
    Task<> HidePointSourceAnimated();
    Task<> ShowScoreChange(PlayerIdType seat, int current, Line line);
    Task<> ShowScoreChangeAnimation(PlayerIdType seat, int current, int change);
    Action ShowScoreChangeText(BindingManager& strip, int change);
    Task<> SetScoreBarChange(PlayerIdType seat, Line line);
    Task<> ShowPlayerStripOrderChange(PlayerIdType seat, Order previousOrder);
    void UpdatePlayerStripOrder(const Order& order, bool isTiebreaker);
    Task<> ShowGlobetrotter();
    /// The mandalas, or the souvenirs: the seats that earned some are counted, the others dimmed.
    Task<> ShowCollectedBonus(PointsSource source);
    Task<> ShowTiebreaker();
    void ShowFinalScores();
    Task<> CompleteEndGameView(Action onFinished);
    void ClearView();

    /// Ends at once while a skip flag is set.
    Task<> TallyWaitRoutine(float seconds);
    void HandleControllerSkip(const InputContext&) { OnSkipButton(); }
    void RunPendingSkipAction();

    Order CurrentOrder(bool isTiebreaker = false) const {
        return GetPlayerOrder(m_CurrentScores, *m_PlayerTallies, isTiebreaker);
    }
    /// Every strip and slot shows the place that the running totals give now; a tie can come or go without
    /// any strip moving.
    void RefreshPlaces(bool isTiebreaker);
    void SetPlayerScore(PlayerIdType seat, BindingManager& strip, int score);
    void SetPlaceBackground(BindingManager& slot, PlayerIdType seat, bool isSelected);
    void ShowPlayerStripSelection(BindingManager& strip, bool show);
    BindingManager& StripOf(PlayerIdType seat) const { return Strips().GetChild(ToString(seat)); }
    BindCollection& Strips() const { return UI().GetCollectionBinding("PlayerStripCollection"); }
    std::string ThemeId() const;

    HudServices* m_Services = nullptr;
    HudView* m_HudView = nullptr;
    GameViewManager* m_GameViewManager = nullptr;
    LongestRouteView* m_LongestRouteView = nullptr;
    BonusCardImageProvider* m_BonusCards = nullptr;
    DestinationCardProvider* m_TicketCards = nullptr;
    DestinationCardMapProvider* m_TicketMaps = nullptr;
    PositionBoardCamera* m_BoardCamera = nullptr;
    ClaimRoutePreview* m_ClaimRoutePreview = nullptr;
    HubManager* m_Hub = nullptr;

    Tallies* m_PlayerTallies = nullptr;
    Scores m_CurrentScores, m_CurrentTicketCounts, m_CurrentUncompleteTicketCounts;
    Rankings m_PlayerRankings;
    std::vector<Weak<BindingManager>> m_StripPositions;
    std::map<PlayerIdType, Tween> m_StripMoves;
    Weak<DestinationCardView> m_CurrentDestinationPointsSource;
    bool m_SkipStep = false, m_SkipAll = false;
    Action m_OnSkipAction;

    // Timing, in seconds.
    float m_SelectedStripExtraPadding = 20, m_SelectedStripExpandDuration = 0.4f;
    float m_ShowTallyDelay = 1, m_ShowPlayerSelectionDelay = 0.2f, m_CloseViewDelay = 8;
    float m_StripMoveDuration = 1.5f;
    float m_GlobetrotterBannerDuration = 3, m_MandalaBannerDuration = 3, m_SouvenirBannerDuration = 3;
    float m_ShowScoreChangeDelay = 0.8f;
    /// The change text drifts this far, in the world's units, over its life.
    float m_ScoreChangeTextPopUpDuration = 0.2f, m_ScoreChangeTextFullDuration = 1;
    float m_ScoreChangeTextTargetYPos = 24, m_ScoreChangeTextTargetScale = 0.6f;
    float m_ShowFinalMandalaCountsDelayDuration = 0.4f, m_ShowFinalSouvenirPointsDelayDuration = 0.4f;
    float m_ScoreChangeAnimationDuration = 0.6f, m_ScoreChangeCooldown = 0.2f;
    Colour m_ScoreChangeColourPositive{0, 1, 0, 1}, m_ScoreChangeColourNegative{1, 0, 0, 1};
    /// The tint of the counters of a player who earned none of the bonus.
    Colour m_NoMandalasColor{0.62f, 0.71f, 0.76f, 0.5f}, m_NoSouvenirPointsColor{0.62f, 0.71f, 0.76f, 0.5f};
};

} // namespace Corvanta
