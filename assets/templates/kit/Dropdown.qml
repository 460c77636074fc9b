import QtQuick
import Corvanta

Control {
    id: dropdown
    property var options: []
    property alias text: caption.text

    widget: "Dropdown"
    kind: "dropdown"
    kitFields: ({ options: options })
    implicitWidth: 400
    implicitHeight: 64
    opacity: interactable ? 1 : Theme.disabledOpacity

    FieldFace { control: dropdown; open: dropdown.pressed }
    Caption { id: caption; x: 20; width: arrow.x - x - 8; height: parent.height }
    Art {
        id: arrow
        anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
        width: 28
        height: 28
        sprite: "Icon_Down"
        tint: Theme.ink
    }
}
