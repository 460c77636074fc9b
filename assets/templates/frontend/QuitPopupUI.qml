import QtQuick
import Corvanta

// Asks whether to leave the game.
Item {
    objectName: "QuitPopupUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/Quit/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Quit/Body" },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "General/Button/Cancel"; BindButton { name: "CloseButton" } }
                    PrimaryButton { term: "Menus/Quit/Confirm"; BindButton { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
