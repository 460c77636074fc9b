#pragma once

#include "core/Tracked.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class CardCombineView;
class HandView;
class IClaimPanel;
class TrainCardView;
struct RouteRawData;
struct SubstitutionRouteResult;

/// A claim in the making, on a route where several cards of any colour may stand for a missing one.
/// It works on a copy of the hand, and can undo all that it did to the hand's view.
class CardCombineInfo : public Tracked {
public:
    using Cards = std::vector<TrainColourType>;

    /// All that the claim will spend, combined or not.
    Cards SelectedCardsForCombine;

    CardCombineInfo(TrainColourType selectedCard, const Route& route, const RouteRawData& routeData,
                    Cards cardsOwned);

    bool IsReadyToClaim() const { return m_CombinesNeeded < 1; }
    bool CanCombineCards() const { return m_CombinesLeft > 0; }

    /// Shows the claim in these views, now and after each combine.
    void Setup(TrainCardView& trainCardView, CardCombineView& cardCombineView, IClaimPanel& claimPanel,
               HandView& handView);
    void RevertHandChanges(HandView& handView);

private:
    void ApplyPayment(const SubstitutionRouteResult& payment, int maxCombines);
    /// The cards of that colour spent as themselves, and one for each combine into it.
    int CountShownFor(TrainColourType colour) const;
    void ShowOnClaimCard(TrainCardView& card) const;
    void ShowOnClaimPanel(IClaimPanel& panel) const;
    void OnCardSelectComplete(const Cards& combine, HandView& handView);

    int m_CombineCost = 0, m_CombinesNeeded = 0, m_CombinesLeft = 0;
    TrainColourType m_SelectedColour;
    TrainColourType m_SecondaryColour = TrainColourType::Uninitialised;
    TrainColourType m_ColourNeeded = TrainColourType::Rainbow; ///< What a combine stands for.
    Cards m_CardsOwned;                                        ///< Less those in combines.
    Cards m_SelectedCards;                                     ///< Spent as themselves.
    std::vector<Cards> m_ExchangesMade;
    bool m_UsedAllCardsOfSelectedColour = false;
};

} // namespace Corvanta
