/*
 * Shows one ticket as a set of named parts: the marks, the highlight and the map image are found
 * by string id through a `BindingManager`, while clicks and the on state go through the toggle.
 * Callers give the card its ticket first, then switch the marks independently of each other. The
 * toggle's object also stands for the card's position, so flights that start or end at the card go
 * by it.
 */
#pragma once

#include "board/pins/MapPin.h"
#include "hud/tickets/DestinationCardInstantiationData.h"
#include "ui/bindings/BindingManager.h"

namespace Corvanta {

/// A ticket, wherever it is shown: 240 by 152. `DestinationCardProvider` makes them.
class DestinationCardView : public Component {
public:
    static constexpr std::string_view CITY_NODE1_ID = "CityNode1", CITY_NODE2_ID = "CityNode2";

    /// Not raised in the frame in which the card was made.
    Event<DestinationCardView&, const DestinationCardRawData&, bool> OnCardToggled;

    // What it says.
    void SetCardVisual(const DestinationCardInstantiationData& data);
    void SetCardData(const DestinationCardRawData& ticket);
    // `m_CardData` starts out null and is not checked here, so the card must have its ticket
    // before anyone asks.
    const DestinationCardRawData& CardData() const { return *m_CardData; }
    void SetCardMapImage(const Sprite& image) { m_BindingManager->SetSprite("MapImage", image); }
    void SetCityPointWithinBounds(Vector2 city1Position, Vector2 city2Position);
    void ApplyOverrideSpriteIfNeeded(bool city1, bool city2);
    Sprite BackgroundSprite() const { return m_BackgroundImage->CurrentSprite(); }

    // Its toggle.
    void SetCardInteractable(bool isInteractable) {
        GetCardToggle().Widget().SetInteractable(isInteractable);
    }
    void SetCardToggleState(bool isOn) { GetCardToggle().Widget().SetOn(isOn); }
    BindToggle& GetCardToggle() const;
    Vector2 GetTogglePos() const { return Card().WorldPosition(); }

    // Marks.
    void ShowCompletionTick(bool show) { Show("DestinationTicketCompletedTick", show); }
    void ShowIncompleteCross(bool show) { Show("DestinationTicketIncompleteCross", show); }
    void ShowMandalaComplete(bool show) { Show("DestinationTicketMandalaComplete", show); }
    void ShowStationIcon(bool show) { Show("StationUsed", show); }
    void ShowDisabledOverlay(bool show);
    void ShowInfoButton(bool isShow, std::function<void(const DestinationCardRawData&)> callback = {});
    void ShowPin(bool show, const MapPin& pin);
    void SetHighlightColour(Colour colour);
    void SetHighlightActive(bool isActive) { Show("DestinationCardHighlight", isActive); }
    void HideHighlight() { SetHighlightActive(false); }

    // Sliding sideways, while its place in a list stays open.
    void MoveLocalPosOutOfView();
    void RevealInPanel();
    /// Does not wait for the slide.
    Task<> HideInPanel();

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

    virtual void SetTypedData();
    virtual void SetTypedVisuals(const DestinationCardInstantiationData& data);
    // Const although it changes the scene, since it touches only what lies behind the binding
    // manager's pointer and no member of the card.
    void Show(std::string_view id, bool show) const { m_BindingManager->ShowSceneObject(id, show); }

    Weak<BindingManager> m_BindingManager;
    // Points at a ticket the card does not own, so the ticket must outlive its use here.
    const DestinationCardRawData* m_CardData = nullptr;

private:
    SceneObject Card() const { return GetCardToggle().Object(); }
    Vector2 OutOfViewPosition() const;

    Weak<Image> m_BackgroundImage;
};

} // namespace Corvanta
