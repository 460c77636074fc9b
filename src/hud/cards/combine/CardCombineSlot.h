#pragma once

#include "hud/cards/TrainCardView.h"

namespace Corvanta {

/// The place of one card in a combine. A click on the card takes it out again.
class CardCombineSlot : public Component {
public:
    bool HasCard = false;

    void Setup(Action onCardAdded, Action onCardRemoved, const GameState& gameState);
    void AddCard(TrainColourType colour);
    void RemoveCard();

    bool IsCursorOverSlot(Vector2 screenPoint) const { return Object().ScreenRect().Contains(screenPoint); }
    TrainCardView& GetCardView() const { return *m_TrainCardView; }
    TrainColourType CardColour() const { return m_TrainCardView->CardColour(); }

protected:
    void ReadFields(const Fields& fields) override;

private:
    Weak<TrainCardView> m_TrainCardView;
    Action OnCardAdded, OnCardRemoved;
};

} // namespace Corvanta
