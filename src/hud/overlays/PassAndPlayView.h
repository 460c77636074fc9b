#pragma once

#include "engine/motion/Animator.h"
#include "hud/BoundView.h"
#include "hud/players/PlayerPanelView.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class HudView;
struct HudServices;

/// Hands one device from player to player. Nothing of the next player's shows until they say they are ready.
class PassAndPlayView : public BoundView {
public:
    void Construct(HudView& hud, HudServices& services);

    /// Ends when the seat's HUD is in place. The callbacks run only if the device changes hands.
    Task<> SwitchPlayer(PlayerIdType playerId, Action onShowOverlay = {}, Action onConfirmPressed = {});

    /// `Uninitialised` once every person has chosen.
    PlayerIdType GetNextPlayerToChooseInitialTickets() const;

    /// Ends when the results are asked for.
    Task<> ShowGameOverOverlay();

    bool IsShown() const { return UI().GetObject("Panel").IsActiveInHierarchy(); }
    SceneObject GetConfirmButtonObject() const { return UI().GetObject("ConfirmButton"); }

protected:
    void Update() override;

private:
    Task<> SwitchToHumanPlayer(PlayerIdType playerId, Action onShowOverlay, Action onConfirmPressed);
    Task<> SwitchToAiPlayer(PlayerIdType playerId);
    void ClearPreviousPlayerUiElements();
    void ShowPassDeviceOverlay(PlayerIdType playerId);

    /// Opens the banner, and ends as its button is pressed.
    Task<> ShowOverlay(bool isGameOver);
    Task<> CloseOverlay();
    Task<> SlideTable(SlideType opponents, SlideType localPlayer);
    void ShowLastTurnHighlights();
    void HideLastTurnHighlights();
    Animator& Banner() const { return *Weak(UI().GetObject("Panel").GetComponent<Animator>()); }

    /// After the first tap that follows a hand-over, the other players' last claims stay lit this long.
    float m_HideLastTurnHighlightsDelay = 5;

    HudView* m_HudView = nullptr;
    HudServices* m_Services = nullptr;
    PlayerIdType m_LastPlayerPassedTo = PlayerIdType::Uninitialised;
    bool m_IsShowingLastTurnHighlights = false;
    Tween m_DelayedHideLastTurnHighlights;
};

} // namespace Corvanta
