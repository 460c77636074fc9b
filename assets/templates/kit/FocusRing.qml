import QtQuick
import Corvanta

// Surrounds the item that it is put in. The dark edge keeps it clear on paper.
Rectangle {
    property real around: Theme.radius

    anchors { fill: parent; margins: -9 }
    radius: around + 9
    color: "transparent"
    border { color: Theme.ink; width: 7 }

    Rectangle {
        anchors { fill: parent; margins: 1.5 }
        radius: parent.radius - 1.5
        color: "transparent"
        border { color: Theme.brass; width: 4 }
    }
}
