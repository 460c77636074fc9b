/*
 * Keeps the local player's hand as one stack per colour and answers questions about it. Adding or
 * removing a card adjusts that stack's count and locator, and the gamepad links are then rebuilt
 * from the stacks whose count is above zero. Slides, claim highlights and selection marks change
 * only how the hand looks and leave the counts alone.
 */
#include "hud/cards/hand/HandView.h"

#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Fields.h"
#include "hud/cards/hand/CardNavigation.h"
#include "hud/cards/piles/TrainCardPilesView.h"
#include "hud/tickets/DestinationCardsDeckView.h"

namespace Corvanta {

CORVANTA_COMPONENT(HandView)

using enum TrainColourType;
using namespace CardNavigation;

// The pointers are borrowed, so the objects behind them must outlive the hand. Only the game
// manager may be null.
void HandView::Construct(Named<BindingManager, "TrainDeckUI"> trainDeckUI, TrainCardPilesView& piles,
                         DestinationCardsDeckView& ticketDeck, DestinationCardsHandView& ticketDrawer,
                         GameState& gameState, ICardServices& services, ICardHud& hud, ICardBoard& board,
                         GameManager* gameManager) {
    m_TrainDeckUI = &trainDeckUI.Value;
    m_TrainCardPilesView = &piles;
    m_DestinationCardsDeckView = &ticketDeck;
    m_DestinationCardsHandView = &ticketDrawer;
    m_GameState = &gameState;
    m_Services = &services;
    m_Hud = &hud;
    m_Board = &board;
    m_GameManager = gameManager;
}

void HandView::ReadFields(const Fields& fields) {
    CardHand::ReadFields(fields);
    fields.Read("slideOutDuration", m_SlideOutDuration);
    fields.Read("slideInDuration", m_SlideInDuration);
    fields.Read("slideOutAnimationCurve", m_SlideOutAnimationCurve);
    fields.Read("slideInAnimationCurve", m_SlideInAnimationCurve);
}

void HandView::Reset() {
    RebuildStacks("Hand");
    RefreshInputNavigation(true);
}

void HandView::AddCardInstant(TrainColourType colour, bool refreshNavigation) {
    EnsureLocator(colour);
    TrainCardView& stack = GetCardView(colour);
    stack.SetCardCount(stack.CardCount + 1);
    if (refreshNavigation)
        RefreshInputNavigation(true);
}

void HandView::ReplaceCardsInstant(const std::vector<TrainColourType>& colours) {
    Reset();
    for (const auto colour : colours)
        AddCardInstant(colour, false);
    // The adds above skip their own refresh, so ten cards rebuild the links once here and not ten
    // times.
    RefreshInputNavigation(true);
}

void HandView::RemoveCard(TrainColourType colour) {
    TrainCardView& stack = GetCardView(colour);
    // The locator goes with the last card. A stack at 2 drops to 1 and keeps its place, one at 1
    // drops to 0 and gives it up, and one already at 0 is held there by the clamp.
    if (stack.CardCount == 1)
        m_CardLocatorManager->RemoveLocator(colour);
    stack.SetCardCount(std::max(0, stack.CardCount - 1));
    RefreshInputNavigation(true);
}

void HandView::SetCardEnabled(TrainColourType colour, bool isEnabled) {
    TrainCardView& stack = GetCardView(colour);
    // An empty stack does not follow even when enabled, since its locator goes with its last card.
    stack.SetFollowLocator(isEnabled && stack.CardCount > 0);
}

void HandView::SetHandInteractable(bool isInteractable) {
    for (const auto& [colour, stack] : m_Cards) {
        // Highlighting is turned on for a locked hand too; only the next call depends on the
        // argument.
        stack->SetHighlightedState(true);
        SetCardInteractable(*stack, isInteractable);
    }
}

void HandView::SlideIn(Action onComplete, bool isInstant) {
    Slide(0, m_SlideInDuration, m_SlideInAnimationCurve, std::move(onComplete), isInstant);
}

void HandView::SlideOut(Action onComplete, bool isInstant) {
    Slide(m_SlideOutAmount, m_SlideOutDuration, m_SlideOutAnimationCurve, std::move(onComplete), isInstant);
}

void HandView::Slide(float height, float duration, const Curve& curve, Action onComplete, bool isInstant) {
    // Whoever waits for a slide that this one overtakes must still hear of its end.
    const Vector2 from = Object().LocalPosition();
    // Completing a slide can run a callback that starts another, hence the loop. The handle is
    // emptied before Complete, so a slide begun by the callback is kept and seen by the next
    // check.
    while (m_Slide.IsActive())
        std::exchange(m_Slide, {}).Complete();

    const bool isAtOnce = isInstant || Approximately(from.y, height);
    // Completing the old slide can move the hand to that slide's end, so the position read
    // beforehand is put back and the new slide starts from there. From -120 to a height of 0 it
    // glides up from -120; if it was already at about 0, the callback runs at once and no tween is
    // made.
    Object().SetLocalPosition(isAtOnce ? Vector2(0, height) : from);
    if (isAtOnce)
        Invoke(onComplete);
    else
        m_Slide = Tweens::MoveLocal(Object(), {0, height}, duration).SetEase(curve).OnComplete(onComplete);
}

void HandView::SetTrainCounts(TrainColourType colour, int count, TrainColourType extraColour,
                              int extraCount) {
    TrainCardView& stack = GetCardView(colour);
    stack.SetDragCount(count);
    stack.SetExtraTrainCounts(extraCount, extraColour);
    stack.SetCardsNeededCount(0);
}

void HandView::SetClaimHighlights(TrainColourType selectedColour, TrainColourType claimColour, int trainCost,
                                  int locoCost) {
    // Only a claim that takes both kinds of card is marked, and the mark goes on the kind not
    // selected. With costs of 3 and 2, a selected plain colour marks Rainbow with 2, and a
    // selected Rainbow marks the claim colour with 3.
    if (trainCost == 0 || locoCost == 0)
        HideClaimHighlights();
    else if (selectedColour != Rainbow)
        ShowClaimHighlight(Rainbow, locoCost);
    else if (claimColour != Uninitialised && claimColour != Grey)
        ShowClaimHighlight(claimColour, trainCost);
}

void HandView::ShowClaimHighlight(TrainColourType colour, int count) {
    GetCardView(colour).ShowClaimHighlight(true, count);
}

void HandView::HideClaimHighlights() {
    for (const auto& [colour, stack] : m_Cards)
        stack->ShowClaimHighlight(false, 0);
}

void HandView::SetSelectedCardCount(TrainColourType colour, int count) {
    GetCardView(colour).ShowClaimHighlight(count > 0, count);
}

void HandView::ResetCardSelectionIndicators() {
    // With show false no stack can match, so the colour passed here has no effect.
    ShowCardSelectionIndicator(Uninitialised, false);
}

void HandView::ShowCardSelectionIndicator(TrainColourType selectedColour, bool show) {
    for (const auto& [colour, stack] : m_Cards)
        stack->SetCardSelected(show && colour == selectedColour);
}

std::vector<TrainCardView*> HandView::GetVisibleHandCardViews() const {
    std::vector<TrainCardView*> visible;
    for (const auto& [colour, stack] : m_Cards)
        if (stack->CardCount > 0)
            visible.push_back(stack.Get());
    return visible;
}

TrainCardView* HandView::TryGetNearestHeldCard(TrainColourType colour) const {
    const auto distanceOf = [&](auto* stack) { return std::abs(int(stack->CardColour()) - int(colour)); };
    const auto visible = GetVisibleHandCardViews();
    // Distance is counted in enum values, and on a tie the earlier stack wins. The empty hand is
    // caught first because std::ranges::min needs at least one element.
    return visible.empty() ? nullptr : std::ranges::min(visible, {}, distanceOf);
}

TrainCardView* HandView::TryGetLeftMostHeldCard() const {
    // Finds the end of the hand as long as no held colour has an enum value below Uninitialised;
    // the right-hand search relies on Grey in the same way from above.
    return TryGetNearestHeldCard(Uninitialised);
}

TrainCardView* HandView::TryGetRightMostHeldCard() const {
    return TryGetNearestHeldCard(Grey);
}

Selectable* HandView::GetRightOfHand() const {
    return FirstOf({DrawButtonIfActive(*m_TrainDeckUI),
                    ButtonOf(m_TrainCardPilesView->TryGetBottomMostTrainPileCard()),
                    m_DestinationCardsDeckView->GetAvailableButton()});
}

void HandView::RefreshInputNavigation(bool alsoRefreshOthers) {
    if (m_Cards.empty())
        return;

    const auto visible = GetVisibleHandCardViews();
    Selectable* tickets = m_Hud->GetDestinationCardsButton();
    for (int i = 0; i < Count(visible); ++i) {
        Navigation& links = ButtonAt(visible, i)->Links;
        links.Mode = Navigation::ModeType::Explicit;
        // With three visible stacks, index 0 links left to the tickets button, index 1 to both
        // neighbours, and index 2 right to whatever GetRightOfHand finds.
        links.Left = FirstOf({ButtonAt(visible, i - 1), tickets});
        links.Right = FirstOf({ButtonAt(visible, i + 1), GetRightOfHand()});
    }
    if (!visible.empty())
        Link(tickets, &Navigation::Right, ButtonOf(visible.front()));
    Link(DrawButtonIfActive(*m_TrainDeckUI), &Navigation::Left,
         FirstOf({ButtonAt(visible, Count(visible) - 1), tickets}));

    // False tells the neighbours not to refresh others in turn, so the calls do not circle.
    if (alsoRefreshOthers) {
        m_Hud->RefreshInputNavigation(false);
        m_TrainCardPilesView->RefreshInputNavigation(false);
    }
}

} // namespace Corvanta
