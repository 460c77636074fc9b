#include "hud/ClaimRoutePreview.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "rules/state/GameState.h"
#include "session/GameManager.h"

namespace Corvanta {

namespace {

/// Bigger where it is read from the sofa, or on a phone. It grows about its middle, in its place beside the
/// face-up cards: moved further right, a long claim's points ran off the edge of a phone.
constexpr float kLargePanelScale = 1.28f;

} // namespace

void ClaimRoutePreview::Construct(DataProvider& dataProvider, GameState& gameState,
                                  GameManager& gameManager) {
    m_DataProvider = &dataProvider;
    m_GameState = &gameState;
    m_GameManager = &gameManager;
    TakeBindings();
    if (ScriptingDefineChecker::IsVlwUseController() || gameManager.IsCompanionAppPlayer()) {
        m_PointsPanel.SetLocalScale(Vector2(kLargePanelScale));
    }
}

void ClaimRoutePreview::TakeBindings() {
    if (m_BindingManager)
        return;
    m_BindingManager = &UI();
    m_PointsPanel = m_BindingManager->GetObject("PointsPanel");
    m_MountainRoutePointsPanel = m_BindingManager->GetObject("MountainRoutePointsPanel");
}

Colour ClaimRoutePreview::TintOf(PlayerIdType seat) const {
    const LobbyUserData* user =
        m_GameState->LobbyData ? m_GameState->LobbyData->GetPlayerData(seat) : nullptr;
    const PlayerColourRawData* row =
        user ? m_DataProvider->m_PlayerColourData.GetPlayerColourRawDataRawData(user->ColourId) : nullptr;
    return row ? row->TokenTintColour : Colour(1, 1, 1, 1);
}

void ClaimRoutePreview::ShowPreview(PlayerIdType seat, int carriagesAmount) {
    m_BindingManager->SetTextField("PointsText",
                                   fmt::format("+{0}", m_GameState->Rules().GetRouteScore(carriagesAmount)));
    m_PointsPanel.SetActive(true);
    m_MountainRoutePointsPanel.SetActive(false);
    const Colour tint = TintOf(seat);
    for (int i = 0; i < kCarriageImages; ++i) {
        m_BindingManager->ShowSceneObject(CarriageId(i), i < carriagesAmount);
        m_BindingManager->SetImageColourField(CarriageId(i), tint);
    }
    for (int i = 0; i < kDiscardImages; ++i)
        m_BindingManager->GetObject(DiscardId(i)).Parent().SetActive(false);
}

void ClaimRoutePreview::ShowDiscardTrains(PlayerIdType seat, int discardCount, int discardPoints) {
    const Colour tint = TintOf(seat);
    for (int i = 0; i < kDiscardImages; ++i) {
        const bool isShown = i < discardCount;
        m_BindingManager->GetObject(DiscardId(i)).Parent().SetActive(isShown);
        m_BindingManager->SetImageColourField(DiscardId(i), tint);
        if (isShown)
            m_BindingManager->PlayTween(fmt::format("DiscardTrain{0}", i + 1));
    }
    m_BindingManager->SetTextField("MountainRoutePointsText", fmt::format("+{0}", discardPoints));
    m_MountainRoutePointsPanel.SetActive(true);
}

void ClaimRoutePreview::HidePreview() {
    m_PointsPanel.SetActive(false);
    for (int i = 0; i < kCarriageImages; ++i)
        m_BindingManager->ShowSceneObject(CarriageId(i), false);
}

void ClaimRoutePreview::SetLocomotiveImage(const Sprite& sprite) {
    m_BindingManager->SetSprite(CarriageId(0), sprite);
}

void ClaimRoutePreview::SetCarriageImage(const Sprite& sprite) {
    for (int i = 1; i < kCarriageImages; ++i)
        m_BindingManager->SetSprite(CarriageId(i), sprite);
    for (int i = 0; i < kDiscardImages; ++i)
        m_BindingManager->SetSprite(DiscardId(i), sprite);
}

CORVANTA_COMPONENT(ClaimRoutePreview)

} // namespace Corvanta
