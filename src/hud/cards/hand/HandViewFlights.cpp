/*
 * Flies single cards from the deck or a pile into the hand or onto an opponent's panel, and hands
 * played cards to the board. A card for the hand first gets its stack a locator, then travels as a
 * separate temporary card, and raises the stack's count only on landing. Cards for a panel never
 * touch the counts. The returned tasks let callers wait for the end of a flight.
 */
#include "engine/motion/Tweens.h"
#include "hud/cards/hand/HandView.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "session/GameManager.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

constexpr float kDrawPause = 0.1f;
/// The two cards of a turn are revealed this far apart.
constexpr float kRevealSpacing = 25;
constexpr float kBulgePerPile = 10;

static CardPose PoseInHand(const TrainCardView& stack) {
    return {stack.Locator()->GetWorldPosition(), stack.Locator()->GetLocalTargetRotation()};
}

CardPose HandView::DeckPose() const {
    return CardPose::Matching(m_TrainDeckUI->GetObject("DeckTransformReference")).FaceDown();
}

// Must run before PoseInHand, which uses the stack's locator without a check. The count stays as
// it is until the flight lands.
TrainCardView& HandView::GetHandCardForAdd(TrainColourType colour) {
    TrainCardView& stack = GetCardView(colour);
    if (EnsureLocator(colour)) {
        stack.SetFollowLocator(true);
        stack.SetCardClickable(false);
        stack.SetHoverState(false);
    }
    return stack;
}

TrainCardView& HandView::CreateFlyingCard(TrainColourType colour, const CardPose& start) {
    TrainCardView& card = CreateCard();
    // Not among the stacks, which are hidden from a spectator.
    card.Object().SetParent(Object());
    // The card passes over other controls on its way and must not catch presses meant for them.
    card.Object().SetBlocksPointer(false);
    start.ApplyTo(card.Object());
    SetInitialCardData(card, colour, 1);
    return card;
}

Task<> HandView::LandInHand(Sequence flight, const TrainCardView& card) {
    // The lambda copies the object handle and the colour, because it runs long after the caller's
    // reference to the card was last needed. Dismiss runs whether or not the card was counted.
    const auto land = [this, flying = card.Object(), colour = card.CardColour()] {
        // A reset has switched the card off, and the new hand counts it already.
        if (flying.IsActive())
            AddCardInstant(colour, true);
        Dismiss(flying);
    };
    return flight.OnComplete(land).Done();
}

Task<> HandView::AddCardFromDeck(TrainColourType colour, int locosDrawnThisTurn, int cardsDrawnThisTurn) {
    TrainCardView& stack = GetHandCardForAdd(colour);
    TrainCardView& card = CreateFlyingCard(colour, DeckPose());
    // An odd count shifts the reveal 25 to the left and an even one leaves it in place, so draws 1
    // and 2 do not cover each other.
    const Vector2 aside{-kRevealSpacing * float(cardsDrawnThisTurn % 2), 0};
    const CardPose revealed{.Position = m_TrainDeckUI->GetObject("RevealPoint").WorldPosition() + aside,
                            .Scale = Vector2(m_CardRevealScaleMultiply)};

    m_Services->PlaySound("SFX_CardFlip", false);
    // With the default times this lasts 0.1 + 0.5 + 0.25 + 0.1 = 0.95 seconds. The locomotive
    // sound is queued between the two moves, so it starts as the card reaches the reveal point.
    const Sequence flight(card.Object().AsTarget());
    flight.AppendInterval(kDrawPause).Append(revealed.MoveTo(card.Object(), m_CardFromDeckMoveTime));
    if (colour == TrainColourType::Rainbow && !(m_GameManager && m_GameManager->IsCompanionAppPlayer()))
        flight.AppendCallback(
            [=, this] { m_Services->PlaySound(fmt::format("SFX_Locomotive_{0}", locosDrawnThisTurn)); });
    flight.Append(PoseInHand(stack).MoveTo(card.Object(), m_CardFromDeckMoveTime / 2))
        .AppendInterval(kDrawPause);
    return LandInHand(flight, card);
}

Task<> HandView::AddCardFromPile(int pileNumber, TrainColourType colour, Action onThemeSet, CardPose start) {
    TrainCardView& stack = GetHandCardForAdd(colour);
    TrainCardView& card = CreateFlyingCard(colour, start);
    Invoke(onThemeSet);

    const CardPose end = PoseInHand(stack);
    const Vector2 way = end.Position - start.Position;
    // A unit vector at right angles to the way. For a way of (-300, -400) it is (-0.8, 0.6), and
    // pile 1 then bulges by (-16, 12). A way of zero length gets no side, as normalising it would
    // divide by zero.
    const Vector2 side = length(way) > 0 ? normalize(Vector2(way.y, -way.x)) : Vector2();
    const Vector2 bulge = side * kBulgePerPile * float(pileNumber + 1);
    const std::vector path{start.Position + 0.5f * way + bulge, start.Position + 0.8f * way + bulge,
                           end.Position};

    m_Services->PlaySound("SFX_CardDrawn");
    const Tween travel = Tweens::FollowPath(card.Object(), path, m_FaceUpCardMoveTime);
    return LandInHand(end.MoveTo(card.Object(), travel), card);
}

Task<> HandView::ShowAddCardFromDeck(TrainColourType colour, PlayerIdType player) {
    const PanelCardSlot slot = m_Hud->GetAvailableTrainCardPosition(player);
    const SceneObject card = CreateFlyingCard(colour, DeckPose()).Object();
    m_Services->PlaySound("SFX_CardDrawn");
    return FinishGenericMove(FlyIntoSlot(card, slot, CardPose::kFaceDown, m_GenericCardMoveTime));
}

void HandView::ShowAddCardFromDeckInstant(TrainColourType colour, PlayerIdType player) {
    const SceneObject card = CreateFlyingCard(colour, DeckPose()).Object();
    // A duration of 0 followed by Complete puts the card in its slot within this call.
    // FinishGenericMove is bypassed, so the refresh it would do follows here.
    FlyIntoSlot(card, m_Hud->GetAvailableTrainCardPosition(player), CardPose::kFaceDown, 0).Complete();
    RefreshInputNavigation(true);
}

Task<> HandView::MoveCardSequenceGeneric(TrainCardView& card, TrainColourType colour, bool playSound,
                                         CardPose end) {
    SetInitialCardData(card, colour, 1);
    if (playSound)
        m_Services->PlaySound("SFX_CardDrawn");
    return FinishGenericMove(end.MoveTo(card.Object(), m_GenericCardMoveTime));
}

Task<> HandView::FinishGenericMove(Sequence move) {
    // The wait is part of the task, which makes it last as long as GenericCardMoveDuration
    // reports: 0.6 seconds by default. WhileAlive guards the callback against a hand that is gone
    // by then.
    return move.AppendInterval(m_GenericCardMoveFinalDelay)
        .OnComplete(WhileAlive(this, [this] { RefreshInputNavigation(true); }))
        .Done();
}

Task<> HandView::ShowCardsBeingDiscarded(TrainColourType selectedColour,
                                         std::vector<TrainColourType> playedColours, Action onComplete) {
    // Set first, because GetSelectedCard below picks the stack the cards fan out from. The counts
    // drop before the wait, so the hand already shows what is left while the discard plays.
    m_SelectedCard = selectedColour;
    for (const auto colour : playedColours)
        RemoveCard(colour);
    m_DestinationCardsHandView->UpdateCards();
    co_await m_Board->DiscardCardsLocalPlayer(playedColours, GetSelectedCard());
    Invoke(onComplete);
}

} // namespace Corvanta
