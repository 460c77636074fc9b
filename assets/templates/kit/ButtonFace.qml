import QtQuick
import Corvanta

// The raised shape of a button, which sinks when it is pressed.
Item {
    id: face
    required property Control control
    property color color
    property real radius: Theme.radius
    property color textColor: Theme.textOn(color)
    readonly property color contentColor: control.interactable ? textColor : Theme.slate
    readonly property real sink: control.pressed ? Theme.shadowDrop - 1 : 0

    anchors.fill: parent

    Shadow { visible: face.control.interactable }
    Rectangle {
        y: face.sink
        width: parent.width
        height: parent.height
        radius: face.radius
        color: !face.control.interactable ? Theme.disabled
             : face.control.pressed ? Qt.darker(face.color, 1.12)
             : face.control.lit ? Qt.tint(face.color, Qt.alpha(Theme.brass, 0.3)) : face.color

        Behavior on color { ColorAnimation { duration: Theme.feedbackTime } }
        FocusRing { visible: face.control.showsFocus; around: face.radius }
    }
}
