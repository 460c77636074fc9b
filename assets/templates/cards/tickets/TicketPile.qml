import QtQuick
import Corvanta

// The first ticket still to do, on top of up to four more. It takes no input: it lies on the tickets button.
Item {
    id: pile
    property bool blocksPointer: false
    // Whether a ticket lies on it: with none, the counts beside it belong to nothing on the screen.
    readonly property bool isShown: top.visible || done.visible

    objectName: "DestinationCardHand"
    width: 240
    height: 152

    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "DestinationCardHand" }
        Repeater {
            model: [4, 3, 2, 1]

            Picture {
                anchors.fill: parent
                rotation: (modelData % 2 ? -2 : 2) * Math.ceil(modelData / 2)
                scale: 0.95
                sprite: "Ticket_Face"
                tint: Qt.darker("white", 1.04 + 0.04 * modelData)

                BindSprite { name: "DestinationCardHand" + modelData }
                BindSceneObject { name: "DestinationCardHand" + modelData }
            }
        }
    }
    Item { id: top; anchors.fill: parent; visible: false; BindSceneObject { name: "DestinationCardHandTop" } }
    // Every ticket held is connected: a stamped face stands for them, and the button still opens the drawer
    // that lists them.
    Item {
        id: done
        anchors.fill: parent
        visible: false

        BindSceneObject { name: "DestinationCardHandDone" }
        Picture { anchors.fill: parent; sprite: "Ticket_Face" }
        TicketMark { anchors.centerIn: parent; width: 72; inset: 14; visible: true; color: Theme.success; sprite: "Icon_Check" }
    }
}
