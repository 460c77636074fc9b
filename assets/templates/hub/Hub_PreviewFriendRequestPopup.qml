import QtQuick
import Corvanta

// One friend request whole, over the list: the sender, all of their message, and the two answers.
Item {
    anchors.fill: parent

    Script { type: "PreviewFriendRequestPopup" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 720)
            height: column.y + column.height + Theme.padding
            scale: Theme.uprightScale(parent, width)

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.padding

                Row {
                    width: parent.width - 72
                    spacing: Theme.gap

                    Item {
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
                    Title {
                        width: parent.width - 64 - Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: Theme.headingSize
                        BindText { name: "PlayerNameText" }
                    }
                }
                Label { width: parent.width; wrapMode: Text.Wrap; BindText { name: "MessageText" } }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    Button { term: "Lumora/Button/Ignore"; BindButton { name: "IgnoreButton" } }
                    PrimaryButton { term: "Lumora/Button/Accept"; BindButton { name: "AcceptButton" } }
                }
            }
            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.sand
                BindButton { name: "CloseButton" }
            }
        }
    }
}
