#include "hud/tickets/DestinationCardView.h"

#include "core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "rules/content/map/DestinationCardData.h"

namespace Corvanta {

CORVANTA_COMPONENT(DestinationCardView)

constexpr float kSlideTime = 0.5f;

void DestinationCardView::ReadFields(const Fields& fields) {
    fields.Require("backgroundImage", m_BackgroundImage);
    m_BindingManager = Object().GetComponent<BindingManager>();
}

void DestinationCardView::Start() {
    m_BindingManager->SetToggleCallback("DestinationCardToggle", [this](bool isOn) {
        if (m_CardData)
            OnCardToggled(*this, *m_CardData, isOn);
    });
}

BindToggle& DestinationCardView::GetCardToggle() const {
    return *m_BindingManager->GetBinding<BindToggle>("DestinationCardToggle");
}

void DestinationCardView::SetCardVisual(const DestinationCardInstantiationData& data) {
    const SceneObject placeholder = data.PlaceholderCard ? data.PlaceholderCard->Object() : SceneObject();
    if (placeholder) {
        Object().SetSiblingIndex(placeholder.SiblingIndex());
        Object().SetLocalPosition(placeholder.LocalPosition());
        Object().SetLocalScale(placeholder.LocalScale());
        Object().SetWorldRotation(placeholder.WorldRotation());
    }
    SetCardData(*data.CardData);
    SetTypedVisuals(data);
    SetCardInteractable(data.Interactable);
    ShowCompletionTick(data.ShowCompletionTick);
    ShowIncompleteCross(data.ShowIncompleteCross);
    ShowMandalaComplete(data.ShowMandalaComplete);
    ShowStationIcon(data.ShowStationIcon);
    Object().SetActive(true);
    if (data.DestroyPlaceholderCard)
        placeholder.Destroy();
}

void DestinationCardView::SetCardData(const DestinationCardRawData& ticket) {
    m_CardData = &ticket;
    m_BindingManager->RowId = ticket.UniqueId;
    m_BindingManager->SetTextField("CityName1Text", ticket.CityId1);
    SetTypedData();
}

void DestinationCardView::SetTypedData() {
    m_BindingManager->SetTextField("CityName2Text", m_CardData->CityId2);
    m_BindingManager->SetTextField("ScoreText", std::to_string(m_CardData->Points()));
}

void DestinationCardView::SetTypedVisuals(const DestinationCardInstantiationData& data) {
    SetCardMapImage(data.MapImage);
    SetCityPointWithinBounds(data.City1RelativePosition, data.City2RelativePosition);
    ApplyOverrideSpriteIfNeeded(data.City1UseOverrideSprite, data.City2UseOverrideSprite);
}

void DestinationCardView::SetCityPointWithinBounds(Vector2 city1Position, Vector2 city2Position) {
    const SceneObject bounds = m_BindingManager->GetObject("MapBounds");
    if (!bounds) {
        Log::Error("no bounds obj found");
        return;
    }
    // Not by way of world space, which a card that starts at scale 0 does not have.
    for (const auto& [id, position] :
         {std::pair(CITY_NODE1_ID, city1Position), {CITY_NODE2_ID, city2Position}})
        m_BindingManager->GetObject(id).SetLocalPosition(bounds.LocalPosition() +
                                                         (position - 0.5f) * bounds.Size());
}

void DestinationCardView::ApplyOverrideSpriteIfNeeded(bool city1, bool city2) {
    for (const auto& [id, isNeeded] : {std::pair(CITY_NODE1_ID, city1), {CITY_NODE2_ID, city2}})
        if (const auto* sprite =
                m_BindingManager->GetBinding<UIOverrideSprite>(std::string(id) + "_OverrideSprite");
            sprite && isNeeded)
            sprite->ApplyOverrideSprite();
}

void DestinationCardView::ShowDisabledOverlay(bool show) {
    Show("TicketDisabledOverlay", show);
    Show("TicketShadow", !show);
}

void DestinationCardView::ShowInfoButton(bool isShow,
                                         std::function<void(const DestinationCardRawData&)> callback) {
    Show("CardInfoButton", isShow);
    m_BindingManager->SetButtonCallback("CardInfoButton",
                                        isShow ? [=, this] { Invoke(callback, *m_CardData); } : Action());
}

void DestinationCardView::ShowPin(bool show, const MapPin& pin) {
    const MapPinType shape = show ? pin.mapPinType : MapPinType::Uninitialised;
    m_BindingManager->SetSceneObjectChooserChoice("CardPinChooser", "Pin_" + ToString(shape));
    SetHighlightActive(show);
}

void DestinationCardView::SetHighlightColour(Colour colour) {
    m_BindingManager->SetImageColourField("DestinationCardHighlight", colour);
    m_BindingManager->SetImageColourField("DestinationCardPinColour", colour);
}

Vector2 DestinationCardView::OutOfViewPosition() const {
    return {-2 * Card().Size().x, 0};
}

void DestinationCardView::MoveLocalPosOutOfView() {
    Card().SetLocalPosition(OutOfViewPosition());
}

void DestinationCardView::RevealInPanel() {
    Tweens::MoveLocal(Card(), {}, kSlideTime);
}

Task<> DestinationCardView::HideInPanel() {
    Show("CardPinChooser", false);
    Tweens::MoveLocal(Card(), OutOfViewPosition(), kSlideTime);
    return CompletedTask();
}

} // namespace Corvanta
