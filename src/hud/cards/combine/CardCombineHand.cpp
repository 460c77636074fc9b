#include "hud/cards/combine/CardCombineHand.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "hud/cards/combine/CardCombineView.h"

namespace Corvanta {

CORVANTA_COMPONENT(CardCombineHand)

void CardCombineHand::Construct(GameState& gameState, ICardServices& services,
                                CardCombineView& cardCombineView) {
    m_GameState = &gameState;
    m_Services = &services;
    m_CardCombineView = &cardCombineView;
}

void CardCombineHand::Reset() {
    RebuildStacks("Combine");
    m_CardCounts.clear();
    for (const auto& [colour, stack] : m_Cards)
        stack->IsInCombineHand = true;
}

void CardCombineHand::SetupHand(const std::vector<TrainColourType>& ownedCards,
                                const std::vector<TrainColourType>& selectedCards,
                                TrainColourType combinedColour, int combineCount) {
    Reset();
    m_CombinedColour = combinedColour;
    SetCombinedCardCount(combineCount, combinedColour);
    for (const auto colour : ownedCards)
        ++m_CardCounts[colour].OwnedCount;
    for (auto& [colour, counts] : m_CardCounts) {
        counts.SelectedCount = int(std::ranges::count(selectedCards, colour));
        EnsureLocator(colour);
        GetCardView(colour).GrayOutPopupCard(true);
        ShowStack(colour);
    }
    for (auto* card : Object().GetComponentsInChildren<TrainCardView>())
        card->SetTargetLocator(card->Locator(), true);
}

void CardCombineHand::ShowStack(TrainColourType colour) {
    const CombineHandCardCount& counts = m_CardCounts.at(colour);
    TrainCardView& stack = GetCardView(colour);
    stack.SetCardCount(counts.OwnedCount);
    stack.SetDragCount(counts.RemainingCount());
    stack.ShowClaimHighlight(counts.SelectedCount > 0, counts.SelectedCount);

    const bool isAvailable = IsStackAvailable(colour);
    SetCardInteractable(stack, isAvailable);
    stack.SetHighlightedState(isAvailable);
}

void CardCombineHand::SetHandInteractable(bool isInteractable) {
    for (const auto& [colour, stack] : m_Cards)
        SetCardInteractable(*stack, isInteractable && IsStackAvailable(colour));
    SetCardsEnabledPos(isInteractable);
}

void CardCombineHand::UpdateCardCounts(TrainColourType colour, int change) {
    m_CardCounts.at(colour).OwnedCount -= change;
    ShowStack(colour);
    if (ScriptingDefineChecker::IsVlwUseController())
        m_CardCombineView->RefreshCombineCardViewNavigation();
}

void CardCombineHand::HandleCardDrop(TrainColourType colour) {
    GetCardView(colour).SetFollowLocator(true);
    ShowStack(colour);
}

int CardCombineHand::GetRemainingCardCount(TrainColourType colour) const {
    const auto found = m_CardCounts.find(colour);
    return found == m_CardCounts.end() ? 0 : found->second.RemainingCount();
}

bool CardCombineHand::IsStackAvailable(TrainColourType colour) const {
    return colour != m_CombinedColour && GetRemainingCardCount(colour) > 0;
}

std::vector<TrainCardView*> CardCombineHand::GetRemainingHandCardViews() const {
    std::vector<TrainCardView*> remaining;
    for (const auto& [colour, stack] : m_Cards)
        if (IsStackAvailable(colour))
            remaining.push_back(stack.Get());
    return remaining;
}

void CardCombineHand::OnStackClicked(TrainColourType colour) {
    if (IsDraggingCard() || m_CardCombineView->AddCards(colour, 1) == 0)
        return;
    m_Services->PlaySound("SFX_CardDrawn");
    UpdateCardCounts(colour, 1);
}

} // namespace Corvanta
