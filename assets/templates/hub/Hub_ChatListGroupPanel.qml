import QtQuick
import Corvanta

// One chat in the list: its picture with a friend's online dot, its name and the game they are in, the
// latest message with its time, and the unread count.
HitArea {
    id: row
    width: parent ? parent.width : 600
    height: 112
    radius: Theme.radius
    BindButton { name: "GroupButton" }

    Script { type: "ChatListGroupPanel" }
    BindingManager {}

    Panel { anchors.fill: parent }

    Item {
        id: avatar
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 72
        height: 72

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 12 }
            sprite: "Icon_People"
            tint: Theme.ink
            BindSprite { name: "GroupImage" }
        }
        Box {
            anchors { right: parent.right; bottom: parent.bottom }
            width: 22
            height: 22
            radius: 11
            visible: false
            border { width: 3; color: Theme.paper }
            BindImageColour { name: "OnlineStatusImage" }
            BindSceneObject { name: "OnlineStatusImage" }
        }
    }

    Column {
        anchors { left: avatar.right; leftMargin: Theme.gap; right: side.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 2

        Row {
            width: parent.width
            spacing: Theme.gap

            Label {
                width: Math.min(implicitWidth, parent.width - (playing.text ? playing.implicitWidth + parent.spacing : 0))
                elide: Text.ElideRight
                font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
                BindText { name: "GroupNameText" }
            }
            Label {
                id: playing
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.success
                font.pixelSize: Theme.smallSize
                BindText { name: "PlayingGameText" }
            }
        }
        Label {
            width: parent.width
            elide: Text.ElideRight
            color: Theme.slate
            BindText { name: "MessageText" }
        }
    }

    Column {
        id: side
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 4

        Label {
            anchors.right: parent.right
            color: Theme.slate
            font.pixelSize: Theme.smallSize
            BindText { name: "MessageTimeStampText" }
        }
        Badge {
            anchors.right: parent.right
            visible: false
            color: Theme.coral
            BindText { name: "UnreadMessageCountText" }
            BindSceneObject { name: "UnreadMessageCount" }
        }
    }
}
