#include "hud/cards/combine/CardCombineSlot.h"

#include "engine/scene/Fields.h"

namespace Corvanta {

CORVANTA_COMPONENT(CardCombineSlot)

void CardCombineSlot::ReadFields(const Fields& fields) {
    fields.Require("trainCardView", m_TrainCardView);
}

void CardCombineSlot::Setup(Action onCardAdded, Action onCardRemoved, const GameState& gameState) {
    OnCardAdded = std::move(onCardAdded);
    OnCardRemoved = std::move(onCardRemoved);
    m_TrainCardView->SetTheme(gameState);
    m_TrainCardView->SetCardClickable(true);
    m_TrainCardView->OnCardClicked.Add(this, [this](auto) { RemoveCard(); });
}

void CardCombineSlot::AddCard(TrainColourType colour) {
    HasCard = true;
    m_TrainCardView->Object().SetActive(true);
    m_TrainCardView->SetCardColour(colour);
    Invoke(OnCardAdded);
}

void CardCombineSlot::RemoveCard() {
    m_TrainCardView->Object().SetActive(false);
    if (std::exchange(HasCard, false))
        Invoke(OnCardRemoved);
}

} // namespace Corvanta
