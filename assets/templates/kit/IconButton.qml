import QtQuick
import Corvanta

// A round button: `IconButton { icon: "Close" }`.
Control {
    id: button
    property string icon
    property color color: Theme.ink

    widget: "Button"
    implicitWidth: 64
    implicitHeight: width

    ButtonFace { id: face; control: button; color: button.color; radius: height / 2 }
    Art {
        id: art
        anchors { centerIn: parent; verticalCenterOffset: face.sink }
        width: parent.height / 2
        height: width
        sprite: button.icon ? "Icon_" + button.icon : ""
        tint: face.contentColor
    }
    Script { type: "Image"; property Item picture: art }
}
