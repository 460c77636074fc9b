#include "app/text/LocKeys.h"
#include "board/extras/SouvenirCollection.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "engine/motion/Tweens.h"
#include "engine/widgets/ScrollList.h"
#include "hud/cards/hand/CardPose.h"
#include "hud/cards/themes/Theme.h"
#include "hud/tickets/DestinationCardProvider.h"
#include "hud/tickets/DestinationCardsHandView.h"
#include "rules/content/map/MapData.h"
#include "rules/queries/DestinationTicketUtilities.h"
#include "rules/scoring/ScoreCalculator.h"

namespace Corvanta {

constexpr int kBacksInPile = 4;

static bool IsLong(const DestinationCardRawData* ticket) {
    return ticket->CardType == DestinationCardType::Long;
}

void DestinationCardsHandView::UpdateCards() {
    if (IsDrawerOpen())
        RebuildCardDrawer();
    UpdateCardHand();
}

void DestinationCardsHandView::ClearCards() {
    // Cards that are flying to the pile have left the panel by now.
    for (const auto* card : m_CardsPanel.GetComponentsInChildren<DestinationCardView>(true))
        Dismiss(card->Object());
    m_cardSelectionStates.clear();
    m_SelectionCardViews.clear();
    m_HeldCardViews.clear();
    ShowSelectionCards(false);
    ShowLongRouteTicketSelectionCards(false);
}

void DestinationCardsHandView::RebuildCardDrawer() {
    static const PlayerGameState nobody;
    const PlayerGameState* seated = m_GameState->GetPlayerGameState(m_PlayerId);
    const PlayerGameState& player = seated ? *seated : nobody;

    ClearCards();
    if (seated)
        AddHeldCards(player);

    const int incomplete = Count(player.GetIncompleteDestinationCardIds());
    const int complete = Count(player.CompletedDestinationCardIds);
    for (const auto& [group, count] :
         {std::pair<std::string, int>("IncompleteTickets", incomplete), {"CompleteTickets", complete}}) {
        Show(group + "Panel", count > 0);
        Show(group + "Group", count > 0);
        m_BindingManager->SetTextField(group + "Count", std::to_string(count));
    }
    Show("IncompleteCompleteDivider", incomplete > 0 && complete > 0);
    m_ShowSelectionDivider = incomplete + complete > 0;

    const bool showsSouvenirs = seated && m_GameState->IsInitialTicketsChosen.GetData(m_PlayerId) &&
                                m_GameState->IsRuleEnabled(ExtraGameRuleType::Souvenirs);
    Show("SouvenirsLabel", showsSouvenirs);
    Show("SouvenirCollection", showsSouvenirs);
    if (showsSouvenirs)
        UpdateSouvenirCollection(player.Souvenirs);
}

void DestinationCardsHandView::AddHeldCards(const PlayerGameState& player) {
    const auto incomplete = player.GetIncompleteDestinationCardIds();
    std::vector<std::string> reachedByStation;
    if (m_GameState->IsRuleEnabled(ExtraGameRuleType::Stations))
        reachedByStation =
            ScoreCalculator::CalculateDestinationScoresWithStations(*m_GameState, incomplete, m_PlayerId)
                .CompletedTickets;
    const auto pinned = m_Board->GetPlayerHighlights(m_PlayerId);

    const auto isComplete = [&](const std::string& id) { return !Contains(incomplete, id); };
    for (const std::string& id : SortedBy(player.DestinationCardIds, isComplete)) {
        const auto slot = isComplete(id) ? TicketSlotType::Complete : TicketSlotType::Incomplete;
        DestinationCardView& card = AddCard(m_GameState->TicketRow(id), slot, Contains(reachedByStation, id));
        card.SetCardToggleState(Contains(pinned, id));
        ShowPinAndHighlight(card, Contains(pinned, id));
        m_HeldCardViews.push_back(&card);
    }
}

DestinationCardView& DestinationCardsHandView::CreateCard(DestinationCardInstantiationData data) const {
    data.SetCountryTicketInstantiationData(*m_GameState, m_PlayerId, false, false, false);
    return m_CardProvider->InstantiateDestinationCard(m_GameState->Theme ? m_GameState->Theme->Id : "", data);
}

DestinationCardView& DestinationCardsHandView::AddCard(const DestinationCardRawData& ticket,
                                                       TicketSlotType slot, bool isCompleteWithStation) {
    constexpr std::array kGroupOfSlot{"SelectionTicketsGroup", "SelectionLongTicketsGroup",
                                      "IncompleteTicketsGroup", "CompleteTicketsGroup"};
    const bool hasMandalas = m_GameState->IsRuleEnabled(ExtraGameRuleType::MandalaBonus);

    DestinationCardInstantiationData data(ticket, *m_MapProvider);
    data.Parent = m_BindingManager->GetObject(kGroupOfSlot.at(size_t(slot)));
    data.Interactable =
        hasMandalas || slot != TicketSlotType::Incomplete || m_ViewMode == ViewModeType::ReadOnly;
    data.ShowCompletionTick = slot == TicketSlotType::Complete;
    data.ShowStationIcon = isCompleteWithStation;
    data.ShowMandalaComplete =
        hasMandalas && Contains(m_GameState->Player(m_PlayerId).DestinationsWithMandala, ticket.UniqueId);

    DestinationCardView& card = CreateCard(data);
    SetHighlightColour(card, m_Board->GetPinForTicket(ticket.UniqueId));
    card.OnCardToggled.Add(this, &DestinationCardsHandView::OnCardToggled);
    return card;
}

void DestinationCardsHandView::SetHighlightColour(DestinationCardView& card, const MapPin& pin) const {
    if (const auto* entry = FindIf(m_HighlightColours, [&](const HighlightColour& each) {
            return each.PinColour == pin.mapPinColour;
        }))
        card.SetHighlightColour(entry->Colour);
}

void DestinationCardsHandView::ShowPinAndHighlight(DestinationCardView& card, bool isOn) {
    const std::string& id = card.CardData().UniqueId;
    const PlayerGameState& player = m_GameState->Player(m_PlayerId);
    const bool isStillToDo = !FindOfferedCard(id) && !Contains(player.CompletedDestinationCardIds, id);
    card.ShowPin(isOn, m_Board->GetPinForTicket(id));
    card.SetHighlightActive(isOn || isStillToDo);
}

void DestinationCardsHandView::SetAllCardsInteractable(bool isInteractable) {
    for (auto* card : m_CardsPanel.GetComponentsInChildren<DestinationCardView>())
        card->SetCardInteractable(isInteractable);
}

void DestinationCardsHandView::UpdateSouvenirCollection(SouvenirType souvenirs) {
    auto* collection = m_BindingManager->GetObject("SouvenirCollection").GetComponent<SouvenirCollection>();
    collection->UpdateCollection(souvenirs, m_GameState->SouvenirPiles.Values());
    m_BindingManager->SetTextField("SouvenirsCount", std::to_string(CountKinds(souvenirs)));
}

void DestinationCardsHandView::ShowCardHandForCount(int count) {
    m_DestinationCardHand->ShowSceneObject("DestinationCardHandTop", count > 0);
    m_DestinationCardHand->ShowSceneObject("DestinationCardHand", count > 1);
}

void DestinationCardsHandView::ShowConnectedPile(bool isShown) {
    m_DestinationCardHand->ShowSceneObject("DestinationCardHandDone", isShown);
}

void DestinationCardsHandView::UpdateCardHand() {
    const PlayerGameState* player = m_GameState->GetPlayerGameState(m_PlayerId);
    ShowConnectedPile(false);
    if (!player)
        return ShowCardHandForCount(0);
    m_Hud->UpdateTicketsCount(*player);

    const auto toDo = Filter(player->DestinationCardIds, [&](const std::string& id) {
        return !DestinationTicketUtilities::IsDestinationTicketComplete(*m_GameState, m_PlayerId, id);
    });
    ShowCardHandForCount(Count(toDo));
    // With every ticket connected the pile would go, and with it all sign of the tickets and of the drawer
    // that lists them.
    ShowConnectedPile(toDo.empty() && !player->CompletedDestinationCardIds.empty());
    if (toDo.empty())
        return;

    DestinationCardInstantiationData data(m_GameState->TicketRow(toDo.front()), *m_MapProvider);
    data.Parent = m_DestinationCardHand->GetObject("DestinationCardHandTop");
    // A fresh card each time: one left behind the new top would pile up there for the rest of the game.
    std::ranges::for_each(data.Parent.Children(), Dismiss);
    DestinationCardView& top = CreateCard(data);
    top.GetCardToggle().Widget().SetEnabled(false);
    for (int back = 1; back <= kBacksInPile; ++back) {
        const auto id = fmt::format("DestinationCardHand{0}", back);
        m_DestinationCardHand->SetSprite(id, top.BackgroundSprite());
        m_DestinationCardHand->ShowSceneObject(id, back < Count(toDo));
    }
}

void DestinationCardsHandView::ShowSelectionCards(bool show) {
    Show("SelectionTicketText", show);
    Show("SelectionTicketsGroup", show);
    Show("SelectionDivider", show && m_ShowSelectionDivider);
}

void DestinationCardsHandView::ShowLongRouteTicketSelectionCards(bool show) {
    Show("SelectionLongRouteTicketText", show);
    Show("SelectionLongTicketsGroup", show);
}

void DestinationCardsHandView::ShowRequiredCount(int count) {
    m_BindingManager->SetTextLocField("SelectionTicketText", LocKeys::InGame::TEXT_PICK_TICKETS,
                                      {{"RequiredTicketNum", std::to_string(count)}});
}

void DestinationCardsHandView::AddSelectionCards(const TicketRows& offered, int minSelectionsRequired) {
    const int longLimit = m_GameState->MapRow().LongRouteTicketLimit;
    const bool setsLongApart = m_GameState->IsRuleEnabled(ExtraGameRuleType::UseLongRoutes) &&
                               std::ranges::count_if(offered, IsLong) > longLimit;
    m_BindingManager->SetTextLocField("SelectionLongRouteTicketText", LocKeys::InGame::TEXT_PICK_LONG_TICKETS,
                                      {{"MaxLongTicketNum", std::to_string(longLimit)}});
    ShowLongRouteTicketSelectionCards(setsLongApart);
    ShowSelectionCards(true);
    ShowRequiredCount(minSelectionsRequired);

    for (const auto& card : std::exchange(m_SelectionCardViews, {}))
        if (card)
            Dismiss(card->Object());
    m_cardSelectionStates.clear();
    for (const auto* ticket : offered)
        m_cardSelectionStates[ticket->UniqueId] = false;
    const auto slotOf = [&](const auto* ticket) {
        return setsLongApart && IsLong(ticket) ? TicketSlotType::LongRouteSelection
                                               : TicketSlotType::Selection;
    };
    // The long ones' section is the upper one.
    for (const auto* ticket : SortedBy(offered, slotOf, std::ranges::greater()))
        m_SelectionCardViews.push_back(&AddCard(*ticket, slotOf(ticket)));

    // The deck's flights aim at these cards in this very frame.
    m_CardsPanel.LayOutNow();
    m_BindingManager->GetObject("ScrollView").GetComponent<ScrollList>()->SetNormalisedPosition({0, 1});
    if (const auto* top = GetTopDestinationCardView(); top && !m_Hud->IsPauseMenuOpen())
        m_Services->SelectSceneObject(top->GetCardToggle().Object());
}

DestinationCardView* DestinationCardsHandView::FindOfferedCard(const std::string& ticketId) const {
    for (const auto& card : m_SelectionCardViews)
        if (card && card->CardData().UniqueId == ticketId)
            return card.Get();
    return nullptr;
}

DestinationCardView* DestinationCardsHandView::GetTopDestinationCardView() const {
    return m_SelectionCardViews.empty() ? nullptr : m_SelectionCardViews.front().Get();
}

std::vector<DestinationCardView*>
DestinationCardsHandView::GetDiscardedCardViews(const std::vector<std::string>& ticketIds) const {
    return Filter(Transform(ticketIds, [&](const auto& id) { return FindOfferedCard(id); }), std::identity());
}

void DestinationCardsHandView::SetSelectedCards(const TicketRows& tickets) {
    for (const auto* ticket : tickets)
        if (bool* isOn = m_cardSelectionStates.Find(ticket->UniqueId))
            *isOn = true;
}

std::vector<std::string> DestinationCardsHandView::GetSelectedDestinationIds() const {
    return Filter(m_cardSelectionStates.Keys(), [&](const auto& id) { return m_cardSelectionStates.at(id); });
}

void DestinationCardsHandView::SetMapPin(const std::string& ticketId, const MapPin& pin) {
    if (DestinationCardView* card = FindOfferedCard(ticketId)) {
        SetHighlightColour(*card, pin);
        card->ShowPin(pin.mapPinType != MapPinType::Uninitialised, pin);
    }
}

void DestinationCardsHandView::OnCardToggled(DestinationCardView& card, const DestinationCardRawData& ticket,
                                             bool isOn) {
    Log::Info(fmt::format("OnCardToggled ({0}, {1}/{2}, isOn:{3})", card.Object().Name(), ticket.CityId1,
                          ticket.CityId2, isOn));
    // Only offered tickets are counted as chosen: a held ticket toggled to show its pins during a choice
    // must not be sent back as one of the tickets kept.
    bool* isChosen = m_cardSelectionStates.Find(ticket.UniqueId);
    if (isChosen)
        *isChosen = isOn;
    if (isChosen && IsLong(&ticket))
        EnforceLongTicketLimit(card);
    OnSelectionCardClicked(ticket.UniqueId, isOn);
    ShowPinAndHighlight(card, isOn);
    m_Board->SetPinsActiveForTicket(ticket.UniqueId, isOn);
}

void DestinationCardsHandView::EnforceLongTicketLimit(const DestinationCardView& toggled) {
    const MapRawData& map = m_GameState->MapRow();
    if (!m_GameState->IsRuleEnabled(ExtraGameRuleType::UseLongRoutes) ||
        map.LongRouteTicketCount <= map.LongRouteTicketLimit)
        return;

    const auto longCards =
        Filter(m_SelectionCardViews, [](const auto& card) { return card && IsLong(&card->CardData()); });
    const auto isOn = [&](const auto& card) { return m_cardSelectionStates.at(card->CardData().UniqueId); };
    const auto countOn = [&] { return int(std::ranges::count_if(longCards, isOn)); };
    const auto* other =
        FindIf(longCards, [&](const auto& card) { return isOn(card) && card.Get() != &toggled; });
    if (other && countOn() > map.LongRouteTicketLimit) {
        m_cardSelectionStates.at((*other)->CardData().UniqueId) = false;
        (*other)->SetCardToggleState(false);
    }
    for (const auto& card : longCards)
        card->ShowDisabledOverlay(!isOn(card) && countOn() >= map.LongRouteTicketLimit);
    ShowRequiredCount(std::max(0, map.RequiredInitialTicketCount - countOn()));
}

Task<> DestinationCardsHandView::OnCardsChosen(std::vector<std::string> chosenIds) {
    DiscardTransform.SetWorldPosition(m_DestinationCardHand->Object().WorldPosition());
    const Sequence flights(this);
    std::vector<SceneObject> flying;
    for (const auto& card : std::vector(m_SelectionCardViews.rbegin(), m_SelectionCardViews.rend())) {
        if (!card || !Contains(chosenIds, card->CardData().UniqueId))
            continue;
        card->ShowPin(false, {});
        card->SetCardInteractable(false);
        card->Object().SetParent(DiscardTransform);
        const Tween travel =
            Tweens::MoveLocal(card->Object(), {}, m_CardDiscardMoveTime).SetEase(Ease::InOutSine);
        flights.Insert(float(flying.size()) * m_CardDiscardInterval,
                       CardPose().MoveTo(card->Object(), travel));
        flying.push_back(card->Object());
    }
    co_await flights.Done();
    std::ranges::for_each(flying, Dismiss);
    m_cardsChosenDirtyFlag = true;
}

} // namespace Corvanta
