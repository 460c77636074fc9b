import QtQuick
import Corvanta

// The Social tab: the buttons to the friend requests, to adding a friend and to a new chat over every
// chat of the player, newest first; the word that there is nobody yet; or the wait while the lists load.
Item {
    anchors.fill: parent

    Script { type: "SocialUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Flow {
            id: bar
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.gap
            BindSceneObject { name: "FriendsButtonBar" }

            Item {
                width: requests.width
                height: requests.height
                BindSceneObject { name: "RequestsButton" }

                Button { id: requests; term: "Lumora/Button/FriendRequests"; BindButton { name: "RequestsButton" } }
                Badge {
                    anchors { right: parent.right; top: parent.top; margins: -Theme.gap / 2 }
                    visible: false
                    color: Theme.coral
                    BindText { name: "RequestsCountText" }
                    BindSceneObject { name: "RequestsCount" }
                }
            }
            Button { term: "Lumora/Button/AddFriend"; BindButton { name: "AddFriendButton" } BindSceneObject { name: "AddFriendButton" } }
            PrimaryButton { term: "Lumora/Button/NewGroup"; BindButton { name: "NewGroupButton" } BindSceneObject { name: "NewGroupButton" } }
        }

        ScrollList {
            x: Theme.margin - padding
            y: bar.y + bar.height + Theme.gap
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding
            BindSceneObject { name: "FriendsPanel" }

            content: Column {
                width: parent.width
                spacing: Theme.gap
                BindSceneObject { name: "ScrollViewContent" }
            }
        }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 640)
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
                PrimaryButton {
                    anchors.horizontalCenter: parent.horizontalCenter
                    term: "Lumora/Button/AddFriend"
                    BindButton { name: "AddFriendButton" }
                }
            }
        }

        Spinner {
            anchors.centerIn: parent
            visible: false
            BindSceneObject { name: "WaitingPanel" }
        }
    }
}
