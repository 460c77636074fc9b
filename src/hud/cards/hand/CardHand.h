#pragma once

#include "hud/cards/TrainCardLocatorManager.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/neighbours/ICardServices.h"

namespace Corvanta {

/// A fan of stacks, one for each colour and one for combined cards, that can be hovered and dragged.
/// It is what the player's hand and the hand of the combining panel have in common.
///
/// Asking for a colour that has no stack throws.
class CardHand : public Component {
public:
    // Positions are those of the dragged stack's reticule, in screen pixels. A finger would hide what it
    // plays on, so a card dragged by a finger is played through the ring above it; one dragged by a mouse
    // hangs below the ring, which stays at the pointer, so a mouse plays where it points.
    Event<TrainColourType> OnCardDragStart;
    Event<TrainColourType, Vector2> OnCardDragUpdate, OnCardDragEnd;

    void ShowHand(bool show) { m_HandUI->ShowSceneObject("Panel", show); }
    void SetCardsEnabledPos(bool isEnabled);
    TrainCardView& GetCardView(TrainColourType colour) const { return *m_Cards.at(colour); }
    void SetCombinedCardCount(int count, TrainColourType colour);

    bool IsDraggingCard() const;
    void ForceEndDrag();

protected:
    void ReadFields(const Fields& fields) override;

    /// Starts afresh with an empty stack for each of the map's colours, named `prefix` and the colour.
    void RebuildStacks(const std::string& prefix);
    TrainCardView& CreateCard() const;
    void SetInitialCardData(TrainCardView& card, TrainColourType colour, int count) const;
    /// Gives the colour's stack a place in the fan, and tells whether it lacked one.
    bool EnsureLocator(TrainColourType colour);
    static void SetCardInteractable(TrainCardView& card, bool isInteractable);

    virtual void OnStackClicked(TrainColourType colour) = 0;
    /// A stack that is not available stays dim, and does not answer a hover.
    virtual bool IsStackAvailable(TrainColourType) const { return true; }

    GameState* m_GameState = nullptr;
    ICardServices* m_Services = nullptr;
    Weak<BindingManager> m_HandUI;
    Weak<TrainCardLocatorManager> m_CardLocatorManager;
    std::map<TrainColourType, Weak<TrainCardView>> m_Cards;
    Weak<TrainCardView> m_CombinedCard;

private:
    void AddStack(TrainColourType colour, const std::string& name);
    void HandleDragStart(TrainColourType colour, const PointerEvent& event);
    void HandleDrag(TrainColourType colour, const PointerEvent& event, Vector2 reticule);
    void HandleDragEnd(TrainColourType colour, Vector2 reticule);
    void HandlePointerEnter(TrainCardView& card);
    void HandlePointerExit(TrainCardView& card);

    Template m_TrainCardViewTemplate;
    Vector2 m_CardsDisabledLocalPos{0, -40};
    TrainColourType m_DraggedCard = TrainColourType::Uninitialised;
    bool m_IsDraggedByFinger = false;
    Vector2 m_DragPointerStart{}, m_DragObjectStart{};
};

} // namespace Corvanta
