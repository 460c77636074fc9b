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

    // In whole units: a timer's bar is set every frame, and a fraction of a pixel more would draw the window
    // again for nothing that shows.
    Rectangle {
        visible: bar.fill > 0
        width: Math.max(height, Math.round(bar.fill * parent.width))
        height: parent.height
        radius: parent.radius
        color: bar.tint
    }
    Script { type: "Image" }
}
