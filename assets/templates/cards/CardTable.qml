import QtQuick
import Corvanta

// All the cards and tickets on the table. It lies above the players' panels, and below toasts and menus.
Item {
    id: table
    // The `TicketPile` on the HUD's tickets button.
    property Item ticketPile
    // Set by the HUD's layout for the input; the decks follow it.
    property bool forController: false

    anchors.fill: parent

    TicketCardProvider {}
    TrainDeck {}
    TicketDrawer { topOfHand: table.ticketPile; landing: ticketLanding }
    TicketDeck {}
    TrainCardPiles {}
    Hand {}
    // Kept tickets fly over the hand, which lies across their way to the pile on a screen held upright.
    Item { id: ticketLanding; scale: 0.9 }
    DeckReshuffle {}
    CardCombinePanel {}
}
