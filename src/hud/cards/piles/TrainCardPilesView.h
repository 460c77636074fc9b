#pragma once

#include "core/Container.h"
#include "hud/cards/TrainCardView.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class DestinationCardsDeckView;
class HandView;

/// The five face-up cards, and every flight that changes them. Piles are numbered from 1, at the top.
class TrainCardPilesView : public Component {
public:
    Event<int> OnCardButtonClicked, OnDisabledCardButtonClicked;
    /// The local player's card has just left its pile.
    Event<int> OnCardDestroyed;

    void Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI, DestinationCardsDeckView& ticketDeck,
                   HandView& hand, GameState& gameState, ICardServices& services, ICardHud& hud);

    void ShowPanel(bool isOn) { m_BindingManager->ShowSceneObject("Panel", isOn); }
    void ClearCards();
    void PlayCardsSlideInAnimation();
    /// Null for an empty pile.
    TrainCardView* GetTrainCardViewForPile(int pileNumber) const { return m_Cards.at(pileNumber - 1).Get(); }
    Vector2 GetTooltipPosition(int pileNumber) const;

    // Dealing.
    void AddCardToPileInstant(int pileNumber, TrainColourType cardColour, bool refreshInputNavigation);
    Task<> AddCardToPile(int pileNumber, TrainColourType cardColour, bool refreshInputNavigation,
                         bool recoverSelectedUI);

    // Taking. All but the last need a card in the pile.
    Task<> TakeCardFromPile(int pileNumber, TrainColourType cardColour);
    Task<> ShowTakeCardFromPile(int pileNumber, PlayerIdType player);
    void ShowTakeCardFromPileInstant(int pileNumber, PlayerIdType player);
    Task<> ShowPileCardSlideOut(int pileNumber);
    Task<> DiscardCards(std::vector<int> discardPiles);
    /// How much sooner a slide is over than a flight to a panel.
    float SlideOutTimeDelta() const { return std::max(0.0f, m_FromDeckMoveTime - m_SlideOutTime); }

    // What may be taken.
    void SetCardsInteractable(bool isInteractable, bool isLocalPlayerTurn);
    void DisableHighlight(TrainColourType dimColour);
    void ResetAllHighlights();

    // For the gamepad. The searches pass over lowered cards, and give null if none is left.
    void RefreshInputNavigation(bool alsoRefreshAllOtherInputNavigation);
    void RecoverSelectedUI();
    TrainCardView* TryGetNearestTrainPileCard(int pileNumber, bool excludeRainbows) const;
    TrainCardView* TryGetTopMostTrainPileCard() const;
    TrainCardView* TryGetBottomMostTrainPileCard() const;
    /// The number of the pile whose card has this button.
    std::optional<int> TryGetSelectedCardIndex(SceneObject button) const;

protected:
    void ReadFields(const Fields& fields) override;

private:
    TrainCardLocator& LocatorOf(int pileNumber) const { return *m_TrainCardLocators.at(pileNumber - 1); }
    CardPose PoseOf(int pileNumber) const;
    std::vector<TrainCardView*> Cards() const;
    TrainCardView& CreateCard(int pileNumber, TrainColourType colour, const CardPose& pose);
    /// Empties the pile. Its card stays where it is, frozen.
    SceneObject ReleaseCard(int pileNumber);
    void OnCardPointerEnter(TrainCardView& card);

    std::vector<TrainCardView*> GetNavigableCards() const;

    GameState* m_GameState = nullptr;
    BindingManager* m_TrainDeckUI = nullptr;
    DestinationCardsDeckView* m_DestinationCardsDeckView = nullptr;
    ICardHud* m_Hud = nullptr;
    HandView* m_HandView = nullptr;
    ICardServices* m_Services = nullptr;

    Weak<BindingManager> m_BindingManager;
    SceneObject m_CardsParent, m_DiscardDeck, m_DiscardPosition;
    Template m_TrainCardViewTemplate;
    std::vector<Weak<TrainCardLocator>> m_TrainCardLocators;
    float m_FromDeckMoveTime = 1, m_FromDeckToPileTime = 0.5f, m_JumpPower = 20;
    float m_MoveToDiscardPileTime = 0.5f, m_MoveToDiscardPileInterval = 0.05f, m_DiscardTime = 0.2f;
    float m_SlideOutAmount = 300, m_SlideOutTime = 0.5f;
    Vector2 m_TooltipButtonOffset{};

    std::vector<Weak<TrainCardView>> m_Cards;
    bool m_IsInteractable = false;
    int m_LastDrawnCardPileNumber = -1;
};

} // namespace Corvanta
