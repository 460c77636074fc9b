#include "hud/cards/combine/CardCombineInfo.h"

#include "core/Log.h"
#include "core/data/Lists.h"
#include "hud/cards/combine/CardCombineView.h"
#include "hud/cards/hand/HandView.h"
#include "hud/cards/neighbours/IClaimPanel.h"
#include "rules/content/map/RouteData.h"
#include "rules/queries/RouteStateUtilities.h"

namespace Corvanta {

using enum TrainColourType;

constexpr int kCardsForColour = 4, kCardsForLocomotive = 3;

CardCombineInfo::CardCombineInfo(TrainColourType selectedCard, const Route& route,
                                 const RouteRawData& routeData, Cards cardsOwned)
    : m_SelectedColour(selectedCard), m_CardsOwned(std::move(cardsOwned)) {
    if (!routeData.IsCardCombiningAllowed()) {
        Log::Error(
            fmt::format("Combine cost for {0} track type has not been set.", ToString(routeData.TrackType)));
        return;
    }

    const auto payment = RouteStateUtilities::IsValidCardsForSubstitutionRoute(route, routeData, m_CardsOwned,
                                                                               selectedCard, true);
    if (routeData.TrackType == SpecialTrackType::FerrySub3ForLoco) {
        m_CombineCost = kCardsForLocomotive;
        m_SecondaryColour = selectedCard == Rainbow ? payment.BaseColour : Rainbow;
        ApplyPayment(payment, routeData.LocoCount);
    } else {
        m_CombineCost = kCardsForColour;
        m_ColourNeeded = selectedCard;
        ApplyPayment(payment, routeData.TrackLength - 1);
    }
}

void CardCombineInfo::ApplyPayment(const SubstitutionRouteResult& payment, int maxCombines) {
    m_SelectedCards.assign(payment.BaseCardsUsed, payment.BaseColour);
    m_SelectedCards.insert(m_SelectedCards.end(), payment.LocomotivesUsed, Rainbow);
    SelectedCardsForCombine = m_SelectedCards;
    m_CombinesNeeded = payment.SubstitutionCardsRequired / m_CombineCost;
    m_CombinesLeft = std::min((Count(m_CardsOwned) - Count(m_SelectedCards)) / m_CombineCost, maxCombines);
}

// Each combine made adds one to the colour it stands for. Dividing every other card the claim spends by the
// combine cost instead would count genuine locomotives or base cards as combines once there are as many of
// them as a combine costs, and show more cards than the claim pays.
int CardCombineInfo::CountShownFor(TrainColourType colour) const {
    const int combined = colour == m_ColourNeeded ? Count(m_ExchangesMade) : 0;
    return int(std::ranges::count(m_SelectedCards, colour)) + combined;
}

void CardCombineInfo::Setup(TrainCardView& trainCardView, CardCombineView& cardCombineView,
                            IClaimPanel& claimPanel, HandView& handView) {
    if (CanCombineCards()) {
        const auto onConfirm = [&, this](const Cards& combine) {
            OnCardSelectComplete(combine, handView);
            Setup(trainCardView, cardCombineView, claimPanel, handView);
        };
        cardCombineView.Setup(m_CombineCost, m_CardsOwned, m_SelectedCards, m_ColourNeeded,
                              WhileAlive(this, onConfirm), Count(m_ExchangesMade));
    }
    ShowOnClaimCard(trainCardView);
    if (m_ColourNeeded != m_SelectedColour)
        handView.SetSelectedCardCount(m_ColourNeeded,
                                      int(std::ranges::count(m_SelectedCards, m_ColourNeeded)));
    ShowOnClaimPanel(claimPanel);
}

void CardCombineInfo::ShowOnClaimCard(TrainCardView& card) const {
    // A ferry that is paid in locomotives alone has no second colour.
    const bool hasSecondColour = m_SecondaryColour != Uninitialised && m_SecondaryColour != Grey &&
                                 m_SecondaryColour != m_SelectedColour;
    card.SetDragCount(CountShownFor(m_SelectedColour));
    if (hasSecondColour)
        card.SetExtraTrainCounts(CountShownFor(m_SecondaryColour), m_SecondaryColour);
    card.RemoveCountTextFormatting();
    card.ShowCardCount(true);
    card.ShowExtraCardCount(hasSecondColour);
    card.ShowCardsNeededCount(m_ColourNeeded == m_SelectedColour);
    card.ShowExtraCardsNeededCount(m_ColourNeeded != m_SelectedColour);
    card.SetCardsNeededCount(m_CombinesNeeded);
}

void CardCombineInfo::ShowOnClaimPanel(IClaimPanel& panel) const {
    panel.ShowAddCardsButton(CanCombineCards());
    panel.ShowAddCardsButtonAnimation(!IsReadyToClaim());
    panel.ShowConfirmButton(IsReadyToClaim());
    panel.SetConfirmButtonEnabled(IsReadyToClaim());
    panel.SetAddCardsButtonColour(m_ColourNeeded);
}

void CardCombineInfo::OnCardSelectComplete(const Cards& combine, HandView& handView) {
    m_ExchangesMade.push_back(combine);
    for (const auto card : combine) {
        RemoveFirst(m_CardsOwned, card);
        // The chosen stack is the claim card, which has to stay in sight.
        if (card == m_SelectedColour && !Contains(m_CardsOwned, card)) {
            m_UsedAllCardsOfSelectedColour = true;
            continue;
        }
        handView.RemoveCard(card);
        if (card != m_SelectedColour)
            handView.SetCardEnabled(card, true);
    }
    handView.SetCombinedCardCount(Count(m_ExchangesMade), m_ColourNeeded);

    --m_CombinesLeft;
    // One more than is needed saves a real card.
    if (--m_CombinesNeeded < 0 && RemoveFirst(m_SelectedCards, m_ColourNeeded))
        RemoveFirst(SelectedCardsForCombine, m_ColourNeeded);
    Append(SelectedCardsForCombine, combine);
}

void CardCombineInfo::RevertHandChanges(HandView& handView) {
    handView.SetCombinedCardCount(0, Rainbow);
    for (const Cards& combine : std::exchange(m_ExchangesMade, {})) {
        for (const auto card : combine) {
            const bool neverLeft =
                card == m_SelectedColour && std::exchange(m_UsedAllCardsOfSelectedColour, false);
            if (!neverLeft)
                handView.AddCardInstant(card, false);
            handView.SetCardEnabled(card, true);
        }
    }
}

} // namespace Corvanta
