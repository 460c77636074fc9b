#pragma once

#include "engine/motion/Animator.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/cards/neighbours/ICardServices.h"
#include "hud/tickets/DestinationCardView.h"

namespace Corvanta {

class DestinationCardsHandView;

/// One card's flight. The end is in the space of the card's parent.
struct CardMoveData {
    SceneObject ObjectToMove;
    Vector2 EndPos{};
    float EndRot = 0;
    Vector2 EndScale{1, 1};
    Action OnMoveComplete;
    Tween Flight; ///< If there is one, it takes the place of the straight way to the end.
};

/// The deck of tickets, and the face-down tickets that fly between it, the drawer and the players' panels.
class DestinationCardsDeckView : public Component {
public:
    using CardViews = std::vector<DestinationCardView*>;

    /// The button has switched itself off by then.
    Event<> OnDestinationDeckClicked;

    void Construct(DestinationCardsHandView& drawer, GameState& gameState, ICardServices& services,
                   ICardHud& hud);

    void ShowPanel(bool isOn);
    bool IsShowingPanel() const { return Panel().IsActive(); }
    /// The deck's button, where it shows on the screen.
    SceneObject Panel() const { return m_DestinationDeckViewUI->GetObject("Panel"); }
    void SetEnabled(bool isEnabled) { GetButton().Widget().SetInteractable(isEnabled); }
    BindButton& GetButton() const;
    /// The button, while the deck shows and has tickets left; else null.
    Selectable* GetAvailableButton() const;
    void SetAnimatorEnabled(bool isEnabled) { m_Animator->SetEnabled(isEnabled); }
    Vector2 StartPosition() const { return m_DeckStartPosition.LocalPosition(); }
    SceneObject DeckRect() const { return m_DeckRect; }
    /// A face-down ticket on the deck, in the layer where cards fly.
    SceneObject CreateFaceDownCardOnDeck() const { return CreateNewFaceDownCard(m_DeckRect, m_FlightLayer); }

    // The number shown. Drawing does not lower it.
    void InitCardDeck(int count) { ForceUpdateCardAmount(count); }
    void ForceUpdateCardAmount(int count);
    void IncreaseCardAmount() { ForceUpdateCardAmount(m_DeckCardCount + 1); }
    void ReduceCardAmount() { ForceUpdateCardAmount(m_DeckCardCount - 1); }
    void UpdateCardCountText(int count);

    // Flights. The cards given are the drawer's.
    Task<> LocalPlayerDrawFromDeck(const CardViews& cards);
    Task<> LocalPlayerMoveCardsDeck(CardViews cards, float endDelay);
    Task<> OpponentDrawFromDeck(int cardAmount, PlayerIdType player);
    Task<> OpponentMoveCardsToDeck(int cardAmount, PlayerIdType player);
    /// The tickets that nobody kept are gathered, and leave the game.
    Task<> DiscardCards(std::vector<std::pair<int, PlayerIdType>> opponents, CardViews localCards);

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    Task<> MoveCards(const std::vector<CardMoveData>& moves, bool destroyAfterMove, float time,
                     float endDelay, bool playSfx);
    SceneObject CreateNewFaceDownCard(SceneObject from, SceneObject parent) const;
    /// Slides the card out of the drawer, and gives a face-down one in its place.
    SceneObject TakeFromDrawer(DestinationCardView& card, SceneObject parent) const;
    std::vector<SceneObject> TakeFromPanel(int count, PlayerIdType player, SceneObject parent,
                                           std::string_view warning) const;
    Task<> MoveToDiscardPile(const std::vector<SceneObject>& cards);
    Task<> DiscardCardsFromDiscardPile();
    void CloseDrawer();
    void OnDeckButtonClicked();

    DestinationCardsHandView* m_DestinationCardsHandView = nullptr;
    ICardHud* m_Hud = nullptr;
    ICardServices* m_Services = nullptr;
    GameState* m_GameState = nullptr;

    Weak<BindingManager> m_DestinationDeckViewUI;
    Weak<Animator> m_Animator;
    Template m_DestinationCardObject;
    SceneObject m_DeckRect, m_FlightLayer, m_DeckStartPosition;
    SceneObject m_CardDiscardPilePosition, m_CardDiscardPosition;
    float m_CardMoveTime = 0.5f, m_DelayBetweenCards = 0.2f, m_CardDiscardTime = 0.3f;
    float m_DiscardedCardRotation = 20;

    std::vector<SceneObject> m_CardsToDiscard;
    int m_DeckCardCount = 0;
};

} // namespace Corvanta
