#pragma once

#include <string>

namespace Corvanta {

class DestinationCardsHandView;
class HudView;
class MapPinManager;
class SFXController;

/// What a choice of tickets does as a ticket is selected or deselected in the drawer: it pins a selected
/// ticket on the board, takes a deselected one's pins away, and lets the choice be confirmed once enough
/// tickets are selected.
struct TicketSelection {
    MapPinManager& Pins;
    DestinationCardsHandView& Drawer;
    HudView& Hud;
    SFXController& Sfx;

    void OnTicketToggled(const std::string& ticketId, bool isSelected, int requiredCount) const;
};

} // namespace Corvanta
