import QtQuick
import Corvanta

// A switch, with its text before it.
ToggleControl {
    id: toggle
    property string term
    property alias text: caption.text
    property alias textColor: caption.color

    implicitWidth: track.width + (text ? Math.ceil(caption.implicitWidth) + Theme.gap : 0)
    implicitHeight: 56

    Caption { id: caption; width: track.x - Theme.gap; height: parent.height }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 80
        height: 44
        radius: height / 2
        color: Qt.tint(toggle.checked ? Theme.sea : Theme.mist, toggle.lit ? "#28FFFFFF" : "transparent")

        Rectangle {
            x: toggle.checked ? parent.width - width - y : y
            y: 5
            width: toggle.pressed ? 42 : height
            height: parent.height - 2 * y
            radius: height / 2
            color: Theme.field

            Behavior on x { NumberAnimation { duration: Theme.feedbackTime } }
            Art { anchors { fill: parent; margins: 7 } visible: toggle.checked; sprite: "Icon_Check"; tint: Theme.sea }
        }
        FocusRing { visible: toggle.showsFocus; around: track.radius }
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: toggle.term }
}
