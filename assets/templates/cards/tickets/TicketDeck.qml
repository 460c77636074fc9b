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
        x: column.isUpright ? column.placeCentre(0) - width * scale / 2 : column.leftPadding
        y: column.isUpright ? (column.height - height * scale) / 2 : 112 + column.topPadding
        width: button.width
        height: button.height
        transformOrigin: Item.TopLeft
        scale: column.isUpright ? column.uprightScale : 1

        BindSceneObject { name: "Panel" }
        DeckButton {
            id: button
            sprite: "Ticket_Back"
            edge: Theme.sand
            countId: "DestinationCardsCountText"

            BindButton { name: "DestinationCardsButton" }
            Title { anchors.horizontalCenter: parent.horizontalCenter; y: 8 + button.lift; font.pixelSize: column.isUpright ? 32 : Theme.smallSize; term: "In-Game/Text/TicketDrawerTitle" }
        }
    }
    Item { id: centre; x: panel.x + panel.width * panel.scale / 2; y: panel.y + panel.height * panel.scale / 2; scale: panel.width * panel.scale / 240 }
    Item { id: flights }
    Item { id: discards; x: column.parent.width / 2 - column.x; y: 300 }
    Item { id: away; x: discards.x; y: -column.y - 140 }
}
