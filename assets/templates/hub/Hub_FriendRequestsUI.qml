import QtQuick
import Corvanta

// The friend requests still to answer, newest last, under a title and the way back.
Item {
    anchors.fill: parent

    Script { type: "FriendRequestsUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Item {
            id: header
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            height: 64

            IconButton {
                id: back
                anchors.verticalCenter: parent.verticalCenter
                icon: "Back"
                color: Theme.paper
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Social/FriendRequest/Title"
            }
        }

        ScrollList {
            x: Theme.margin - padding
            y: header.y + header.height + Theme.gap
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            content: Column {
                width: parent.width
                spacing: Theme.gap
                BindSceneObject { name: "FriendRequestsContent" }
            }
        }
    }
}
