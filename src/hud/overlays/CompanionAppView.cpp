#include "hud/overlays/CompanionAppView.h"

#include "app/text/LocKeys.h"
#include "hud/HudView.h"
#include "multiplayer/connection/InGameConnectionView.h"

namespace Corvanta {

CORVANTA_COMPONENT(CompanionAppView)

void CompanionAppView::Construct(HudView& hud, InGameConnectionView& connection) {
    m_HudView = &hud;
    connection.OnCompanionOverlayToggled.Add(
        this, [this](bool isShown) { ShowOverlay(isShown, CompanionAppOverlayState::Reconnect); });
}

void CompanionAppView::ShowOverlay(bool isShown, CompanionAppOverlayState state) {
    UI().ShowSceneObject("Panel", isShown);
    m_HudView->ShowBlackout(isShown);
    for (const auto each : EnumValues<CompanionAppOverlayState>())
        if (each != CompanionAppOverlayState::NONE)
            UI().ShowSceneObject(ToString(each), isShown && each == state);
}

void CompanionAppView::ShowTooltip(std::string_view locTerm, const TermParameters& locParams) {
    Tooltip().SetActive(true);
    Tooltip().GetComponent<Animator>()->SetTrigger("open");
    Tooltip().GetComponent<Animator>()->SetBool("pulse", true);
    UI().SetTextLocField("CompanionAppTooltipText", locTerm, locParams);
}

void CompanionAppView::ShowPlayerTurnTooltip(const std::string& playerName, Colour colour) {
    const auto byte = [](float channel) { return std::lround(channel * 255); };
    ShowTooltip(
        LocKeys::CompanionApp::TEXT_TOOLTIP_PLAYER_TURN,
        {{"Colour", fmt::format("{0:02X}{1:02X}{2:02X}", byte(colour.R), byte(colour.G), byte(colour.B))},
         {"PlayerName", playerName}});
}

void CompanionAppView::StopTooltipPulseAnimation() {
    if (Tooltip().IsActive())
        Tooltip().GetComponent<Animator>()->SetBool("pulse", false);
}

} // namespace Corvanta
