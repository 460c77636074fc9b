#pragma once

#include "hud/cards/neighbours/ICardBoard.h"

namespace Corvanta {

/// A board with no pins, on which nothing is placed.
// TODO: Bind an `ICardBoard` over the train placing and the pins.
class AbsentCardBoard : public ICardBoard {
public:
    Task<> DiscardCardsLocalPlayer(const std::vector<TrainColourType>&, TrainCardView&) override {
        return CompletedTask();
    }
    MapPin GetPinForTicket(const std::string&) override { return {}; }
    std::vector<std::string> GetPlayerHighlights(PlayerIdType) override { return {}; }
    void SetPinsActiveForTicket(const std::string&, bool) override {}
};

} // namespace Corvanta
