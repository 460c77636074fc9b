#include "session/viewstates/tickets/TicketSelection.h"

#include "app/audio/SFXController.h"
#include "board/pins/MapPinManager.h"
#include "hud/HudView.h"
#include "hud/tickets/DestinationCardsHandView.h"

namespace Corvanta {

void TicketSelection::OnTicketToggled(const std::string& ticketId, bool isSelected, int requiredCount) const {
    Sfx.Play("SFX_PrimaryButtonPress");
    // There is no upper bound here: the drawer keeps to its own limits.
    Hud.SetConfirmButtonInteractable(Count(Drawer.GetSelectedDestinationIds()) >= requiredCount);
    MapPin pin;
    if (isSelected) {
        pin = Pins.GetPinForTicket(ticketId);
    } else {
        pin = Pins.RemovePins(ticketId).value_or(MapPin{});
        pin.mapPinType = MapPinType::Uninitialised;
    }
    Drawer.SetMapPin(ticketId, pin);
}

} // namespace Corvanta
