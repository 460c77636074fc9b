import QtQuick
import Corvanta

// The maker's other games, one row each, under a title; an empty list says that more are on their way.
Item {
    anchors.fill: parent

    Script { type: "AllGamesUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Heading {
            id: title
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            elide: Text.ElideRight
            term: "Lumora/AllGames/Title"
        }
        Label {
            x: Theme.margin
            y: title.y + title.height + Theme.padding
            width: parent.width - 2 * x
            wrapMode: Text.Wrap
            color: Theme.slate
            visible: games.children.length === 0
            term: "Lumora/AllGames/Empty"
        }
        ScrollList {
            x: Theme.margin - padding
            y: title.y + title.height + Theme.padding
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            content: Column {
                id: games
                width: parent.width
                spacing: Theme.gap
                BindSceneObject { name: "GamesContent" }
            }
        }
    }
}
