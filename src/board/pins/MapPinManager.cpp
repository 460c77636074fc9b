/*
 * Hands out shape and colour pairs to tickets, draws them on the tickets' cities and tracks which
 * tickets each seat has switched on. m_PinsUsed says which pairs are taken, m_TicketQueue holds
 * tickets that found none free, and m_AllLocalPlayersPins is the switch table saved per game,
 * which HighlightDataInit loads before it is first changed or written. The methods that switch or
 * restore pins finish by moving them clear of souvenir piles, whereas GetPinForTicket and
 * RemovePins leave that to the caller.
 */
#include "board/pins/MapPinManager.h"

#include "board/BoardView.h"
#include "board/pins/MapPinViewManager.h"
#include "core/Log.h"
#include "core/data/Lists.h"
#include "rules/state/GameState.h"
#include "rules/state/LocalPlayerManager.h"

namespace Corvanta {

void MapPinManager::Construct(MapPinViewManager& views, LocalPlayerManager& localPlayer, GameState& gameState,
                              MapPinDataManager& savedPins, BoardView& board) {
    m_MapPinViewManager = &views;
    m_LocalPlayerManager = &localPlayer;
    m_GameState = &gameState;
    m_MapPinDataManager = &savedPins;
    m_BoardView = &board;
}

MapPin MapPinManager::GetPinForTicket(const std::string& ticketId) {
    if (const MapPin* pin = m_PinsUsed.Find(ticketId))
        return *pin;
    const MapPin pin = FindFreePin();
    if (!pin.IsReal()) {
        // A ticket asked for repeatedly waits in the queue only once.
        if (!Contains(m_TicketQueue, ticketId))
            m_TicketQueue.push_back(ticketId);
        return pin;
    }

    // Where both ends are countries, a flag tells which one the ticket starts from.
    bool showFlag = m_GameState->TicketRow(ticketId).CardType == DestinationCardType::CountryToCountry;
    // Only the first node, CityId1, can get the flag: exchange clears it for the rest.
    for (const std::string& node : NodesOf(ticketId))
        m_MapPinViewManager->CreatePin(node, pin, std::exchange(showFlag, false));
    return m_PinsUsed.Add(ticketId, pin);
}

/// Shape and colour advance together, so that the first ten pins differ in both.
MapPin MapPinManager::FindFreePin() const {
    const auto used = m_PinsUsed.Values();
    // Pass 0 pairs shape 3 with colour 3; pass 1 pairs it with colour 4, and shape 9 with colour
    // 0. The ten passes thus reach each of the 100 pairs once. If all are in use, the result is a
    // pin whose IsReal() is false.
    for (int pass = 0; pass < MapPin::kColourCount; ++pass)
        for (int shape = 0; shape < MapPin::kShapeCount; ++shape)
            if (const MapPin pin{MapPinType(shape), MapPinColour((shape + pass) % MapPin::kColourCount)};
                !Contains(used, pin))
                return pin;
    return {};
}

std::vector<std::string> MapPinManager::NodesOf(const std::string& ticketId) const {
    const DestinationCardRawData& ticket = m_GameState->TicketRow(ticketId);
    // RemovePins relies on getting the same nodes here as GetPinForTicket did, or pins would be
    // left standing.
    std::vector<std::string> nodes{ticket.CityId1};
    Append(nodes, ticket.ConnectsToCountries() ? ticket.Countries() : std::vector{ticket.CityId2});
    return nodes;
}

std::optional<MapPin> MapPinManager::RemovePins(const std::string& ticketId) {
    if (!m_PinsUsed.contains(ticketId))
        return std::nullopt;
    const MapPin pin = m_PinsUsed.at(ticketId);
    for (const std::string& node : NodesOf(ticketId))
        m_MapPinViewManager->RemovePin(node, pin);
    m_PinsUsed.erase(ticketId);
    return pin;
}

void MapPinManager::RemoveAllPins() {
    // RemovePins erases from m_PinsUsed, so the loop goes over the keys and not over the map.
    for (const std::string& ticketId : m_PinsUsed.Keys())
        RemovePins(ticketId);
}

void MapPinManager::Reset() {
    m_MapPinViewManager->Reset();
    // With their views gone the pins are free again; kept, a ticket would keep a pin that stands nowhere.
    m_PinsUsed.clear();
    m_TicketQueue.clear();
}

bool MapPinManager::TryGetQueuedTicket(const TicketIds& completedIds, std::string& ticketId) {
    ticketId.clear();
    // With A, B and C queued and A completed, A is dropped, B is taken off and returned, and C
    // stays queued.
    for (; ticketId.empty() && !m_TicketQueue.empty(); m_TicketQueue.pop_front())
        if (!Contains(completedIds, m_TicketQueue.front()))
            ticketId = m_TicketQueue.front();
    return !ticketId.empty();
}

void MapPinManager::SetPinsActiveForTicket(const std::string& ticketId, bool isActive, bool save) {
    // Loading replaces the whole table, so it must happen before the switch is recorded.
    HighlightDataInit();
    TicketIds& highlights = m_AllLocalPlayersPins[m_LocalPlayerManager->PlayerId];
    if (isActive)
        AppendIfAbsent(highlights, ticketId);
    else
        RemoveFirst(highlights, ticketId);

    if (!m_PinsUsed.contains(ticketId))
        return;
    ShowPins(ticketId, isActive);
    if (save)
        SaveHighlightState();
    CheckForPinAdjustments();
}

void MapPinManager::ShowPins(const std::string& ticketId, bool isShown) {
    // No two tickets share a pin, so the pin alone identifies the ticket's marks.
    if (const MapPin* pin = m_PinsUsed.Find(ticketId))
        m_MapPinViewManager->SetPinsActive(*pin, isShown);
}

MapPinManager::TicketIds MapPinManager::GetPlayerHighlights(PlayerIdType seat) const {
    const TicketIds* highlights = m_AllLocalPlayersPins.Find(seat);
    return highlights ? *highlights : TicketIds();
}

void MapPinManager::SaveHighlightState() {
    // What was saved earlier must not be overwritten unread.
    HighlightDataInit();
    m_MapPinDataManager->SaveHighlightDataForGame(m_GameState->LobbyData->GameId, m_AllLocalPlayersPins);
}

void MapPinManager::HighlightDataInit() {
    // The flag is set before reading, so loading is tried only once, whether or not it succeeds.
    if (std::exchange(m_isInitialised, true))
        return;
    const std::string& gameId = m_GameState->LobbyData->GameId;
    try {
        const auto saved = m_MapPinDataManager->GetSavedHighlightsForGame(gameId);
        if (!saved)
            return Log::Warning("Failed to parse saved pins: No saved pins found for game " + gameId + ".");
        m_AllLocalPlayersPins = saved->PlayerPins;
    } catch (const std::exception& error) {
        // The table is then still as it was, and play goes on without the saved switches.
        Log::Warning(fmt::format("Failed to parse saved pins: {0}", error.what()));
    }
    for (const auto& [seat, tickets] : m_AllLocalPlayersPins)
        Log::Info(fmt::format("loading saved pins for player {0}: {1}", seat, Strings::Join(tickets, ",")));
}

void MapPinManager::RestorePlayerPins(PlayerIdType seat) {
    // Frees the pins of the seat shown before, so that this seat's tickets start again from the
    // first pair.
    RemoveAllPins();
    HighlightDataInit();
    const TicketIds highlights = m_AllLocalPlayersPins[seat];
    // A spectator holds no tickets.
    if (const PlayerGameState* player = m_GameState->GetPlayerGameState(seat))
        for (const std::string& ticketId : player->DestinationCardIds) {
            GetPinForTicket(ticketId);
            ShowPins(ticketId, Contains(highlights, ticketId));
        }
    CheckForPinAdjustments();
    SaveHighlightState();
}

void MapPinManager::SetPinsActiveForPlayer(PlayerIdType seat, bool isActive) {
    for (const std::string& ticketId : GetPlayerHighlights(seat))
        ShowPins(ticketId, isActive);
    CheckForPinAdjustments();
}

void MapPinManager::CheckForPinAdjustments() {
    if (!m_GameState->IsRuleEnabled(ExtraGameRuleType::Souvenirs))
        return;
    const auto pinned = m_MapPinViewManager->GetNodesWithPins();
    const auto& piles = m_BoardView->NodesWithVisibleSouvenirs();
    // Both loops also write 0 where a city holds only one of the two, so a pile or pin moves back
    // once its neighbour is gone.
    for (const std::string& node : piles)
        m_BoardView->SetSouvenirOffsetForNode(
            node, Contains(pinned, node) ? m_BoardView->SouvenirOffsetWithPin() : 0);
    for (const std::string& node : pinned)
        if (Contains(piles, node))
            m_MapPinViewManager->SetPinPosRot(node, m_BoardView->PinOffsetWithSouvenir(),
                                              m_BoardView->PinRotationWithSouvenir());
        else
            m_MapPinViewManager->SetPinPosRot(node, 0, 0);
}

} // namespace Corvanta
