import QtQuick
import Corvanta

// Every friend on a console, each with a tick, and the button that starts the chat with those ticked.
Item {
    anchors.fill: parent

    Script { type: "SelectFriendsForChatUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors { fill: parent; margins: Theme.gap }

            Column {
                id: top
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.gap

                Heading { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/Social/NewChat/Title" }
                Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/Social/NewChat/Body" }
            }
            ScrollList {
                x: Theme.padding - padding
                y: top.y + top.height + Theme.gap
                width: parent.width - 2 * x
                height: done.y - y - Theme.gap
                BindSceneObject { name: "ScrollRect" }

                content: Column {
                    width: parent.width
                    spacing: Theme.gap / 2
                    BindSceneObject { name: "ScrollViewContent" }
                }
            }
            PrimaryButton {
                id: done
                anchors { right: parent.right; rightMargin: Theme.padding }
                y: parent.height - height - Theme.padding
                term: "Lumora/Button/Done"
                BindButton { name: "DoneButton" }
                BindSceneObject { name: "DoneButton" }
            }
        }
    }
}
