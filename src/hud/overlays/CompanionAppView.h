#pragma once

#include "engine/motion/Animator.h"
#include "hud/BoundView.h"

namespace Corvanta {

class HudView;
class InGameConnectionView;

BOOST_DEFINE_ENUM_CLASS(CompanionAppOverlayState, NONE, SomethingImportant, WaitingMainScreen, GameOver,
                        Pause, Loading, Reconnect)

/// Covers a phone's screen while the game goes on elsewhere, and tells its player whose turn it is.
class CompanionAppView : public BoundView {
public:
    void Construct(HudView& hud, InGameConnectionView& connection);

    void ShowOverlay(bool isShown, CompanionAppOverlayState state);

    void ShowTooltip(std::string_view locTerm, const TermParameters& locParams = {});
    void ShowPlayerTurnTooltip(const std::string& playerName, Colour colour);
    void StopTooltipPulseAnimation();
    void HideTooltip() { Tooltip().SetActive(false); }

private:
    SceneObject Tooltip() const { return UI().GetObject("Tooltip"); }

    HudView* m_HudView = nullptr;
};

} // namespace Corvanta
