import QtQuick
import Corvanta

// Asks for the gamepad that went away.
Item {
    objectName: "ControllerReconnectPopup"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/Gamepad/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Gamepad/Body" },
                PrimaryButton { anchors.right: parent.right; term: "General/Button/OK"; BindButton { name: "CancelButton" } }
            ]
        }
    }
}
