import QtQuick
import Corvanta

// One person in a list of who is or may be in a chat: face, name and platform's mark, then on the right
// the control the list offers (a tick, a minus, a plus, or the word that they are in already) and the
// button to send them a friend request.
Item {
    id: row
    width: parent ? parent.width : 600
    height: 96

    Script { type: "AddToChatPanelBase" }
    BindingManager {}

    Item {
        id: avatar
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 64
        height: 64

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 10 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: "AvatarImage" }
        }
    }

    Row {
        anchors { left: avatar.right; leftMargin: Theme.gap; right: actions.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap / 2

        Label {
            width: Math.min(implicitWidth, parent.width - (platform.visible ? platform.width + parent.spacing : 0))
            anchors.verticalCenter: parent.verticalCenter
            elide: Text.ElideRight
            font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
            BindText { name: "PlayerNameText" }
        }
        Picture {
            id: platform
            anchors.verticalCenter: parent.verticalCenter
            width: 28
            height: 28
            visible: false
            tint: Theme.sea
            BindSprite { name: "PlatformIconImage" }
            BindSceneObject { name: "PlatformIconImage" }
        }
    }

    Row {
        id: actions
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        IconButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            icon: "Plus"
            color: Theme.sea
            visible: false
            BindButton { name: "AddFriendButton" }
            BindSceneObject { name: "AddFriendButton" }
        }
        CheckBox {
            anchors.verticalCenter: parent.verticalCenter
            visible: false
            BindToggle { name: "AddPlayerToggle" }
            BindSceneObject { name: "AddPlayerToggle" }
        }
        IconButton {
            anchors.verticalCenter: parent.verticalCenter
            width: 56
            icon: "Minus"
            color: Theme.sand
            visible: false
            BindButton { name: "RemovePlayerButton" }
            BindSceneObject { name: "RemovePlayerButton" }
        }
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gap
            visible: false
            BindSceneObject { name: "PlusPlayerParent" }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.slate
                font.pixelSize: Theme.smallSize
                visible: false
                term: "Lumora/Social/Groups/AddToGroup/AlreadyIn"
                BindSceneObject { name: "AlreadyInGroupText" }
            }
            CheckBox {
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                BindToggle { name: "PlusPlayerToggle" }
                BindSceneObject { name: "PlusPlayerToggle" }

                Art {
                    x: 7
                    anchors.verticalCenter: parent.verticalCenter
                    width: 26
                    height: 26
                    sprite: "Icon_Plus"
                    tint: Theme.ink
                    BindSceneObject { name: "PlusIconForToggleButton" }
                }
            }
        }
    }
}
