import QtQuick
import Corvanta

Control {
    id: row
    property bool current: false

    widget: "DropdownRow"
    kind: "option"
    width: parent.width
    height: 56

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: row.lit || row.showsFocus ? Theme.inkLight : "transparent"
        border { width: row.showsFocus ? 3 : 0; color: Theme.brass }
    }
    Caption { id: caption; x: 12; width: tick.x - x; height: parent.height; color: row.current ? Theme.brass : Theme.paper }
    Art {
        id: tick
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        width: 24
        height: 24
        visible: row.current
        sprite: "Icon_Check"
        tint: Theme.brass
    }
    Script { type: "Text"; property Item label: caption }
}
