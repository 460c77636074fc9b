import QtQuick
import Corvanta

// What a claim would bring, above the right end of the hand: its points and a carriage for each space, then
// what the trains discarded on a mountain route add. Where a name lies there, the column moves aside.
Item {
    id: root
    property bool blocksPointer: false

    anchors.fill: parent

    BindingManager {}
    Script { type: "ClaimRoutePreview" }

    // The column moves within its place, which stays anchored.
    Item {
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 300; bottomMargin: 210 }
        width: column.width; height: column.height

        Column {
            id: column
            spacing: 6

            BindSceneObject { name: "PointsColumn" }

            Panel {
                visible: false
                width: points.width + 32; height: 56

                BindSceneObject { name: "PointsPanel" }
                Row {
                    id: points
                    anchors.centerIn: parent
                    spacing: 4

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+0"
                        color: Theme.ink
                        font { pixelSize: Theme.headingSize; weight: Font.Bold }

                        BindText { name: "PointsText" }
                    }
                    Item { width: 8; height: 1 }
                    Repeater {
                        model: 8
                        Picture {
                            required property int index
                            anchors.verticalCenter: parent.verticalCenter
                            width: 30; height: 30
                            visible: false
                            sprite: index === 0 ? "Misc_BaseLocomotiveA_2x" : "Misc_BaseCarriageA_2x"

                            BindSceneObject { name: "Carriage" + index }
                            BindSprite { name: "Carriage" + index }
                            BindImageColour { name: "Carriage" + index }
                        }
                    }
                }
            }
            Panel {
                visible: false
                width: mountain.width + 32; height: 48

                BindSceneObject { name: "MountainRoutePointsPanel" }
                Row {
                    id: mountain
                    anchors.centerIn: parent
                    spacing: 4

                    Label {
                        anchors.verticalCenter: parent.verticalCenter
                        text: "+0"
                        color: Theme.ink
                        font { pixelSize: Theme.bodySize; weight: Font.DemiBold }

                        BindText { name: "MountainRoutePointsText" }
                    }
                    Repeater {
                        model: 4
                        Item {
                            id: slot
                            required property int index
                            property real lift: 0
                            width: 26; height: 26
                            visible: false

                            BindSceneObject { name: "DiscardSlot" + slot.index }
                            BindTween { name: "DiscardTrain" + (slot.index + 1) }
                            Script { type: "TweenAnimation"; fields: ({ property: "lift", from: 1, to: 0, duration: 0.3, ease: "OutBack" }) }
                            Picture {
                                y: -12 * slot.lift
                                width: 26; height: 26
                                sprite: "Misc_BaseCarriageA_2x"

                                BindSceneObject { name: "DiscardTrain" + slot.index }
                                BindSprite { name: "DiscardTrain" + slot.index }
                                BindImageColour { name: "DiscardTrain" + slot.index }
                            }
                        }
                    }
                }
            }
        }
    }
}
