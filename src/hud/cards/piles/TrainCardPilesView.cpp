/*
 * Deals cards into numbered piles and takes them out again. CreateCard() puts a card in its slot
 * of m_Cards, and ReleaseCard() empties the slot and hands the bare object to whichever flight or
 * dismissal comes next. A slot is therefore free as soon as its card is released, even while that
 * card is still moving. Slots are weak references, so code that resumes after a wait checks them
 * again. SetCardsInteractable() and the highlight methods decide how the cards in the piles look
 * and whether they take clicks.
 */
#include "hud/cards/piles/TrainCardPilesView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "engine/system/Screen.h"
#include "hud/cards/hand/HandView.h"

namespace Corvanta {

CORVANTA_COMPONENT(TrainCardPilesView)

/// Leaves room for the gamepad's focus ring.
constexpr float kControllerCardScale = 0.9f;

// The arc is a parabola added to the straight path: nothing at either end and the full height
// halfway. With a height of 20, it adds 15 at t = 0.25 and 20 at t = 0.5. The start is read when
// the tween is made, so the card must already be in place.
static Tween Jump(SceneObject card, Vector2 end, float height, float duration) {
    const Vector2 start = card.WorldPosition();
    return Tween(card.AsTarget(), duration, [=](float t) {
        card.SetWorldPosition(Lerp(start, end, t) + Vector2(0, 4 * height * t * (1 - t)));
    });
}

void TrainCardPilesView::Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI,
                                   DestinationCardsDeckView& ticketDeck, HandView& hand, GameState& gameState,
                                   ICardServices& services, ICardHud& hud) {
    m_TrainDeckUI = &trainDeckUI.Value;
    m_DestinationCardsDeckView = &ticketDeck;
    m_HandView = &hand;
    m_GameState = &gameState;
    m_Services = &services;
    m_Hud = &hud;
}

void TrainCardPilesView::ReadFields(const Fields& fields) {
    fields.Require("trainCardViewTemplate", m_TrainCardViewTemplate);
    fields.Require("cardsParent", m_CardsParent);
    fields.Require("discardDeck", m_DiscardDeck);
    fields.Require("discardPosition", m_DiscardPosition);
    fields.Require("trainCardLocators", m_TrainCardLocators);
    fields.Read("tooltipButtonOffset", m_TooltipButtonOffset);
    m_BindingManager = Object().GetComponent<BindingManager>();
    // One slot for each locator; pile n is at index n - 1, and the size stays fixed from here on.
    m_Cards.resize(m_TrainCardLocators.size());
}

// Empty piles are dropped, so an index in the result is not a pile number: with pile 2 empty,
// index 1 holds the card of pile 3.
std::vector<TrainCardView*> TrainCardPilesView::Cards() const {
    return Filter(Transform(m_Cards, &Weak<TrainCardView>::Get), std::identity());
}

CardPose TrainCardPilesView::PoseOf(int pileNumber) const {
    const TrainCardLocator& place = LocatorOf(pileNumber);
    const float scale = ScriptingDefineChecker::IsVlwUseController() ? kControllerCardScale : 1;
    return {place.GetWorldPosition(), place.GetWorldRotation(), 0, Vector2(scale)};
}

Vector2 TrainCardPilesView::GetTooltipPosition(int pileNumber) const {
    return (LocatorOf(pileNumber).GetWorldPosition() + m_TooltipButtonOffset) * Screen::CanvasScale();
}

void TrainCardPilesView::ClearCards() {
    // Going through the parent's children also catches released cards that are still under it but
    // no longer in m_Cards.
    std::ranges::for_each(m_CardsParent.Children(), Dismiss);
    std::ranges::fill(m_Cards, nullptr);
    m_IsInteractable = false;
}

void TrainCardPilesView::PlayCardsSlideInAnimation() {
    for (const auto& locator : m_TrainCardLocators) {
        auto* slide = locator->Object().GetComponent<TweenAnimation>();
        slide->Rewind();
        slide->Play();
    }
}

TrainCardView& TrainCardPilesView::CreateCard(int pileNumber, TrainColourType colour, const CardPose& pose) {
    // A card still lying in the pile would be left on the table for good once it is no longer listed.
    if (GetTrainCardViewForPile(pileNumber))
        Dismiss(ReleaseCard(pileNumber));

    TrainCardView& card = TrainCardView::Create(m_TrainCardViewTemplate, m_CardsParent);
    card.SetName(fmt::format("Pile{0}", pileNumber));
    pose.ApplyTo(card.Object());
    card.SetTheme(*m_GameState);
    card.SetCardColour(colour);
    card.SetTargetLocator(&LocatorOf(pileNumber), false);
    card.SetSnapToPosition(true);
    card.OnCardClicked.Add(this, [=, this](auto) { OnCardButtonClicked(pileNumber); });
    card.OnDisabledCardClicked.Add(this, [=, this](auto) { OnDisabledCardButtonClicked(pileNumber); });
    card.OnCardPointerEnter.Add(this, &TrainCardPilesView::OnCardPointerEnter);
    // Unlike entering, leaving does not ask m_IsInteractable, so a card hovered before the piles
    // were locked still loses its hover state.
    card.OnCardPointerExit.Add(this, [](TrainCardView& left) { left.SetHoverState(false); });
    m_Cards[pileNumber - 1] = &card;
    return card;
}

// The pile must hold a card, since the slot is dereferenced unchecked. The card is highlighted in
// case it was lowered, and drawn over its siblings for the flight. From here on the caller has to
// see to its end.
SceneObject TrainCardPilesView::ReleaseCard(int pileNumber) {
    TrainCardView& card = *std::exchange(m_Cards.at(pileNumber - 1), {});
    card.SetCardClickable(false);
    card.SetHighlightedState(true);
    card.SetFrozen(true);
    card.Object().SetAsLastSibling();
    return card.Object();
}

void TrainCardPilesView::AddCardToPileInstant(int pileNumber, TrainColourType cardColour,
                                              bool refreshInputNavigation) {
    CreateCard(pileNumber, cardColour, PoseOf(pileNumber));
    if (refreshInputNavigation)
        RefreshInputNavigation(true);
}

Task<> TrainCardPilesView::AddCardToPile(int pileNumber, TrainColourType cardColour,
                                         bool refreshInputNavigation, bool recoverSelectedUI) {
    const CardPose end = PoseOf(pileNumber);
    CardPose start = end.FaceDown();
    start.Position = m_TrainDeckUI->GetObject("DeckTransformReference").WorldPosition();
    const Weak card = &CreateCard(pileNumber, cardColour, start);
    card->SetFrozen(true);

    // The further from the deck, the higher the arc.
    const float height = m_JumpPower * (1 + 0.2f * float(Count(m_Cards) - pileNumber - 1));
    // With five piles and a jump power of 20, pile 1 arcs 32 high, pile 4 arcs 20 and pile 5 arcs
    // 16.
    co_await end.MoveTo(card->Object(), Jump(card->Object(), end.Position, height, m_FromDeckToPileTime))
        .Done();
    // During the wait the card may have been destroyed, released or replaced. A released card must
    // stay frozen for its next flight, so the card is freed only if it still lies in this pile.
    if (card && card == m_Cards[pileNumber - 1])
        card->SetFrozen(false);
    if (refreshInputNavigation)
        RefreshInputNavigation(true);
    if (recoverSelectedUI)
        RecoverSelectedUI();
}

Task<> TrainCardPilesView::TakeCardFromPile(int pileNumber, TrainColourType cardColour) {
    const TrainCardView& card = *m_Cards.at(pileNumber - 1);
    // The pose is copied before the hand gets emptyPile, because that callback dismisses the card.
    CardPose start = CardPose::Matching(card.Object());
    start.Position = card.GetCardWorldPosition();
    const auto emptyPile = [=, this] {
        Dismiss(ReleaseCard(pileNumber));
        OnCardDestroyed(pileNumber);
    };
    co_await m_HandView->AddCardFromPile(pileNumber, cardColour, emptyPile, start);
    // RecoverSelectedUI() starts from this pile when it looks for a card to focus.
    m_LastDrawnCardPileNumber = pileNumber;
}

Task<> TrainCardPilesView::ShowTakeCardFromPile(int pileNumber, PlayerIdType player) {
    m_Services->PlaySound("SFX_CardDrawn");
    const PanelCardSlot slot = m_Hud->GetAvailableTrainCardPosition(player);
    return FlyIntoSlot(ReleaseCard(pileNumber), slot, 0, m_FromDeckMoveTime).Done();
}

void TrainCardPilesView::ShowTakeCardFromPileInstant(int pileNumber, PlayerIdType player) {
    // The same flight as the animated one, with no duration and completed on the spot.
    FlyIntoSlot(ReleaseCard(pileNumber), m_Hud->GetAvailableTrainCardPosition(player), 0, 0).Complete();
}

Task<> TrainCardPilesView::ShowPileCardSlideOut(int pileNumber) {
    // The pile is emptied before the slide, so a new card can be dealt while the old one is still
    // leaving.
    const SceneObject card = ReleaseCard(pileNumber);
    return Tweens::MoveLocal(card, card.LocalPosition() + Vector2(m_SlideOutAmount, 0), m_SlideOutTime)
        .OnComplete([=] { Dismiss(card); })
        .Done();
}

Task<> TrainCardPilesView::DiscardCards(std::vector<int> discardPiles) {
    constexpr float kShortestDiscard = 0.1f;

    std::vector<SceneObject> cards;
    for (const int pileNumber : discardPiles) {
        // A pile listed twice is found empty the second time, and is logged and skipped.
        if (GetTrainCardViewForPile(pileNumber))
            cards.push_back(ReleaseCard(pileNumber));
        else
            Log::Info(
                fmt::format("WARNING - Attempting to discard from pile {0} when it is empty", pileNumber));
    }

    const Sequence discard(this);
    const CardPose gathered{m_DiscardDeck.WorldPosition()};
    for (int i = 0; i < Count(cards); ++i)
        discard.Insert(float(i) * m_MoveToDiscardPileInterval,
                       gathered.MoveTo(cards[i], m_MoveToDiscardPileTime));
    // Read before anything else is added, as the second move must start when the last card has
    // arrived. With the default times, three cards set off at 0, 0.05 and 0.1 and are gathered at
    // 0.6; the move away then ends at 0.8. The interval keeps the sequence at least 0.1 long even
    // with no cards.
    const float allGathered = discard.Duration();
    discard.AppendInterval(kShortestDiscard);
    for (const SceneObject& card : cards)
        discard.Insert(allGathered, Tweens::Move(card, m_DiscardPosition.WorldPosition(), m_DiscardTime));
    co_await discard.Done();
    std::ranges::for_each(cards, Dismiss);
}

static void SetCardState(TrainCardView& card, bool isClickable, bool isLowered) {
    card.SetCardClickable(isClickable);
    card.SetHighlightedState(!isLowered);
    card.UpdateCardLowered(isLowered);
}

void TrainCardPilesView::SetCardsInteractable(bool isInteractable, bool isLocalPlayerTurn) {
    m_IsInteractable = isInteractable;
    // Locked cards are lowered on the local player's own turn only; during another player's turn
    // they keep their normal look but take no clicks.
    for (TrainCardView* card : Cards())
        SetCardState(*card, isInteractable, isLocalPlayerTurn && !isInteractable);
}

// Cards of other colours keep their state, and m_IsInteractable is unchanged, so hovering still
// works as it was last set.
void TrainCardPilesView::DisableHighlight(TrainColourType dimColour) {
    for (TrainCardView* card : Cards())
        if (card->CardColour() == dimColour)
            SetCardState(*card, false, true);
}

void TrainCardPilesView::ResetAllHighlights() {
    for (TrainCardView* card : Cards())
        SetCardState(*card, true, false);
}

void TrainCardPilesView::OnCardPointerEnter(TrainCardView& card) {
    if (!m_IsInteractable)
        return;
    m_Services->PlaySound("SFX_CardHover");
    card.SetHoverState(true);
}

} // namespace Corvanta
