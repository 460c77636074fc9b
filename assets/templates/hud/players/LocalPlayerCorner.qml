import QtQuick
import Corvanta

// The local player's panel, with their tickets beside it. The portrait and the tickets rise on their turn.
Item {
    id: corner
    property alias ticketPile: pile
    property bool forController: false

    transformOrigin: Item.Left
    width: 290
    height: 112

    BindSceneObject { name: "LocalPlayer" }
    Script {
        type: "LocalPlayerPanelView"
        property Item sliding: corner
        property Item discards: discards
        fields: ({ slideOutAmount: [0, -500], slideDuration: 0.5 })
    }
    Script { type: "Animator"; property var clips: [discards.departure] }

    // A count of none says nothing, and over an empty pile it would float alone.
    component Tally: Badge { text: "0"; height: 34; visible: text !== "0" }
    component Pop: Script { type: "TweenAnimation"; fields: ({ property: "scale", from: 1.6, to: 1, duration: 0.4, ease: "OutBack" }) }

    Item {
        width: parent.width - 24
        height: parent.height

        BindSceneObject { name: "LocalPlayerPanel" }
        Script { type: "UITintSystem" }
        Rectangle { anchors { fill: parent; margins: -8 } visible: false; radius: 26; color: Theme.brass; opacity: 0.25; BindSceneObject { name: "AnimatedRays" } }
        Rectangle { anchors { fill: parent; margins: -4 } visible: false; radius: 22; color: Theme.brass; BindSceneObject { name: "OuterGlow" } }
        PanelFace { anchors.fill: parent; portraitY: -16; nameBacked: true; nameEnd: 36; BindSceneObject { name: "PanelBackgroundImage" } }
        // A press on the panel opens the numbers; a gamepad's selection says so itself.
        Art { x: parent.width - 30; y: 8; width: 22; height: 22; sprite: "Icon_Info"; tint: Theme.mist; BindSceneObject { name: "InformationIcon" } }
        HandCounters { x: 84; y: parent.height - 33; spacing: 14; stationsId: "StationCountGO" }
        Row {
            x: 170; y: 40

            Item {
                width: 50; height: 28
                visible: false

                BindSceneObject { name: "SouvenirCountGO" }
                PanelCounter {
                    textId: "SouvenirCountText"; objectId: "SouvenirCount"

                    Art { y: 3; width: 22; height: 22; sprite: "Souvenir_Yellow" }
                    BindTween { name: "SouvenirCountAnim" }
                    Pop {}
                }
            }
            PanelCounter {
                visible: false
                textId: "MandalaCountText"; objectId: "MandalaCountGO"

                Art { y: 3; width: 22; height: 22; sprite: "Icon_Wheel"; tint: Theme.brass }
                BindTween { name: "MandalaCountAnim" }
                Pop {}
            }
        }
        // For a controller it reaches over the raised portrait, which the selection then rings too.
        HitArea {
            y: corner.forController ? -10 : 0
            width: parent.width; height: parent.height
            radius: Theme.radius

            BindButton { name: "LocalPlayerStatsButton" }
        }

        // For a controller the tickets stand further off, where the selection ring round the panel leaves
        // them clear.
        Item {
            x: parent.width + (corner.forController ? 95 : 24); y: -54; width: 240; height: 152

            HitArea {
                width: 240; height: 152

                BindButton { name: "ShowDestinationCardsButton" }
                TicketPile { id: pile }
                // With no pile under them, as once the game is over, they would float alone too.
                Row {
                    anchors { right: parent.right; rightMargin: -10 }
                    y: -14
                    spacing: 4
                    visible: pile.isShown

                    Tally { color: Theme.coral; BindText { name: "IncompleteTicketsCountText" } }
                    Tally { color: Theme.success; BindText { name: "CompleteTicketsCountText" } }
                }
            }
        }
    }
    PanelDiscards { id: discards; y: -60 }
}
