import QtQuick
import Corvanta

// A train card, or a stack of them.
Item {
    id: card
    property real flip: 0
    property real tilt: 0 // In degrees. Leaning away, the card looks smaller.
    property bool blocksPointer: panel.visible
    property real widthInSight: width // How much of the card, from its left edge, the next stack leaves open.

    width: 132
    height: 190
    z: tilt > 0 ? 1 : 0

    BindingManager {}
    Script {
        type: "HandInteractionHandler"
        property Item renderer: front
        property real smoothingFactorOnReturn: 0.12
        property real hoverScale: 1.06
        property real popRate: 8
        property var popUpCurve: [[0, 0], [0.4, 0.7], [1, 1]]
        property var popDownCurve: [[0, 0], [0.4, 0.7], [1, 1]]
    }
    Script {
        type: "TrainCardView"
        property Item popupCardRenderer: popupFront
        property real claimPopupAmount: 72
        property var materials: Object.entries({
            Rainbow: "#FBF4E4", Pink: "#D9679F", Blue: "#2F78C4", Green: "#3F9A55", Yellow: "#F2C230",
            Orange: "#EE8430", Red: "#CE3B35", White: "#FAFAF5", Black: "#9FB4C2"
        }).map(([name, ring]) => ({ colour: name, material: "Classic_M_Card_" + name, uiColour: ring }))
    }

    Item {
        id: panel
        width: card.width
        height: card.height

        BindSceneObject { name: "Panel" }

        Item {
            width: card.width
            height: card.height
            scale: 1 - 0.25 * card.tilt / 90
            y: -(1 - scale) * height / 2 // Its top edge stays with the counts.

            Item {
                width: card.width
                height: card.height
                visible: false

                BindSceneObject { name: "PopupCardParent" }
                CardFace { id: popupFront }
                Rectangle {
                    anchors.fill: parent
                    radius: 12
                    color: Theme.slate
                    opacity: 0.65
                    visible: false

                    BindSceneObject { name: "GrayOutPopUp" }
                }
                CardCountBadge {
                    x: 80 - width / 2
                    y: -16
                    textId: "PopupCount"
                    outlineId: "PopupCardCountOutlineColour"
                    locoId: "PopupLocoCardCountBackground"

                    BindSceneObject { name: "PopupCardCountParent" }
                }
                Rectangle {
                    x: 36
                    y: 136
                    width: 40
                    height: 40
                    radius: 20
                    color: Theme.ink
                    border { color: Theme.paper; width: 3 }
                    visible: false

                    BindSceneObject { name: "CombineIcon" }
                    Art { anchors { fill: parent; margins: 9 } sprite: "Icon_Refresh"; tint: Theme.brass }
                }
            }

            Rectangle {
                // The light comes from above, however the card lies.
                x: Theme.shadowDrop * Math.sin(card.rotation * Math.PI / 180)
                y: Theme.shadowDrop * Math.cos(card.rotation * Math.PI / 180)
                width: card.width
                height: card.height
                radius: 12
                color: Theme.shadow
                opacity: front.visible ? 1 : 0

                BindSceneObject { name: "Shadow" }
            }
            Rectangle {
                anchors { fill: parent; margins: -9 }
                radius: 20
                color: Theme.coral
                visible: false

                BindSceneObject { name: "RedShadow" }
            }
            CardFace { id: front; flip: card.flip; turn: card.rotation; BindSceneObject { name: "CardRenderer" } }

            HitArea {
                anchors.fill: parent
                kind: "card"
                fields: ({ navigation: "None" })
                visible: false

                BindButton { name: "DisabledCardButton" }
                BindSceneObject { name: "DisabledCardButton" }
            }
            HitArea {
                anchors.fill: parent
                kind: "card"
                visible: false

                BindButton { name: "CardButton" }
                BindSceneObject { name: "CardButton" }
            }
        }

        // Where the next card of a full hand leaves them in sight, or on the narrower strip that a closer
        // one leaves; centred on a card that is in play.
        Row {
            x: card.tilt > 0 ? (card.width - width) / 2
                             : 59 + counts.width <= card.widthInSight ? 59 : Math.max(4, card.widthInSight - counts.width - 6)
            y: -16
            spacing: 4

            property bool blocksPointer: false

            Column {
                id: counts
                spacing: 4

                CardCountBadge {
                    textId: "CardCountText"
                    outlineId: "CardCountOutlineColour"
                    locoId: "LocoCardCountBackground"

                    BindSceneObject { name: "CardCountParent" }
                }
                CardCountBadge { textId: "CardsNeededCountText"; background: Theme.danger; BindSceneObject { name: "CardsNeededCountParent" } }
                CardCountBadge { textId: "TrainCountText"; BindSceneObject { name: "TrainCountParent" } }
            }
            Column {
                spacing: 4

                CardCountBadge {
                    textId: "ExtraTrainCountText"
                    outlineId: "ExtraTrainCardCountOutlineColour"
                    locoId: "ExtraLocoCardCountBackground"
                    iconRoom: 28

                    BindSceneObject { name: "ExtraTrainCountParent" }
                    Picture { x: parent.width - 36; y: 6; width: 30; height: 30; BindSprite { name: "ExtraCardIcon" } }
                }
                CardCountBadge { textId: "CardsNeededCountText"; background: Theme.danger; BindSceneObject { name: "ExtraCardsNeededCountParent" } }
            }
        }

        // The point of the board that the card is played on.
        Rectangle {
            property bool blocksPointer: false

            x: (card.width - width) / 2
            y: -70
            width: 44
            height: 44
            radius: 22
            color: "#40FBF4E4"
            border { color: Theme.ink; width: 7 }
            visible: false

            BindSceneObject { name: "Reticule" }
            Rectangle { anchors { fill: parent; margins: 2 } radius: 20; color: "transparent"; border { color: Theme.brass; width: 3 } }
            Rectangle { anchors.centerIn: parent; width: 8; height: 8; radius: 4; color: Theme.ink }
        }
    }
}
