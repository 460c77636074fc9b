import QtQuick
import Corvanta

// One member of a group on a console: their face, name and platform's mark, and the mark that they can be
// taken out, which the player's own row does not show.
HitArea {
    id: row
    width: parent ? parent.width : 600
    height: 88
    radius: Theme.radius
    BindButton { name: "MemberPanelNavButton" }

    Script { type: "EditChatMemberPanel" }
    BindingManager {}

    Panel { anchors.fill: parent }
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: "transparent"
        visible: false
        border { width: 4; color: Theme.sea }
        BindSceneObject { name: "SelectionHighlight" }
    }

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
    Label {
        id: name
        anchors { left: avatar.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: Math.min(implicitWidth, remove.x - x - Theme.gap - (platform.visible ? platform.width + Theme.gap : 0))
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
    Picture {
        id: remove
        anchors { right: parent.right; rightMargin: Theme.padding; verticalCenter: parent.verticalCenter }
        width: 32
        height: 32
        sprite: "Icon_Minus"
        tint: Theme.danger
        BindSceneObject { name: "RemoveFriendImage" }
    }
}
