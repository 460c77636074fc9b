import QtQuick
import Corvanta

// A friend to invite: face, name and, on consoles, a platform badge; the invite button on the right gives
// way to a quiet "Invited" once pressed.
Panel {
    id: row
    width: parent ? parent.width : 600
    height: 96
    dark: true

    Script { type: "InviteFriendsPlayerEntry" }
    BindingManager {}

    Item {
        id: avatar
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 64
        height: 64

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 10 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: "AvatarImage" }
        }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
            width: 32
            height: 32
            radius: width / 2
            visible: false
            color: Theme.ink
            border { width: 2; color: Theme.brass }
            BindSceneObject { name: "PlatformImage" }

            Picture {
                anchors { fill: parent; margins: 6 }
                tint: Theme.paper
                BindSprite { name: "PlatformImage" }
            }
        }
    }
    Label {
        anchors {
            left: avatar.right; leftMargin: Theme.gap
            right: action.left; rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }
        elide: Text.ElideRight
        color: Theme.paper
        font { family: Theme.titleFont; pixelSize: 28; weight: Font.Bold }
        BindText { name: "NameText" }
    }
    Item {
        id: action
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Math.max(invite.width, invited.width)
        height: invite.height

        PrimaryButton {
            id: invite
            anchors.right: parent.right
            term: "Lumora/Social/GameInvites/Invite"
            BindButton { name: "InviteButton" }
            Script { type: "ConsoleSelectable" }
        }
        Row {
            id: invited
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: 8
            visible: false
            BindSceneObject { name: "InvitedLabel" }

            Picture { anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; sprite: "Icon_Check"; tint: Theme.brass }
            Label { anchors.verticalCenter: parent.verticalCenter; color: Theme.sand; term: "Lumora/Social/GameInvites/Invited" }
        }
    }
}
