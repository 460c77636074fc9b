#include "hud/cards/combine/CardCombineView.h"

#include "app/switches/ScriptingDefineChecker.h"
#include "app/text/LocKeys.h"
#include "core/data/Lists.h"
#include "engine/scene/Fields.h"
#include "hud/cards/CardSymbol.h"
#include "hud/cards/combine/CardCombineHand.h"
#include "hud/cards/hand/CardNavigation.h"
#include "hud/cards/hand/HandView.h"
#include "tutorials/InGameFTUE.h"

namespace Corvanta {

CORVANTA_COMPONENT(CardCombineView)

using namespace CardNavigation;

constexpr float kUntilClosed = 100000;

void CardCombineView::Construct(HandView& hand, CardCombineHand& combineHand, GameState& gameState,
                                ICardServices& services, ICardHud& hud, InGameFTUE* ftue) {
    m_HandView = &hand;
    m_CardCombineHand = &combineHand;
    m_GameState = &gameState;
    m_Services = &services;
    m_Hud = &hud;
    m_InGameFtue = ftue;
}

void CardCombineView::ReadFields(const Fields& fields) {
    fields.Require("slotTemplate", m_CardCombineSlotTemplate);
    fields.Require("slotsParent", m_CardCombineSlotsParent);
    m_BindingManager = Object().GetComponent<BindingManager>();
}

void CardCombineView::Start() {
    m_BindingManager->SetButtonCallback("ConfirmButton", [this] { OnConfirmPressed(); });
    m_BindingManager->SetButtonCallback("CancelButton", [this] { OnCancelPressed(); });
    m_CardCombineHand->OnCardDragEnd.Add(this, &CardCombineView::OnCardDropped);
}

void CardCombineView::Setup(int combineCost, Cards cardsOwned, Cards cardsSelected,
                            TrainColourType colourNeeded, std::function<void(Cards)> onConfirm,
                            int combineCount) {
    m_Cost = combineCost;
    m_CardsOwned = std::move(cardsOwned);
    m_CardsSelected = std::move(cardsSelected);
    m_ColourNeeded = colourNeeded;
    OnConfirm = std::move(onConfirm);
    m_CombineCount = combineCount;
    m_BindingManager->ShowSceneObject("ConsoleIcons", false);
}

void CardCombineView::SetConsoleCallbacks(Action onCancel, Action onConfirm) {
    ConsoleOnCancel = std::move(onCancel);
    ConsoleOnConfirm = std::move(onConfirm);
}

std::vector<CardCombineSlot*> CardCombineView::Slots() const {
    const auto inUse = std::span(m_CardSlots).first(std::min(m_Cost, Count(m_CardSlots)));
    return Transform(inUse, &Weak<CardCombineSlot>::Get);
}

std::vector<CardCombineSlot*> CardCombineView::FilledSlots() const {
    return Filter(Slots(), [](const auto* slot) { return slot->HasCard; });
}

bool CardCombineView::HasEnoughCards() const {
    return Count(FilledSlots()) >= m_Cost;
}

void CardCombineView::ShowCardCombineView() {
    if (m_InGameFtue)
        m_InGameFtue->TryShowYarrowinCardCombineHint();
    m_BindingManager->ShowSceneObject("Panel", true);
    m_CardCombineHand->ShowHand(true);
    m_HandView->ShowHand(false);
    Invoke(OnOpen);
    m_Hud->HideTooltip();

    PrepareSlots();
    m_CardCombineHand->SetupHand(m_CardsOwned, m_CardsSelected, m_ColourNeeded, m_CombineCount);
    // As if it had been on, so that the toast says what to do.
    m_IsConfirmButtonInteractable = true;
    SetConfirmButtonInteractable(false);
}

void CardCombineView::HideCardCombineView() {
    // However the panel is taken away, the player gets the hand back and is rid of the toast.
    if (m_BindingManager->GetObject("Panel").IsActive()) {
        m_BindingManager->ShowSceneObject("Panel", false);
        m_CardCombineHand->ShowHand(false);
        m_HandView->ShowHand(true);
        EmptySlots();
        m_Hud->CloseToast();
    }
    Invoke(OnClose);
}

void CardCombineView::PrepareSlots() {
    while (Count(m_CardSlots) < m_Cost)
        AddSlot();
    for (int i = 0; i < Count(m_CardSlots); ++i)
        m_CardSlots[i]->Object().SetActive(i < m_Cost);
    EmptySlots();
}

void CardCombineView::EmptySlots() {
    // Quietly: the hand is dealt afresh at the next opening.
    for (const auto& slot : m_CardSlots) {
        slot->HasCard = false;
        slot->RemoveCard();
    }
}

void CardCombineView::AddSlot() {
    auto* slot =
        m_CardCombineSlotTemplate.Instantiate(m_CardCombineSlotsParent).GetComponent<CardCombineSlot>();
    m_CardSlots.push_back(slot);
    slot->GetCardView().SetName(fmt::format("Slot{0}", m_CardSlots.size()));
    slot->Setup([this] { SetConfirmButtonInteractable(HasEnoughCards()); },
                [this, slot] { OnCardRemoved(slot->CardColour()); }, *m_GameState);
}

int CardCombineView::AddCards(TrainColourType cardColour, int count) {
    int added = 0;
    for (CardCombineSlot* slot : Slots()) {
        if (added < count && !slot->HasCard) {
            slot->AddCard(cardColour);
            ++added;
        }
    }
    return added;
}

void CardCombineView::OnCardRemoved(TrainColourType colour) {
    m_CardCombineHand->ReturnCard(colour);
    SetConfirmButtonInteractable(HasEnoughCards());
}

void CardCombineView::OnCardDropped(TrainColourType colour, Vector2 screenPoint) {
    const auto slots = Slots();
    if (auto* found = FindIf(slots, [&](const auto* slot) { return slot->IsCursorOverSlot(screenPoint); })) {
        (*found)->RemoveCard();
        (*found)->AddCard(colour);
        m_CardCombineHand->UpdateCardCounts(colour, 1);
    }
    m_CardCombineHand->HandleCardDrop(colour);
}

void CardCombineView::SetConfirmButtonInteractable(bool interactable) {
    m_BindingManager->SetButtonInteractable("ConfirmButton", interactable);
    if (std::exchange(m_IsConfirmButtonInteractable, interactable) == interactable)
        return;
    if (interactable)
        ShowToast(LocKeys::InGame::TEXT_TOAST_YARROWIN_CARD_COMBINE_FINISHED_CARD_SELECT, {});
    else
        ShowToast(LocKeys::InGame::TEXT_TOAST_YARROWIN_CARD_COMBINE_CARD_SELECT,
                  {{"Symbol", CardSymbolText(m_ColourNeeded)}, {"Number", std::to_string(m_Cost)}});
}

void CardCombineView::ShowToast(const std::string& term, const TermParameters& parameters) {
    m_Hud->CloseToast();
    m_Hud->ShowToast(term, parameters, kUntilClosed);
}

void CardCombineView::OnConfirmPressed() {
    if (!HasEnoughCards())
        return;
    const Cards combine = Transform(Slots(), &CardCombineSlot::CardColour);
    HideCardCombineView();
    ShowToast(LocKeys::InGame::TEXT_TOAST_YARROWIN_CARD_COMBINE_NEW_CARD_ADDED,
              {{"Symbol", CardSymbolText(m_ColourNeeded)}});
    Invoke(OnConfirm, combine);
    if (ScriptingDefineChecker::IsVlwUseController())
        Invoke(ConsoleOnConfirm);
}

void CardCombineView::OnCancelPressed() {
    const bool usesController = ScriptingDefineChecker::IsVlwUseController();
    if (const auto filled = FilledSlots(); usesController && !filled.empty()) {
        filled.back()->RemoveCard();
        return;
    }
    HideCardCombineView();
    if (usesController)
        Invoke(ConsoleOnCancel);
}

void CardCombineView::ShowConsolePrompts() {
    BindingManager& ui = *m_BindingManager;
    ui.ShowSceneObject("ConfirmButton", false);
    ui.ShowSceneObject("CancelButton", false);
    ui.ShowSceneObject("ConsoleIcons", true);
    ui.SetTextLocKey("AddCardText", HasEnoughCards() ? "Console/Text/Confirm" : "Console/Text/AddCard");
    ui.SetTextLocKey("RemoveCardText",
                     FilledSlots().empty() ? "Console/Text/Close" : "Console/Text/RemoveCard");
}

static void LinkRow(const std::vector<TrainCardView*>& row, Selectable* above, Selectable* below) {
    for (int i = 0; i < Count(row); ++i)
        ButtonAt(row, i)->Links = {.Mode = Navigation::ModeType::Explicit,
                                   .Up = above,
                                   .Down = below,
                                   .Left = ButtonAt(row, i - 1),
                                   .Right = ButtonAt(row, i + 1)};
}

void CardCombineView::RefreshCombineCardViewNavigation() {
    if (!ScriptingDefineChecker::IsVlwUseController())
        return;
    ShowConsolePrompts();
    const auto inHand = m_CardCombineHand->GetRemainingHandCardViews();
    const auto inSlots = Transform(FilledSlots(), [](const auto* slot) { return &slot->GetCardView(); });
    LinkRow(inSlots, nullptr, ButtonAt(inHand, 0));
    LinkRow(inHand, ButtonAt(inSlots, 0), nullptr);
    m_Services->SelectSceneObject(inHand.empty() ? SceneObject() : ButtonAt(inHand, 0)->Object());
}

} // namespace Corvanta
