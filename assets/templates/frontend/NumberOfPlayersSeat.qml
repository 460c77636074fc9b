import QtQuick
import Corvanta

// One seat besides the host's: open, waiting for a player, or closed, with the button that changes it.
Item {
    width: 240
    height: 480

    BindingManager {}

    // For a gamepad on a console, the whole seat is one toggle.
    Control {
        anchors.fill: parent
        widget: "Button"
        visible: false
        BindButton { name: "ToggleSlot" }
        BindSceneObject { name: "ToggleSlot" }
    }

    Item {
        anchors.fill: parent
        BindSceneObject { name: "ActivePanel" }

        Box { anchors.fill: parent; radius: Theme.radius; color: Theme.paper }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 72 }
            spacing: Theme.gap
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 140; height: 140; radius: 70
                color: Theme.sand
                Art { anchors { fill: parent; margins: 32 } sprite: "Icon_Person"; tint: Theme.sea }
            }
            Label { width: 200; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.slate; term: "Lobby/Text/OpenSeat" }
        }
        IconButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
            icon: "Minus"
            color: Theme.sand
            BindButton { name: "RemovePlayerButton" }
        }
    }
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "ActivatePanel" }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { width: 4; color: Theme.mist }
        }
        Control {
            id: add
            anchors.fill: parent
            widget: "Button"
            BindButton { name: "ActivateSlotButton" }

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 96; height: 96; radius: 48
                    color: add.pressed ? Theme.brass : Theme.inkLight
                    Art { anchors { fill: parent; margins: 26 } sprite: "Icon_Plus"; tint: Theme.paper }
                }
                Label { width: 200; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.paper; term: "Lobby/Text/AddSeat" }
            }
        }
    }
}
