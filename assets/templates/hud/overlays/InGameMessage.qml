import QtQuick
import Corvanta

Item {
    anchors.fill: parent

    BindingManager {}
    Script { type: "MessagePopupInGame" }

    Scrim {
        visible: false

        BindSceneObject { name: "Panel" }
        Dialog {
            heading.data: BindLocalisedText { name: "Title" }
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "Message" } },
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.slate

                    BindSceneObject { name: "SubcontainerTextParent" }
                    BindLocalisedText { name: "SubcontainerText" }
                },
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap

                    Button { term: "General/Button/Back"; BindButton { name: "CancelButton" } BindLocalisedText { name: "CancelButtonLabel" } }
                    PrimaryButton { term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } BindLocalisedText { name: "ConfirmButtonLabel" } }
                }
            ]
        }
    }
}
