import QtQuick
import Corvanta

// One friend to pick for a chat: their face, name and platform's mark, then a tick to pick them, a plus
// to add them to the group, or the note that they are in it already.
Item {
    width: parent ? parent.width : 600
    height: 80

    Script { type: "AddToChatPanelBase" }
    BindingManager {}

    Item {
        id: avatar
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
    Label {
        id: name
        anchors { left: avatar.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, side.x - x - Theme.gap - (platform.visible ? platform.width + Theme.gap : 0))
        elide: Text.ElideRight
        font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
        BindText { name: "PlayerNameText" }
    }
    Picture {
        id: platform
        anchors { left: name.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 28
        height: 28
        visible: false
        tint: Theme.sea
        BindSprite { name: "PlatformIconImage" }
        BindSceneObject { name: "PlatformIconImage" }
    }
    Row {
        id: side
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Button {
            visible: false
            term: "Lumora/Button/AddFriend"
            BindButton { name: "AddFriendButton" }
            BindSceneObject { name: "AddFriendButton" }
        }
        CheckBox {
            visible: false
            BindToggle { name: "TickToggle" }
            BindSceneObject { name: "TickToggle" }
        }
        IconButton {
            visible: false
            icon: "Minus"
            color: Theme.danger
            BindButton { name: "RemoveButton" }
            BindSceneObject { name: "RemoveButton" }
        }
        Row {
            visible: false
            spacing: Theme.gap
            BindSceneObject { name: "PlusToggleParent" }

            Label {
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                color: Theme.slate
                term: "Lumora/Social/Groups/AddToGroup/AlreadyIn"
                BindSceneObject { name: "AlreadyInGroupText" }
            }
            CheckBox {
                visible: false
                BindToggle { name: "PlusToggle" }
                BindSceneObject { name: "PlusToggle" }

                Picture {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    sprite: "Icon_Plus"
                    tint: Theme.slate
                    BindSceneObject { name: "PlusIcon" }
                }
            }
        }
    }
}
