import QtQuick
import Corvanta

// Cross-play: the offer to switch it on, or the notice that a game needs it. Code picks the form.
Item {
    objectName: "CrossplayPopupUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            heading.data: BindLocalisedText { name: "Title" }
            content: [
                Column {
                    width: parent.width
                    spacing: Theme.gap
                    BindSceneObject { name: "EnableCrossplayPanel" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Console/Text/CrossplayEnableBody" }
                    Label {
                        width: parent.width
                        wrapMode: Text.Wrap
                        color: Theme.slate
                        term: "Console/Text/CrossplayPlatformText"
                        BindLocalisedText { name: "CrossplayPlatformText" }
                    }
                },
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    visible: false
                    term: "Console/Text/CrossplayRequiredBody"
                    BindSceneObject { name: "CrossplayRequiredPanel" }
                },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { BindButton { name: "CancelButton" } BindLocalisedText { name: "CancelButtonLabel" } }
                    PrimaryButton { BindButton { name: "ConfirmButton" } BindLocalisedText { name: "ConfirmButtonLabel" } }
                }
            ]
        }
    }
}
