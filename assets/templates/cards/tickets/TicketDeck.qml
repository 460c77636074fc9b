import QtQuick
import Corvanta

// The deck of tickets, and the place where unwanted ones are gathered.
DeckColumn {
    id: column

    BindingManager {}
    Script { type: "Animator"; property var clips: [{ name: "Rest", isInitial: true }] }
    Script {
        type: "DestinationCardsDeckView"
        property string destinationCardObject: "TicketBack"
        property Item deckRect: centre
        property Item flightLayer: flights
        property Item deckStartPosition: panel
        property Item cardDiscardPilePosition: discards
        property Item cardDiscardPosition: away
        property real delayBetweenCards: 0.08
    }

    Item {
        id: panel
        x: column.leftPadding
        y: 112 + column.topPadding
        width: button.width
        height: button.height

        BindSceneObject { name: "Panel" }
        DeckButton {
            id: button
            sprite: "Ticket_Back"
            edge: Theme.sand
            countId: "DestinationCardsCountText"

            BindButton { name: "DestinationCardsButton" }
            Title { anchors.horizontalCenter: parent.horizontalCenter; y: 8 + button.lift; font.pixelSize: Theme.smallSize; term: "In-Game/Text/TicketDrawerTitle" }
        }
    }
    Item { id: centre; x: panel.x + panel.width / 2; y: panel.y + panel.height / 2; scale: panel.width / 240 }
    Item { id: flights }
    Item { id: discards; x: column.parent.width / 2 - column.x; y: 300 }
    Item { id: away; x: discards.x; y: -column.y - 140 }
}
