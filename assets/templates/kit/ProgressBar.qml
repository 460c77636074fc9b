import QtQuick
import Corvanta

// Code sets `fill` and `tint` as it does a picture's.
Rectangle {
    id: bar
    property real fill: 0
    property color tint: Theme.brass

    implicitWidth: 320
    implicitHeight: 16
    radius: height / 2
    color: Theme.inkLight

    Rectangle {
        visible: bar.fill > 0
        width: Math.max(height, bar.fill * parent.width)
        height: parent.height
        radius: parent.radius
        color: bar.tint
    }
    Script { type: "Image" }
}
