import QtQuick
import Corvanta

CountryTicketFrame {
    id: ticket
    arrows: ({ LeftArrow: -45, CenterArrow: 0, RightArrow: 45 })

    Script {
        type: "CountryToCountryDestinationCard"
        property Item backgroundImage: ticket.background
        // Turned so that "straight on" leads from the starting country to the opposite one.
        property var countries: ticket.countries.map((name, index) => ({ country: name, arrowRotation: -135 - 90 * index }))
    }
}
