import QtQuick
import Corvanta

// A switch in one of its two positions.
HitArea {
    id: button
    property string name
    property bool isOn

    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
    width: 96
    height: 48
    radius: height / 2

    BindButton { name: button.name }
    BindSceneObject { name: button.name }
    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: Qt.tint(button.isOn ? Theme.sea : Theme.mist, button.lit ? "#28FFFFFF" : "transparent")
    }
    Rectangle {
        x: button.isOn ? parent.width - width - y : y
        y: 5
        width: button.pressed ? 46 : height
        height: parent.height - 2 * y
        radius: height / 2
        color: Theme.field

        Art { anchors { fill: parent; margins: 8 } visible: button.isOn; sprite: "Icon_Check"; tint: Theme.sea }
    }
}
