import QtQuick
import Corvanta

// The console's Social tab: the player's card with the code to sign in elsewhere, beside every chat, which
// the controller walks. The key bar below the hub says what each button does.
Item {
    id: root
    anchors.fill: parent
    readonly property bool upright: width < height

    Script { type: "SocialConsolesUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            id: card
            x: Theme.margin
            y: Theme.padding
            width: root.upright ? parent.width - 2 * Theme.margin : Math.min(560, parent.width * 0.38)
            height: cardColumn.height + 2 * Theme.padding
            dark: true

            Column {
                id: cardColumn
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.gap

                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 128
                    height: 128

                    Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 6; color: Theme.brass } }
                    Art {
                        anchors { fill: parent; margins: 20 }
                        sprite: "Icon_Person"
                        tint: Theme.ink
                    }
                    Picture {
                        anchors { fill: parent; margins: 6 }
                        BindSprite { name: "PlayerAvatarImage" }
                    }
                    IconButton {
                        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                        icon: "Edit"
                        color: Theme.sea
                        BindButton { name: "AvatarButton" }
                    }
                }
                Title {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WrapAnywhere
                    maximumLineCount: 2
                    color: Theme.paper
                    font.pixelSize: Theme.headingSize
                    BindText { name: "PlayerDisplayNameText" }
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.sand
                    term: "Lumora/Profile/FriendCode"
                    BindLocalisedText { name: "PlayerFriendCodeText" }
                }
                Divider { width: parent.width }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.paper
                    font { family: Theme.titleFont; weight: Font.Bold }
                    term: "Lumora/Social/RemoteLoginCode/Title"
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    color: Theme.mist
                    font.pixelSize: Theme.smallSize
                    term: "Lumora/Social/RemoteLoginCode/Body"
                }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.max(280, code.implicitWidth + 2 * Theme.padding)
                    height: 88
                    radius: Theme.smallRadius
                    color: Theme.paper

                    Title {
                        id: code
                        anchors.centerIn: parent
                        font { pixelSize: Theme.titleSize; letterSpacing: 8 }
                        BindText { name: "RemoteLoginCodeText" }
                    }
                }
            }
        }

        Item {
            id: chats
            x: root.upright ? Theme.margin : card.x + card.width + Theme.padding
            y: root.upright ? card.y + card.height + Theme.padding : Theme.padding
            width: parent.width - x - Theme.margin
            height: parent.height - y - Theme.padding

            ScrollList {
                x: -padding
                y: -padding
                width: parent.width + 2 * padding
                height: parent.height + 2 * padding
                BindSceneObject { name: "FriendsPanel" }
                BindSceneObject { name: "FriendsListScrollRect" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "ScrollViewContent" }
                }
            }

            Panel {
                anchors.centerIn: parent
                width: Math.min(parent.width, 640)
                height: noFriends.height + 2 * Theme.padding
                visible: false
                BindSceneObject { name: "NoFriendsPanel" }

                Column {
                    id: noFriends
                    x: Theme.padding
                    y: Theme.padding
                    width: parent.width - 2 * x
                    spacing: Theme.gap

                    Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; term: "Lumora/Social/SocialTabTitle" }
                    Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/Social/SocialBody" }
                }
            }

            Spinner {
                anchors.centerIn: parent
                visible: false
                BindSceneObject { name: "WaitingPanel" }
            }
            Spinner {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 48
                visible: false
                BindSceneObject { name: "WaitingForDataSpinner" }
            }
        }
    }
}
