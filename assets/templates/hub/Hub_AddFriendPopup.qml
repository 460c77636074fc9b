import QtQuick
import Corvanta

// One other player over the sheet: their face, name and platform's mark, and either a message to send with
// the request or the answers to theirs.
Item {
    anchors.fill: parent

    Script { type: "AddFriendPopup" }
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
                        width: Math.min(implicitWidth, parent.width - 64 - (platform.visible ? platform.width + Theme.gap : 0) - Theme.gap)
                        anchors.verticalCenter: parent.verticalCenter
                        elide: Text.ElideRight
                        font.pixelSize: Theme.headingSize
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

                // Sending a request: a message goes with it.
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "SendRequestElements" }

                    Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Social/AddFriend/EnterMessage" }
                    TextField {
                        width: parent.width
                        characterLimit: 100
                        term: "Lumora/Social/AddFriend/EnterMessage"
                        BindInputField { name: "MessageText" }
                    }
                    PrimaryButton {
                        anchors.right: parent.right
                        term: "Lumora/Social/AddFriend/Send"
                        BindButton { name: "AddFriendButton" }
                    }
                }

                // Answering theirs.
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    visible: false
                    BindSceneObject { name: "ReceiveRequestElements" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/Social/FriendRequest/Received/Body" }
                    Row {
                        anchors.right: parent.right
                        spacing: Theme.gap

                        Button { term: "Lumora/Button/Ignore"; BindButton { name: "IgnoreButton" } }
                        PrimaryButton { term: "Lumora/Button/Accept"; BindButton { name: "AcceptButton" } }
                    }
                }

                Button {
                    term: "Lumora/Social/FriendInfo/NativeProfile"
                    BindButton { name: "ProfileButton" }
                    BindSceneObject { name: "ProfileButton" }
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
