import QtQuick
import Corvanta

// The avatar catalogue as a grid of faces under a title and the way back; the player's own is ticked.
Item {
    anchors.fill: parent

    Script { type: "FTUEPickAvatarUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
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
                term: "Lumora/Profile/AvatarTitle"
            }
        }

        ScrollList {
            x: Theme.margin - padding
            y: header.y + header.height + Theme.padding
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            // As many whole cells as fit in a row, the rows centred.
            content: Flow {
                readonly property int cell: 152
                x: (parent.width - width) / 2
                width: Math.max(1, Math.floor((parent.width + spacing) / (cell + spacing))) * (cell + spacing) - spacing
                spacing: Theme.padding
                BindSceneObject { name: "AvatarsContent" }
            }
        }
    }
}
