#pragma once

#include "core/Event.h"
#include "endgame/EndGameView.h"

namespace Corvanta {

class GameOverViewState;
class GameViewManager;
class RTAManager;

/// The results after the reveal: the players in their final order, the winner celebrating, and the ways on:
/// a look at the board, or back to the menus. A phone of a companion game shows only its own player's place.
class VictoryScreenView : public BoundView {
public:
    Event<> OnMainMenuPressed;
    /// A ranked game's way on: the ranking screen takes the place of this one.
    Event<> OnContinueToRankingPressed;
    Event<bool> OnMapVisibilityChanged;

    void Construct(HudServices& services, HudView& hud, GameViewManager& views, EndGameView& endGameView,
                   RTAManager& rateApp, LeaderboardManager& leaderboards);

    /// Reads the score bars that the reveal left in the game state's tallies.
    void ShowVictoryScreen(const EndGameView::Tallies& playerTallies, const EndGameView::Rankings& rankings,
                           GameOverViewState& gameOverViewState);

    SceneObject GetMapBackButton() const { return Regular().GetObject("MapBackButton"); }
    /// The local player's place; 0 for a spectator.
    int LocalPlayerPlace() const { return m_LocalPlayerPlace; }
    const EndGameView::Order& PlayerOrder() const { return m_PlayerOrder; }
    void DEBUG_ResetAllScoreBars();

    void OnMapButton();
    void OnMapBackButton();
    /// The rematch is asked for elsewhere; its button here stays hidden.
    void OnRematchButton() {}
    void OnMenuButton();
    void OnContinueToRankingButton();
    void OnSettingsButton();

    /// When set, each strip is moved onto its marker rather than left to the list's layout.
    bool UseStripPositionReference = false;

private:
    void ShowRegularVictoryScreen();
    void ShowCompanionAppVictoryScreen();
    void SetupButtons();
    Task<> ShowStrips();
    void PopulateLeaderboard();
    void SetupWinnerDisplay();
    /// With a controller: the ranking screen's button when it shows, else the menu's.
    void SelectContinueButton();
    BindingManager& Regular() const {
        return *Weak(UI().GetObject("RegularLayout").GetComponent<BindingManager>());
    }
    BindingManager& Phone() const {
        return *Weak(UI().GetObject("PhoneLayout").GetComponent<BindingManager>());
    }
    bool IsTiebreaker() const;

    HudServices* m_Services = nullptr;
    HudView* m_HudView = nullptr;
    GameViewManager* m_GameViewManager = nullptr;
    EndGameView* m_EndGameView = nullptr;
    RTAManager* m_RateAppManager = nullptr;
    LeaderboardManager* m_LeaderboardManager = nullptr;
    GameOverViewState* m_GameOverViewState = nullptr;

    EndGameView::Rankings m_PlayerRankings;
    const EndGameView::Tallies* m_PlayerTallies = nullptr;
    EndGameView::Scores m_Scores;
    int m_LocalPlayerPlace = 0;
    EndGameView::Order m_PlayerOrder;
};

} // namespace Corvanta
