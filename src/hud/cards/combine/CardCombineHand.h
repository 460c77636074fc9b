#pragma once

#include "hud/cards/hand/CardHand.h"
#include "hud/cards/neighbours/ICardServices.h"

namespace Corvanta {

class CardCombineView;

struct CombineHandCardCount {
    int OwnedCount = 0;    ///< Less those in the slots.
    int SelectedCount = 0; ///< Spent by the claim as themselves.

    int RemainingCount() const { return OwnedCount - SelectedCount; }
};

/// The hand from which a combine is filled. The cards that the claim spends anyway are lifted and grey.
class CardCombineHand : public CardHand {
public:
    void Construct(GameState& gameState, ICardServices& services, CardCombineView& cardCombineView);

    void Reset();
    void SetupHand(const std::vector<TrainColourType>& ownedCards,
                   const std::vector<TrainColourType>& selectedCards, TrainColourType combinedColour,
                   int combineCount);
    void SetHandInteractable(bool isInteractable);

    /// `change` cards have gone into slots.
    void UpdateCardCounts(TrainColourType colour, int change);
    void ReturnCard(TrainColourType colour) { UpdateCardCounts(colour, -1); }
    void HandleCardDrop(TrainColourType colour);

    int GetRemainingCardCount(TrainColourType colour) const;
    /// The stacks from which a card can still be taken, from the left.
    std::vector<TrainCardView*> GetRemainingHandCardViews() const;

protected:
    void OnStackClicked(TrainColourType colour) override;
    bool IsStackAvailable(TrainColourType colour) const override;

private:
    void ShowStack(TrainColourType colour);

    CardCombineView* m_CardCombineView = nullptr;
    std::map<TrainColourType, CombineHandCardCount> m_CardCounts;
    TrainColourType m_CombinedColour = TrainColourType::Uninitialised;
};

} // namespace Corvanta
