import QtQuick
import Corvanta

// A round stamp on a ticket.
Rectangle {
    id: mark
    property string bindingId
    property alias sprite: art.sprite
    property real inset: 8

    width: 36
    height: width
    radius: width / 2
    color: Theme.ink
    border { color: Theme.paper; width: 2 }
    visible: false

    BindSceneObject { name: mark.bindingId }
    Art { id: art; anchors { fill: parent; margins: mark.inset } }
}
