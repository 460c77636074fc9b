import QtQuick
import Corvanta

// Over the sheet while the chat finds its connection again: the hub waits, and says so.
Item {
    anchors.fill: parent

    Script { type: "ReconnectingUI" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            height: column.height + 2 * Theme.padding

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.padding

                Spinner { anchors.horizontalCenter: parent.horizontalCenter; width: 96 }
                Heading {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    term: "Lumora/Popups/ChatDisconnection/Title"
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    term: "Lumora/Errors/Connecting"
                }
            }
        }
    }
}
