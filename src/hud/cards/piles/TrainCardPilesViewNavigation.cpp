/*
 * Ties the piles into gamepad navigation and finds a card to focus after a draw.
 * RefreshInputNavigation() chains the cards that may be taken from top to bottom, with the ticket
 * deck above, the train deck below and the hand to the left. RecoverSelectedUI() uses the pile
 * number stored by TakeCardFromPile() and works outwards from it. Both lean on FirstOf() to pass
 * over candidates that are null.
 */
#include "core/Log.h"
#include "core/data/Lists.h"
#include "hud/cards/hand/CardNavigation.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/tickets/DestinationCardsDeckView.h"
#include "rules/state/GameState.h"

namespace Corvanta {

using namespace CardNavigation;

// Accepts null, so an empty pile can be passed straight in; IsLocomotive() does not, and has to be
// asked second.
static bool IsUsable(const TrainCardView* card) {
    return card && !card->IsLowered() && card->Object().IsActive();
}

static bool IsLocomotive(const TrainCardView* card) {
    return card->CardColour() == TrainColourType::Rainbow;
}

TrainCardView* TrainCardPilesView::TryGetNearestTrainPileCard(int pileNumber, bool excludeRainbows) const {
    TrainCardView* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (int pile = 1; pile <= Count(m_Cards); ++pile) {
        TrainCardView* card = GetTrainCardViewForPile(pile);
        const int distance = std::abs(pile - pileNumber);
        // The strict comparison lets the lower number win a tie: from pile 3, with 2 and 4 both
        // usable, the card of pile 2 is chosen.
        if (IsUsable(card) && !(excludeRainbows && IsLocomotive(card)) && distance < nearestDistance) {
            nearest = card;
            nearestDistance = distance;
        }
    }
    return nearest;
}

TrainCardView* TrainCardPilesView::TryGetTopMostTrainPileCard() const {
    return TryGetNearestTrainPileCard(1, false);
}

TrainCardView* TrainCardPilesView::TryGetBottomMostTrainPileCard() const {
    return TryGetNearestTrainPileCard(Count(m_Cards), false);
}

// Lowered cards are matched too, since usability is not asked here.
std::optional<int> TrainCardPilesView::TryGetSelectedCardIndex(SceneObject button) const {
    for (int pile = 1; pile <= Count(m_Cards); ++pile)
        if (const auto* card = GetTrainCardViewForPile(pile);
            card && card->GetCardButton().Object() == button)
            return pile;
    return std::nullopt;
}

std::vector<TrainCardView*> TrainCardPilesView::GetNavigableCards() const {
    // Once a card has been drawn this turn, locomotives are passed over unless the extra rule
    // allows them.
    const bool mayTakeLocomotive = m_GameState->NumCardsDrawnThisTurn == 0 ||
                                   m_GameState->IsRuleEnabled(ExtraGameRuleType::AllowMultipleLocoDraws);
    return Filter(Cards(),
                  [&](auto* card) { return IsUsable(card) && (mayTakeLocomotive || !IsLocomotive(card)); });
}

void TrainCardPilesView::RefreshInputNavigation(bool alsoRefreshAllOtherInputNavigation) {
    Selectable* hand = ButtonOf(m_HandView->TryGetRightMostHeldCard());
    Selectable* left = FirstOf({hand, m_Hud->GetDestinationCardsButton()});
    Selectable* ticketDeck = m_DestinationCardsDeckView->GetAvailableButton();
    Selectable* trainDeck = DrawButtonIfActive(*m_TrainDeckUI);

    const auto cards = GetNavigableCards();
    for (int i = 0; i < Count(cards); ++i) {
        Navigation& links = ButtonAt(cards, i)->Links;
        // The first card has no card before it and the last none after it, so their links fall
        // through to the decks. With cards in piles 1 and 4 only, the two link directly to each
        // other.
        links.Up = FirstOf({ButtonAt(cards, i - 1), ticketDeck});
        links.Down = FirstOf({ButtonAt(cards, i + 1), trainDeck, left});
        links.Left = left;
    }
    Link(ticketDeck, &Navigation::Down, FirstOf({ButtonAt(cards, 0), trainDeck, left}));
    if (cards.empty())
        Link(trainDeck, &Navigation::Up, ticketDeck);
    else
        Link(FirstOf({trainDeck, hand}), &Navigation::Up, ButtonOf(cards.back()));

    if (alsoRefreshAllOtherInputNavigation) {
        // Both get false, the value that here stops the refresh from being passed on.
        m_Hud->RefreshInputNavigation(false);
        m_HandView->RefreshInputNavigation(false);
    }
}

void TrainCardPilesView::RecoverSelectedUI() {
    Log::Info("RecoverSelectedUI()!");
    // The number is -1 until the local player has taken a card from a pile.
    if (m_LastDrawnCardPileNumber < 0)
        return;
    // The card dealt into the pile just taken from keeps the focus where it was. A lowered one is left out
    // of the gamepad's links, so the focus would be stuck on it; the nearest usable card stands in.
    if (const TrainCardView* dealt = GetTrainCardViewForPile(m_LastDrawnCardPileNumber);
        IsUsable(dealt) && !IsLocomotive(dealt)) {
        m_Services->SelectSceneObject(ButtonOf(dealt)->Object());
        Log::Info("newCardView!");
        return;
    }
    // The same pile is tried again at distance 0 but fails the same tests, so the search moves on
    // to its neighbours.
    if (const TrainCardView* nearest = TryGetNearestTrainPileCard(m_LastDrawnCardPileNumber, true)) {
        m_Services->SelectSceneObject(ButtonOf(nearest)->Object());
        Log::Info("TryGetNearestTrainPileCard!");
        return;
    }
    const Selectable* choice = FirstOf({
        DrawButtonIfActive(*m_TrainDeckUI),
        m_DestinationCardsDeckView->IsShowingPanel() ? &m_DestinationCardsDeckView->GetButton().Widget()
                                                     : nullptr,
        ButtonOf(m_HandView->TryGetRightMostHeldCard()),
        m_Hud->GetDestinationCardsButton(),
    });
    // With no candidate at all, the selection is left as it is.
    if (choice)
        m_Services->SelectSceneObject(choice->Object());
}

} // namespace Corvanta
