import QtQuick
import Corvanta

// Says that the game cannot reach its servers.
Item {
    objectName: "ConnectionUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/Connect/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Connect/Body" },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "General/Button/Cancel"; BindButton { name: "CloseButton" } }
                    PrimaryButton { term: "General/Button/OK"; BindButton { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
