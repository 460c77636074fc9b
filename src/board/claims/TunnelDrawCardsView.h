#pragma once

#include "hud/cards/TrainCardView.h"

namespace Corvanta {

class HandView;
class SFXController;
class ScreenPositioningService;
class ToastManager;

/// The cards that are turned for a tunnel, in a panel above it.
class TunnelDrawCardsView : public Component {
public:
    void Construct(GameState& gameState, SFXController& sfx, HandView& hand,
                   ScreenPositioningService& positioning, ToastManager& toasts);

    void Show(Vector3 point);
    void UpdatePosition(Vector3 point);
    void Hide() { m_PanelRect.SetActive(false); }

    /// From the deck into the next slot. It fails if there is none.
    Task<> AddCard(TrainColourType colour, SceneObject drawDeck, bool isTax);
    /// With no pile they leave by the top of the screen.
    Task<> DiscardCards(SceneObject discardPile = {});
    void ClearCards();

protected:
    void ReadFields(const Fields& fields) override;
    void LateUpdate() override;

private:
    /// Under the toast, which says whose turn it is while the cards are turned, when they would meet.
    void KeepClearOfToast();

    GameState* m_GameState = nullptr;
    SFXController* m_SfxController = nullptr;
    HandView* m_HandView = nullptr;
    ScreenPositioningService* m_ScreenPositioningService = nullptr;
    ToastManager* m_ToastManager = nullptr;

    Template m_TrainCardViewTemplate;
    SceneObject m_PanelRect, m_DiscardPile;
    std::vector<SceneObject> m_TrainCardLocators;
    Vector2 m_CardOffset{0, 100};
    float m_ToastGap = 12;
    float m_CardDiscardMoveDuration = 0.5f;

    std::vector<Weak<TrainCardView>> m_Cards;
    Vector3 m_Point{};
};

} // namespace Corvanta
