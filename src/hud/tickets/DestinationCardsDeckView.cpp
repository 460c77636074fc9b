/*
 * Flies face-down copies of tickets between the deck, the local player's drawer, the opponents'
 * panels and a discard pile. A flight is described by a list of `CardMoveData`, which `MoveCards`
 * turns into one staggered sequence with a task to wait for. Tickets in the drawer only slide out
 * of view while a copy flies in their place. `DiscardCards` works in two steps joined by
 * `m_CardsToDiscard`: gather on the pile, then leave together. `Construct` has to run first, since
 * the pointers it sets are used unchecked.
 */
#include "hud/tickets/DestinationCardsDeckView.h"

#include "core/Log.h"
#include "core/Random.h"
#include "core/async/Wait.h"
#include "core/data/Lists.h"
#include "engine/input/Input.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "hud/cards/hand/CardPose.h"
#include "hud/cards/themes/ThemedSceneObject.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "multiplayer/records/LobbyData.h"

namespace Corvanta {

CORVANTA_COMPONENT(DestinationCardsDeckView)

constexpr float kPause = 0.1f;

void DestinationCardsDeckView::Construct(DestinationCardsHandView& drawer, GameState& gameState,
                                         ICardServices& services, ICardHud& hud) {
    m_DestinationCardsHandView = &drawer;
    m_GameState = &gameState;
    m_Services = &services;
    m_Hud = &hud;
}

void DestinationCardsDeckView::ReadFields(const Fields& fields) {
    fields.Require("destinationCardObject", m_DestinationCardObject);
    fields.Require("deckRect", m_DeckRect);
    fields.Require("flightLayer", m_FlightLayer);
    fields.Require("deckStartPosition", m_DeckStartPosition);
    fields.Require("cardDiscardPilePosition", m_CardDiscardPilePosition);
    fields.Require("cardDiscardPosition", m_CardDiscardPosition);
    fields.Read("delayBetweenCards", m_DelayBetweenCards);
    m_DestinationDeckViewUI = Object().GetComponent<BindingManager>();
    m_Animator = Object().GetComponent<Animator>();
}

void DestinationCardsDeckView::Start() {
    m_DestinationDeckViewUI->SetButtonCallback("DestinationCardsButton", [this] { OnDeckButtonClicked(); });
}

void DestinationCardsDeckView::OnDeckButtonClicked() {
    if (Input::Touches().size() > 1)
        return;
    // Switched off before the event goes out: a second click cannot ask for tickets again, and a
    // listener that switches the button back on has the last word.
    SetEnabled(false);
    OnDestinationDeckClicked();
}

void DestinationCardsDeckView::ShowPanel(bool isOn) {
    m_DestinationDeckViewUI->ShowSceneObject("Panel", isOn);
}

BindButton& DestinationCardsDeckView::GetButton() const {
    return *m_DestinationDeckViewUI->GetBinding<BindButton>("DestinationCardsButton");
}

Selectable* DestinationCardsDeckView::GetAvailableButton() const {
    const bool isAvailable = IsShowingPanel() && m_GameState->DestinationCardDeck.GetNumCardsInDeck() > 0;
    return isAvailable ? &GetButton().Widget() : nullptr;
}

void DestinationCardsDeckView::ForceUpdateCardAmount(int count) {
    m_DeckCardCount = count;
    UpdateCardCountText(count);
}

// Changes the text alone. With 10 stored, showing 7 here and then calling `IncreaseCardAmount`
// gives 11, not 8.
void DestinationCardsDeckView::UpdateCardCountText(int count) {
    m_DestinationDeckViewUI->SetTextField("DestinationCardsCountText", std::to_string(count));
}

Task<> DestinationCardsDeckView::MoveCards(const std::vector<CardMoveData>& moves, bool destroyAfterMove,
                                           float time, float endDelay, bool playSfx) {
    if (moves.empty())
        return CompletedTask();

    // However short the flights, the batch lasts a moment; the cards set off at once all the same.
    const Sequence batch = Sequence(this).AppendInterval(kPause);
    // Start times add up: with a delay of 0.2 the cards leave at 0, 0.2, 0.6 and 1.2 seconds.
    float start = 0;
    for (int i = 0; i < Count(moves); ++i) {
        const CardMoveData& move = moves[i];
        // Each card waits a little longer than the one before.
        start += float(i) * m_DelayBetweenCards;
        if (playSfx)
            batch.InsertCallback(start, [this] { m_Services->PlaySound("SFX_CardDrawn"); });
        const CardPose end{.Turn = move.EndRot, .Scale = move.EndScale};
        // A ready-made `Flight` has to last `time` as well, because the landing callback below is
        // timed by `time` and not by the flight.
        batch.Insert(start, move.Flight.IsActive()
                                ? move.Flight
                                : end.MoveTo(move.ObjectToMove,
                                             Tweens::MoveLocal(move.ObjectToMove, move.EndPos, time)));
        // Capturing by copy matters: it holds the whole move, not the reference, and the caller's
        // list is gone by the time the card lands.
        batch.InsertCallback(start + time, [=] { Invoke(move.OnMoveComplete); });
    }
    // Counted from the last landing. Three cards with a delay of 0.2 and a flight of 0.5 have
    // landed by 1.1, and an end delay of 0.1 makes the batch 1.2 seconds long.
    batch.AppendInterval(endDelay);
    if (destroyAfterMove)
        batch.OnComplete([=] { std::ranges::for_each(moves, Dismiss, &CardMoveData::ObjectToMove); });
    return batch.Done();
}

SceneObject DestinationCardsDeckView::CreateNewFaceDownCard(SceneObject from, SceneObject parent) const {
    const SceneObject card = m_DestinationCardObject.Instantiate(m_FlightLayer);
    for (auto* themed : card.GetComponentsInChildren<ThemedSceneObject>(true))
        themed->UpdateObjectState(m_GameState->Theme.get());
    // The pose is copied while the card is still in the flight layer. The parent is changed last,
    // and the end of a flight then counts in that parent's space.
    CardPose::Matching(from).ApplyTo(card);
    card.SetParent(parent);
    return card;
}

SceneObject DestinationCardsDeckView::TakeFromDrawer(DestinationCardView& card, SceneObject parent) const {
    card.HideInPanel();
    return CreateNewFaceDownCard(card.GetCardToggle().Object(), parent);
}

std::vector<SceneObject> DestinationCardsDeckView::TakeFromPanel(int count, PlayerIdType player,
                                                                 SceneObject parent,
                                                                 std::string_view warning) const {
    std::vector<SceneObject> cards;
    for (int i = 0; i < count; ++i) {
        // A null card costs a warning and is left out, so the result may be shorter than `count`:
        // asked for 3 with 2 at hand, it returns 2.
        if (const SceneObject card = m_Hud->GetNextDestinationCardToDiscard(player, parent))
            cards.push_back(card);
        else
            Log::Warning(warning);
    }
    return cards;
}

void DestinationCardsDeckView::CloseDrawer() {
    // The next player must not see the last one's tickets slide away.
    m_DestinationCardsHandView->ShowCards(false, false, false, {}, !m_GameState->LobbyData->IsPassAndPlay());
}

Task<> DestinationCardsDeckView::LocalPlayerDrawFromDeck(const CardViews& cards) {
    std::vector<CardMoveData> moves;
    for (DestinationCardView* card : cards) {
        // The real card waits out of view and slides in when its own copy lands, not when the
        // whole batch ends. `WhileAlive` ties that callback to the card, which could be gone by
        // then.
        card->MoveLocalPosOutOfView();
        moves.push_back({.ObjectToMove = CreateNewFaceDownCard(m_DeckRect, m_FlightLayer),
                         .EndPos = m_FlightLayer.WorldToLocal(card->GetTogglePos()),
                         .OnMoveComplete = WhileAlive(card, [card] { card->RevealInPanel(); })});
    }
    return MoveCards(moves, true, m_CardMoveTime, kPause, true);
}

Task<> DestinationCardsDeckView::LocalPlayerMoveCardsDeck(CardViews cards, float endDelay) {
    std::vector<CardMoveData> moves;
    // Collected before the wait, so that nothing after it has to go through the raw view pointers.
    std::vector<SceneObject> returned;
    for (DestinationCardView* card : cards) {
        moves.push_back({.ObjectToMove = TakeFromDrawer(*card, m_DeckRect)});
        returned.push_back(card->Object());
    }
    co_await MoveCards(moves, true, m_CardMoveTime, endDelay, false);
    std::ranges::for_each(returned, Dismiss);
}

Task<> DestinationCardsDeckView::OpponentDrawFromDeck(int cardAmount, PlayerIdType player) {
    CloseDrawer();
    std::vector<CardMoveData> moves;
    for (int i = 0; i < cardAmount; ++i) {
        const PanelCardSlot slot = m_Hud->GetAvailableDestinationCardPosition(player);
        const SceneObject card = CreateNewFaceDownCard(m_DeckRect, m_FlightLayer);
        moves.push_back({.ObjectToMove = card, .Flight = FlyIntoSlot(card, slot, 0, m_CardMoveTime)});
    }
    return MoveCards(moves, false, m_CardMoveTime, kPause, true);
}

Task<> DestinationCardsDeckView::OpponentMoveCardsToDeck(int cardAmount, PlayerIdType player) {
    constexpr auto kWarning =
        "WARNING - GetNextDestinationCardToDiscard() returned null in OpponentMoveCardsToDeck";

    CloseDrawer();
    std::vector<CardMoveData> moves;
    for (const SceneObject& card : TakeFromPanel(cardAmount, player, m_DeckRect, kWarning)) {
        card.SetSiblingIndex(0);
        // With no end position given, the default of zero takes the card to the origin of its
        // parent, the deck. The number shown goes up by one with each landing.
        moves.push_back({.ObjectToMove = card, .OnMoveComplete = [this] { IncreaseCardAmount(); }});
    }
    return MoveCards(moves, true, m_CardMoveTime, kPause, false);
}

Task<> DestinationCardsDeckView::DiscardCards(std::vector<std::pair<int, PlayerIdType>> opponents,
                                              CardViews localCards) {
    constexpr auto kWarning = "WARNING - GetNextDestinationCardToDiscard() returned null";

    // Each player's tickets form a batch with its own start at 0, so the players' cards fly side
    // by side. The pile is cleared only after the slowest batch.
    std::vector<Task<>> batches;
    for (const auto& [count, player] : opponents)
        batches.push_back(
            MoveToDiscardPile(TakeFromPanel(count, player, m_CardDiscardPilePosition, kWarning)));
    batches.push_back(MoveToDiscardPile(
        Transform(localCards, [&](auto* card) { return TakeFromDrawer(*card, m_CardDiscardPilePosition); })));
    co_await WhenAll(batches);
    co_await DiscardCardsFromDiscardPile();
}

Task<> DestinationCardsDeckView::MoveToDiscardPile(const std::vector<SceneObject>& cards) {
    // Noted before the flight starts, because `DiscardCardsFromDiscardPile` clears the pile by
    // this list.
    Append(m_CardsToDiscard, cards);
    const auto moves = Transform(cards, [&](SceneObject card) {
        return CardMoveData{.ObjectToMove = card,
                            .EndRot = Random::Range(-m_DiscardedCardRotation, m_DiscardedCardRotation)};
    });
    return MoveCards(moves, false, 2 * m_CardMoveTime, kPause, false);
}

Task<> DestinationCardsDeckView::DiscardCardsFromDiscardPile() {
    // Empties the member before the first wait, so a second call in the meantime finds no cards
    // and cannot dismiss the same ones again.
    const auto cards = std::exchange(m_CardsToDiscard, {});
    if (cards.empty())
        co_return;
    const Sequence leaving = Sequence(this).AppendInterval(kPause);
    for (const SceneObject& card : cards) {
        const Tween travel = Tweens::Move(card, m_CardDiscardPosition.WorldPosition(), m_CardDiscardTime);
        // Everything is inserted at 0, so the pile leaves as one, without the stagger of
        // `MoveCards`.
        leaving.Insert(0, CardPose().MoveTo(card, travel.SetEase(Ease::OutExpo)));
    }
    co_await leaving.Done();
    std::ranges::for_each(cards, Dismiss);
}

} // namespace Corvanta
