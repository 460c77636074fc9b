import QtQuick
import Corvanta

// Lies over a game whose connection was lost, while it is being restored.
Item {
    objectName: "ReconnectingUI"
    anchors.fill: parent

    BindingManager { name: "ReconnectingUI" }
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }
        Panel {
            anchors.centerIn: parent
            width: notice.width + 2 * Theme.margin
            height: 136

            Row {
                id: notice
                anchors.centerIn: parent
                spacing: 24

                Spinner { tint: Theme.sea }
                Heading { height: 64; term: "Connection/Reconnecting" }
            }
        }
    }
}
