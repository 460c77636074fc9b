import QtQuick
import Corvanta

// A setting whose values are stepped through with two arrows. The value itself is a control, which the
// gamepad highlights and then steps with left and right.
PauseRow {
    id: row
    property string setting

    term: "Settings/Text/" + setting

    IconButton {
        id: previous
        anchors { right: value.left; verticalCenter: parent.verticalCenter }
        width: 52
        icon: "Left"
        color: Theme.sand
        BindButton { name: row.setting + "LeftButton" }
    }
    Control {
        id: value
        widget: "Button"
        anchors.right: next.left
        width: 296
        height: parent.height
        BindButton { name: row.setting + "Button" }

        Rectangle { anchors { fill: parent; margins: 8 } radius: Theme.smallRadius; color: value.showsFocus ? Theme.sand : "transparent" }
        Heading {
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.buttonSize
            BindLocalisedText { name: row.setting }
        }
    }
    IconButton {
        id: next
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 52
        icon: "Right"
        color: Theme.sand
        BindButton { name: row.setting + "RightButton" }
    }
}
