import QtQuick
import Corvanta

CountryTicketFrame {
    id: ticket
    arrows: ({ DrevlandArrow: -45, OrveniaArrow: 45, IlmaraArrow: 135, FennmarkArrow: -135 })

    Script { type: "CountryDestinationCard"; property Item backgroundImage: ticket.background }
}
