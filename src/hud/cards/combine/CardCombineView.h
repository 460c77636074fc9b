#pragma once

#include "hud/cards/combine/CardCombineSlot.h"
#include "hud/cards/neighbours/ICardHud.h"
#include "hud/cards/neighbours/ICardServices.h"

namespace Corvanta {

class CardCombineHand;
class HandView;
class InGameFTUE;

/// The panel in which one combine is put together: a row of slots above a hand of its own.
class CardCombineView : public Component {
public:
    using Cards = std::vector<TrainColourType>;

    Action OnOpen, OnClose;

    void Construct(HandView& hand, CardCombineHand& combineHand, GameState& gameState,
                   ICardServices& services, ICardHud& hud, InGameFTUE* ftue);

    /// `cardsSelected` are those that the claim spends as themselves.
    void Setup(int combineCost, Cards cardsOwned, Cards cardsSelected, TrainColourType colourNeeded,
               std::function<void(Cards)> onConfirm, int combineCount);
    void SetConsoleCallbacks(Action onCancel, Action onConfirm);

    void ShowCardCombineView();
    void HideCardCombineView();
    void OnConfirmPressed();
    /// With a gamepad this first takes the cards back, one for each press.
    void OnCancelPressed();

    /// Tells how many found an empty slot.
    int AddCards(TrainColourType cardColour, int count);
    bool HasEnoughCards() const;
    void SetConfirmButtonInteractable(bool interactable);
    void RefreshCombineCardViewNavigation();

protected:
    void ReadFields(const Fields& fields) override;
    void Start() override;

private:
    /// Those of this combine. A dearer one may have left more.
    std::vector<CardCombineSlot*> Slots() const;
    std::vector<CardCombineSlot*> FilledSlots() const;
    void PrepareSlots();
    void AddSlot();
    void OnCardRemoved(TrainColourType colour);
    void OnCardDropped(TrainColourType colour, Vector2 screenPoint);
    void EmptySlots();
    void ShowToast(const std::string& term, const TermParameters& parameters);
    void ShowConsolePrompts();

    HandView* m_HandView = nullptr;
    CardCombineHand* m_CardCombineHand = nullptr;
    GameState* m_GameState = nullptr;
    ICardServices* m_Services = nullptr;
    InGameFTUE* m_InGameFtue = nullptr;
    ICardHud* m_Hud = nullptr;

    Weak<BindingManager> m_BindingManager;
    Template m_CardCombineSlotTemplate;
    SceneObject m_CardCombineSlotsParent;
    std::vector<Weak<CardCombineSlot>> m_CardSlots;

    std::function<void(Cards)> OnConfirm;
    Action ConsoleOnCancel, ConsoleOnConfirm;
    int m_Cost = 3, m_CombineCount = 0;
    TrainColourType m_ColourNeeded = TrainColourType::Rainbow;
    Cards m_CardsOwned, m_CardsSelected;
    bool m_IsConfirmButtonInteractable = false;
};

} // namespace Corvanta
