#include "hud/cards/hand/CardHand.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "rules/content/DataProvider.h"
#include "rules/state/GameState.h"

namespace Corvanta {

using enum TrainColourType;

void CardHand::ReadFields(const Fields& fields) {
    fields.Require("trainCardViewTemplate", m_TrainCardViewTemplate);
    fields.Require("locators", m_CardLocatorManager);
    fields.Read("cardsDisabledLocalPos", m_CardsDisabledLocalPos);
    m_HandUI = Object().GetComponent<BindingManager>();
}

void CardHand::SetCardsEnabledPos(bool isEnabled) {
    m_HandUI->GetObject("HandSpline").SetLocalPosition(isEnabled ? Vector2() : m_CardsDisabledLocalPos);
}

TrainCardView& CardHand::CreateCard() const {
    return TrainCardView::Create(m_TrainCardViewTemplate, m_HandUI->GetObject("Panel"));
}

void CardHand::SetInitialCardData(TrainCardView& card, TrainColourType colour, int count) const {
    card.SetTheme(*m_GameState);
    card.SetCardCount(count);
    card.SetCardColour(colour);
    card.SetCardSelected(false);
}

void CardHand::SetCardInteractable(TrainCardView& card, bool isInteractable) {
    card.SetCardClickable(isInteractable);
    card.SetDragEnabled(isInteractable);
    // A card raised under the pointer as the hand closed would still look picked when it opens again.
    if (!isInteractable)
        card.SetHoverState(false);
}

void CardHand::RebuildStacks(const std::string& prefix) {
    for (const auto* card : Object().GetComponentsInChildren<TrainCardView>(true))
        Dismiss(card->Object());
    m_Cards.clear();
    m_CardLocatorManager->RemoveCombineLocator();
    m_CardLocatorManager->Reset();
    m_DraggedCard = Uninitialised;

    m_CombinedCard = &CreateCard();
    m_CombinedCard->SetName(prefix + "Combined");
    SetInitialCardData(*m_CombinedCard, Rainbow, 0);
    m_CombinedCard->ShowCombineIcon(true);

    // Made from left to right, so that each lies on its left neighbour.
    const auto colours = m_GameState->DataProvider->m_Maps.GetColoursSupportedByMap(m_GameState->BaseMap);
    for (const auto colour : EnumValues<TrainColourType>())
        if (colour != Uninitialised && colour != Grey && Contains(colours, colour))
            AddStack(colour, prefix + ToString(colour));
}

void CardHand::AddStack(TrainColourType colour, const std::string& name) {
    TrainCardView& card = CreateCard();
    card.SetName(name);
    SetInitialCardData(card, colour, 0);
    card.OnCardClicked.Add(this, &CardHand::OnStackClicked);
    card.OnCardDragStart.Add(this, &CardHand::HandleDragStart);
    card.OnCardDrag.Add(this, &CardHand::HandleDrag);
    card.OnCardDragEnd.Add(this, &CardHand::HandleDragEnd);
    card.OnCardPointerEnter.Add(this, &CardHand::HandlePointerEnter);
    card.OnCardPointerExit.Add(this, &CardHand::HandlePointerExit);
    m_Cards[colour] = &card;
}

bool CardHand::EnsureLocator(TrainColourType colour) {
    TrainCardView& stack = GetCardView(colour);
    if (m_CardLocatorManager->GetLocator(colour))
        return false;
    stack.SetTargetLocator(&m_CardLocatorManager->AddLocator(colour), true);
    return true;
}

void CardHand::SetCombinedCardCount(int count, TrainColourType colour) {
    if (count < 1) {
        m_CardLocatorManager->RemoveCombineLocator();
        m_CombinedCard->SetTargetLocator(nullptr, false);
    } else {
        if (!m_CombinedCard->Locator())
            m_CombinedCard->SetTargetLocator(&m_CardLocatorManager->AddCombineLocator(), true);
        m_CombinedCard->SetCardColour(colour);
    }
    m_CombinedCard->SetCardCount(count);
    m_CombinedCard->ShowClaimHighlight(true, count);
}

bool CardHand::IsDraggingCard() const {
    // A stack that was switched off under the finger reports no end.
    return m_DraggedCard != Uninitialised && GetCardView(m_DraggedCard).IsDragging();
}

void CardHand::ForceEndDrag() {
    if (IsDraggingCard())
        GetCardView(m_DraggedCard).ForceEndDrag();
}

void CardHand::HandleDragStart(TrainColourType colour, const PointerEvent& event) {
    if (IsDraggingCard() && colour != m_DraggedCard)
        return;
    if (colour == Uninitialised) {
        Log::Warning("Drag start on an uninitialised card type.");
        return;
    }
    m_DraggedCard = colour;
    m_IsDraggedByFinger = !Input::Touches().empty();
    m_DragPointerStart = event.PressPosition;
    m_DragObjectStart = GetCardView(colour).Object().ScreenPosition();
    OnCardDragStart(colour);
}

void CardHand::HandleDrag(TrainColourType colour, const PointerEvent& event, Vector2) {
    if (colour != m_DraggedCard)
        return;
    if (colour == Uninitialised) {
        Log::Warning("Trying to drag an Uninitialised card type");
        return;
    }
    const TrainCardView& stack = GetCardView(colour);
    stack.Object().SetScreenPosition(m_DragObjectStart + event.Position - m_DragPointerStart);
    if (!m_IsDraggedByFinger)
        stack.Object().SetScreenPosition(stack.Object().ScreenPosition() + event.Position -
                                         stack.GetReticuleScreenPosition());
    OnCardDragUpdate(colour, stack.GetReticulePosition() * Screen::CanvasScale());
}

void CardHand::HandleDragEnd(TrainColourType colour, Vector2 reticule) {
    if (colour != m_DraggedCard)
        return;
    if (colour == Uninitialised) {
        Log::Warning("Drag end on an uninitialised card type");
        return;
    }
    m_DraggedCard = Uninitialised;
    OnCardDragEnd(colour, reticule * Screen::CanvasScale());
}

// Only a card that can be picked rises under the pointer: one raised in another's turn looks picked.
void CardHand::HandlePointerEnter(TrainCardView& card) {
    if (IsDraggingCard() || !IsStackAvailable(card.CardColour()) || !card.IsCardClickable())
        return;
    m_Services->PlaySound("SFX_CardHover");
    card.SetHoverState(true);
    for (const auto& [colour, stack] : m_Cards)
        stack->SetHighlightedState(stack.Get() == &card);
}

void CardHand::HandlePointerExit(TrainCardView& card) {
    card.SetHoverState(false);
    for (const auto& [colour, stack] : m_Cards)
        stack->SetHighlightedState(IsStackAvailable(colour));
}

} // namespace Corvanta
