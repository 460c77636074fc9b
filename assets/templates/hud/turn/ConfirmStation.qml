import QtQuick
import Corvanta

// Asks whether to build the chosen station, and what it will cost.
Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "ConfirmStationUI" }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Dialog {
            term: "In-Game/Text/Station_Confirm_Title"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "Message" } },
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    Button { term: "General/Button/Back"; BindButton { name: "CancelButton" } BindSceneObject { name: "CancelButton" } }
                    PrimaryButton { term: "In-Game/Button/BuildStation"; BindButton { name: "ConfirmButton" } BindSceneObject { name: "ConfirmButton" } }
                }
            ]

            PauseCloseButton {}
        }
    }
}
