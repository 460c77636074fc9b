#pragma once

#include "core/Container.h"
#include "hud/cards/hand/CardHand.h"
#include "hud/cards/neighbours/ICardBoard.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class DestinationCardsDeckView;
class DestinationCardsHandView;
class GameManager;
class TrainCardPilesView;

/// The local player's train cards at the bottom of the screen, and the flights of the cards that are drawn.
class HandView : public CardHand {
public:
    Event<TrainColourType> OnCardButtonClicked;

    void Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI, TrainCardPilesView& piles,
                   DestinationCardsDeckView& ticketDeck, DestinationCardsHandView& ticketDrawer,
                   GameState& gameState, ICardServices& services, ICardHud& hud, ICardBoard& board,
                   GameManager* gameManager);

    // The cards.
    void Reset();
    void AddCardInstant(TrainColourType colour, bool refreshNavigation);
    void ReplaceCardsInstant(const std::vector<TrainColourType>& colours);
    void RemoveCard(TrainColourType colour);
    void SetCardEnabled(TrainColourType colour, bool isEnabled);

    // The whole hand.
    void SetHandInteractable(bool isInteractable);
    void PlayInitialPopUpAnimation() { m_HandUI->PlayTween("HandWrapperTween"); }
    void SlideIn(Action onComplete, bool isInstant);
    void SlideOut(Action onComplete, bool isInstant);

    // Flights. A card is counted when it lands.
    Task<> AddCardFromDeck(TrainColourType colour, int locosDrawnThisTurn, int cardsDrawnThisTurn);
    /// `onThemeSet` runs once the flying card is there to take the place of the pile's.
    Task<> AddCardFromPile(int pileNumber, TrainColourType colour, Action onThemeSet, CardPose start);
    /// An opponent's draw, face down. The panel keeps the card.
    Task<> ShowAddCardFromDeck(TrainColourType colour, PlayerIdType player);
    void ShowAddCardFromDeckInstant(TrainColourType colour, PlayerIdType player);
    Task<> MoveCardSequenceGeneric(TrainCardView& card, TrainColourType colour, bool playSound, CardPose end);
    float GenericCardMoveDuration() const { return m_GenericCardMoveTime + m_GenericCardMoveFinalDelay; }
    Task<> ShowCardsBeingDiscarded(TrainColourType selectedColour, std::vector<TrainColourType> playedColours,
                                   Action onComplete = {});

    // What a claim would take.
    void SetTrainCounts(TrainColourType colour, int count, TrainColourType extraColour, int extraCount);
    void SetClaimHighlights(TrainColourType selectedColour, TrainColourType claimColour, int trainCost,
                            int locoCost);
    void ShowClaimHighlight(TrainColourType colour, int count);
    void HideClaimHighlights();
    void SetSelectedCardCount(TrainColourType colour, int count);

    // Selection.
    void ResetCardSelectionIndicators();
    void ShowCardSelectionIndicator(TrainColourType colour, bool show);
    void SetSelectedCard(TrainColourType colour) { m_SelectedCard = colour; }
    TrainCardView& GetSelectedCard() const { return GetCardView(m_SelectedCard); }
    bool HasSelectedCard() const { return m_SelectedCard != TrainColourType::Uninitialised; }
    /// As pressing the selected card again does, while the hand takes presses. The back key does this before
    /// it opens any menu.
    bool PutDownSelectedCard() {
        if (!HasSelectedCard() || !OnCardButtonClicked.HasHandlers())
            return false;
        OnCardButtonClicked(m_SelectedCard);
        return true;
    }

    // The stacks that hold cards, from the left. The searches give null for an empty hand.
    std::vector<TrainCardView*> GetVisibleHandCardViews() const;
    TrainCardView* TryGetNearestHeldCard(TrainColourType colour) const;
    TrainCardView* TryGetLeftMostHeldCard() const;
    TrainCardView* TryGetRightMostHeldCard() const;
    void RefreshInputNavigation(bool alsoRefreshOthers);

protected:
    void ReadFields(const Fields& fields) override;
    void OnStackClicked(TrainColourType colour) override { OnCardButtonClicked(colour); }

private:
    void Slide(float height, float duration, const Curve& curve, Action onComplete, bool isInstant);
    Selectable* GetRightOfHand() const;

    TrainCardView& GetHandCardForAdd(TrainColourType colour);
    TrainCardView& CreateFlyingCard(TrainColourType colour, const CardPose& start);
    Task<> LandInHand(Sequence flight, const TrainCardView& card);
    CardPose DeckPose() const;
    Task<> FinishGenericMove(Sequence move);

    BindingManager* m_TrainDeckUI = nullptr;
    TrainCardPilesView* m_TrainCardPilesView = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    ICardHud* m_Hud = nullptr;
    GameManager* m_GameManager = nullptr;
    ICardBoard* m_Board = nullptr;

    float m_CardFromDeckMoveTime = 0.5f, m_FaceUpCardMoveTime = 0.5f, m_CardRevealScaleMultiply = 1.5f;
    float m_GenericCardMoveTime = 0.5f, m_GenericCardMoveFinalDelay = 0.1f;
    float m_SlideOutAmount = -300, m_SlideOutDuration = 1, m_SlideInDuration = 1;
    Curve m_SlideOutAnimationCurve, m_SlideInAnimationCurve;

    Tween m_Slide;
    TrainColourType m_SelectedCard = TrainColourType::Uninitialised;
};

} // namespace Corvanta
