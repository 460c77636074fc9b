#pragma once

#include "board/pins/MapPin.h"
#include "board/pins/MapPinDataManager.h"

#include <deque>

namespace Corvanta {

class BoardView;
class GameState;
class LocalPlayerManager;
class MapPinViewManager;

/// Gives each of the local player's tickets a pin of its own, and remembers which are switched on.
class MapPinManager {
public:
    using TicketIds = std::vector<std::string>;

    void Construct(MapPinViewManager& views, LocalPlayerManager& localPlayer, GameState& gameState,
                   MapPinDataManager& savedPins, BoardView& board);

    /// If all pins are taken, the ticket gets none and joins a queue.
    MapPin GetPinForTicket(const std::string& ticketId);
    /// Gives the pin that the ticket had.
    std::optional<MapPin> RemovePins(const std::string& ticketId);
    void RemoveAllPins();
    void Reset();
    /// Takes the next ticket off the queue that is not among the completed ones.
    bool TryGetQueuedTicket(const TicketIds& completedIds, std::string& ticketId);

    // Which tickets are switched on.
    void SetPinsActiveForTicket(const std::string& ticketId, bool isActive, bool save);
    TicketIds GetPlayerHighlights(PlayerIdType seat) const;
    void SaveHighlightState();
    /// Pins all the seat's tickets anew, switched as it left them.
    void RestorePlayerPins(PlayerIdType seat);
    /// Hides and shows those that are on, without switching them.
    void SetPinsActiveForPlayer(PlayerIdType seat, bool isActive);

    /// Moves pins and souvenir piles apart where they share a city.
    void CheckForPinAdjustments();

private:
    MapPin FindFreePin() const;
    std::vector<std::string> NodesOf(const std::string& ticketId) const;
    void ShowPins(const std::string& ticketId, bool isShown);
    void HighlightDataInit();

    MapPinViewManager* m_MapPinViewManager = nullptr;
    LocalPlayerManager* m_LocalPlayerManager = nullptr;
    GameState* m_GameState = nullptr;
    MapPinDataManager* m_MapPinDataManager = nullptr;
    BoardView* m_BoardView = nullptr;

    OrderedMap<std::string, MapPin> m_PinsUsed; ///< By ticket.
    std::deque<std::string> m_TicketQueue;
    AllLocalPlayerPinsSaveData::Table m_AllLocalPlayersPins;
    bool m_isInitialised = false;
};

} // namespace Corvanta
