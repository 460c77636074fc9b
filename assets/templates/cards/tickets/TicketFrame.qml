import QtQuick
import Corvanta

// What all tickets share: the paper, the toggle and the marks. `content` is printed on the paper.
Item {
    id: ticket
    property alias content: printed.data
    property alias paper: background.sprite
    readonly property Item background: background

    width: 240
    height: 152

    BindingManager {}

    ToggleControl {
        id: toggle
        width: ticket.width
        height: ticket.height
        opacity: 1

        BindToggle { name: "DestinationCardToggle" }
        Script { type: "DestinationCardViewUI"; property Item cardObject: card; property Item selectedOverlay: ring; property real deSelectedSize: 0.95 }

        Item {
            id: card
            y: toggle.lit && !toggle.pressed ? -2 : 0
            width: ticket.width
            height: ticket.height

            Rectangle { y: Theme.shadowDrop; width: card.width; height: card.height; radius: 10; color: Theme.shadow; BindSceneObject { name: "TicketShadow" } }
            Rectangle { id: ring; anchors { fill: parent; margins: -6 } radius: 15; color: Theme.brass }
            Picture { id: background; anchors.fill: parent; sprite: "Ticket_Face" }
            Item {
                anchors.fill: parent
                visible: false

                BindSceneObject { name: "DestinationCardHighlight" }
                Rectangle { anchors.fill: parent; radius: 10; color: "transparent"; border { color: pinColour.color; width: 5 } }
                Box { id: pinColour; color: Theme.coral; visible: false; BindImageColour { name: "DestinationCardHighlight" } }
                Box { id: pinMarkColour; color: Theme.coral; visible: false; BindImageColour { name: "DestinationCardPinColour" } }
            }
            Item { id: printed; anchors.fill: parent }

            Item {
                x: card.width - 40
                y: -8
                width: 44
                height: 44

                BindSceneObjectChooser { name: "CardPinChooser" }
                BindSceneObject { name: "CardPinChooser" }
                Repeater {
                    model: ["FivePtdStar", "Crescent", "Square", "Circle", "Triangle", "Pentagon", "SixPtdStar",
                            "Heptagon", "EightPtdStar", "Hexagon"]

                    Art {
                        anchors.fill: parent
                        sprite: "PinShape_" + modelData
                        tint: pinMarkColour.color
                        visible: false

                        BindSceneObject { name: "Pin_" + modelData }
                    }
                }
            }
            Row {
                anchors { right: parent.right; rightMargin: -4; bottom: parent.bottom; bottomMargin: -4 }
                spacing: -4

                TicketMark { bindingId: "DestinationTicketMandalaComplete"; sprite: "Icon_Wheel"; color: Theme.sea; inset: 6 }
                TicketMark { bindingId: "StationUsed"; sprite: "Token_Station_Base"; color: Theme.brass; inset: 5 }
                TicketMark { bindingId: "DestinationTicketCompletedTick"; sprite: "Icon_Check"; color: Theme.success }
                TicketMark { bindingId: "DestinationTicketIncompleteCross"; sprite: "Icon_Close"; color: Theme.danger }
            }
            Rectangle {
                anchors.fill: parent
                radius: 10
                color: Theme.ink
                opacity: 0.5
                visible: false

                BindSceneObject { name: "TicketDisabledOverlay" }
            }
            FocusRing { visible: toggle.showsFocus; around: 10 }
        }
    }
    IconButton {
        x: ticket.width - 40
        y: -8
        width: 44
        icon: "Info"
        visible: false

        BindButton { name: "CardInfoButton" }
        BindSceneObject { name: "CardInfoButton" }
    }
}
