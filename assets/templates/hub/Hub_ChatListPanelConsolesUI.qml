import QtQuick
import Corvanta

// One chat in the console list: its picture and name, the platform's mark, and the latest invitation to a
// game. A brass ring marks the row the controller is on.
HitArea {
    id: row
    width: parent ? parent.width : 600
    height: 112
    radius: Theme.radius
    BindButton { name: "ChatPanelButton" }

    Script { type: "ChatListPanelConsolesUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Panel { anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            color: "transparent"
            border { width: 4; color: Theme.brass }
            visible: false
            BindSceneObject { name: "SelectionHighlight" }
        }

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
                BindSprite { name: "ChatAvatarImage" }
            }
        }

        Column {
            anchors { left: avatar.right; leftMargin: Theme.gap; right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 2

            Row {
                width: parent.width
                spacing: Theme.gap / 2

                Label {
                    width: Math.min(implicitWidth, parent.width - (platform.visible ? platform.width + parent.spacing : 0))
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
                    BindText { name: "ChatNameText" }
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
            Label {
                width: parent.width
                elide: Text.ElideRight
                color: Theme.sea
                visible: false
                BindLocalisedText { name: "InviteMessageText" }
                BindSceneObject { name: "InviteMessageObject" }
            }
        }
    }
}
