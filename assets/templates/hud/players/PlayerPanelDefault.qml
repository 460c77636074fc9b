import QtQuick
import Corvanta

// A player in the list at the left.
Item {
    id: root

    objectName: "PlayerPanel"
    width: 250
    height: 112

    BindingManager {}
    Script { type: "UITintSystem" }
    Script {
        type: "OpponentPlayerPanelView"
        property Item sliding: sliding
        property Item discards: discards
        property list<Item> trainCardSlots: [bottomCard, topCard]
        property list<Item> ticketSlots: [ticket1, ticket2, ticket3, ticket4, ticket5]
        fields: ({ slideOutAmount: [-320, 0], slideDuration: 0.4, widthWithInfo: 168, maxWidth: 168, avatarUpPosition: 6,
                   backgroundWidthWithInfo: 226, backgroundWidthWithoutInfo: 132 })
    }

    component Slot: Item {
        y: 52
        Script { type: "PlayerPanelCardMoveView"; property real cardScale: 0.2 }
    }

    Item {
        id: sliding
        width: parent.width
        height: parent.height

        BindSceneObject { name: "OpponentPlayerPanel" }
        Script {
            type: "Animator"
            property var clips: [
                discards.departure,
                { name: "OpponentHideCards", layer: "Cards", length: 0.25, events: [{ time: 0.25, name: "CardsHidden" }],
                  tracks: [{ target: slots, property: "opacity", keys: [[0, 1], [0.25, 0]] }] },
                { name: "OpponentHideCardsIdle", layer: "Cards", tracks: [{ target: slots, property: "opacity", keys: [[0, 1]] }] }
            ]
        }
        Rectangle { anchors { fill: parent; margins: -8 } visible: false; radius: 26; color: Theme.brass; opacity: 0.25; BindSceneObject { name: "CurrentPlayerRays" } }
        Rectangle { anchors { fill: parent; margins: -4 } visible: false; radius: 22; color: Theme.brass; BindSceneObject { name: "CurrentPlayerGlow" } }
        PanelFace { anchors.fill: parent }
        Item {
            property real openWidth: 0

            x: 78; y: parent.height - 33; width: openWidth; height: 28
            clip: true

            BindSceneObject { name: "DynamicPanel" }
            HandCounters { visible: false; BindSceneObject { name: "CurrentOpponentPanel" } }
        }
        Row {
            x: 150; y: 40

            PanelCounter {
                visible: false
                textId: "SouvenirCountText"; objectId: "SouvenirCount"

                Art { y: 3; width: 22; height: 22; sprite: "Souvenir_Yellow"; BindSceneObject { name: "SouvenirAnimTarget" } }
            }
            PanelCounter {
                visible: false
                textId: "MandalaCountText"; objectId: "MandalaCount"

                Art { y: 3; width: 22; height: 22; sprite: "Icon_Wheel"; tint: Theme.brass }
            }
        }
        Item {
            id: slots
            property bool blocksPointer: false

            Slot { id: bottomCard; x: 204 }
            Slot { id: topCard; x: 226 }
            Slot { id: ticket1; x: 196 }
            Slot { id: ticket2; x: 202 }
            Slot { id: ticket3; x: 208 }
            Slot { id: ticket4; x: 214 }
            Slot { id: ticket5; x: 220 }
        }
        Item {
            x: 215; y: 52

            BindSceneObject { name: "CardSpline" }
            Item {}
            Item { x: 160; y: -20 }
            Item { x: 360; y: 20 }
        }
        HitArea { anchors.fill: parent; radius: Theme.radius; BindButton { name: "PlayerStatsButton" } }
        PanelDiscards { id: discards; y: 60 }
    }
}
