import QtQuick
import Corvanta

// One avatar of the picker: its face in a ring, and a tick in coral when it is the player's.
HitArea {
    width: 152
    height: 152
    radius: width / 2
    BindButton { name: "AvatarButton" }
    BindSceneObject { name: "AvatarButton" }

    Script { type: "AvatarGroupPanel" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.sand
        border { width: tick.visible ? 8 : 4; color: tick.visible ? Theme.coral : Theme.rule }
    }
    Art { anchors { fill: parent; margins: 36 } sprite: "Icon_Person"; tint: Theme.slate }
    Picture {
        anchors { fill: parent; margins: 8 }
        BindSprite { name: "AvatarImage" }
    }
    Rectangle {
        id: tick
        anchors { right: parent.right; bottom: parent.bottom }
        width: 48
        height: 48
        radius: 24
        color: Theme.coral
        border { width: 4; color: Theme.paper }
        visible: false
        BindSceneObject { name: "CheckboxTick" }
        Art { anchors { fill: parent; margins: 10 } sprite: "Icon_Check"; tint: Theme.paper }
    }
}
