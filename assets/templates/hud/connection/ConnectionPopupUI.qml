import QtQuick
import Corvanta

// Asks what to do about a connection that did not come back.
Item {
    objectName: "ConnectionPopupUI"
    anchors.fill: parent

    BindingManager { name: "ConnectionPopupUI" }
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }
        Dialog {
            term: "Connection/LostTitle"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Connection/LostBody" },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "Connection/Quit"; BindButton { name: "QuitButton" } }
                    PrimaryButton { term: "Connection/TryAgain"; BindButton { name: "ReconnectButton" } }
                }
            ]
        }
    }
}
