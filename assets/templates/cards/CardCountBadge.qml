import QtQuick
import Corvanta

// A number on a card, ringed with the card's colour. Locomotives are counted on brass.
Box {
    id: badge
    property string textId
    property string outlineId: textId + "Outline"
    property string locoId: textId + "Loco"
    property real iconRoom: 0
    property color background: Theme.ink

    width: Math.max(height, Math.ceil(number.implicitWidth) + 22 + iconRoom)
    height: 42
    radius: height / 2
    color: Theme.paper
    visible: false

    BindImageColour { name: badge.outlineId }
    Rectangle { anchors { fill: parent; margins: 3 } radius: height / 2; color: badge.background }
    Rectangle {
        id: loco
        anchors { fill: parent; margins: 3 }
        radius: height / 2
        color: Theme.brass
        visible: false

        BindSceneObject { name: badge.locoId }
    }
    Title {
        id: number
        anchors { centerIn: parent; horizontalCenterOffset: -badge.iconRoom / 2; verticalCenterOffset: -1 }
        color: loco.visible ? Theme.ink : Theme.paper
        font.pixelSize: Theme.bodySize

        BindText { name: badge.textId }
    }
}
