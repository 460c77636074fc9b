#pragma once

#include "board/pins/MapPin.h"
#include "core/async/Task.h"
#include "rules/Vocabulary.h"

namespace Corvanta {

class TrainCardView;

/// What cards and tickets ask of the board.
class ICardBoard {
public:
    virtual ~ICardBoard() = default;

    /// Fans a claim's cards out from their stack, and takes them away.
    virtual Task<> DiscardCardsLocalPlayer(const std::vector<TrainColourType>& cards,
                                           TrainCardView& stack) = 0;

    /// Gives the ticket a pin if it has none.
    virtual MapPin GetPinForTicket(const std::string& ticketId) = 0;
    /// The tickets whose pins the player has put up.
    virtual std::vector<std::string> GetPlayerHighlights(PlayerIdType player) = 0;
    /// By the player's own choice, which is remembered.
    virtual void SetPinsActiveForTicket(const std::string& ticketId, bool isActive) = 0;
};

} // namespace Corvanta
