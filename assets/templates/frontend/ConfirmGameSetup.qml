import QtQuick
import Corvanta

// Asks to go on with a game's set-up before its lobby is made.
Item {
    objectName: "ConfirmGameSetup"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/ConfirmSetup/Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/ConfirmSetup/Body" },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "General/Button/Back"; BindButton { name: "BackButton" } }
                    PrimaryButton { term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
