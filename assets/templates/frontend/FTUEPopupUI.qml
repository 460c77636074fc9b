import QtQuick
import Corvanta

// The menus' tutorial offers. Code fills every text, and shows the buttons that each offer needs.
Item {
    objectName: "FTUEPopupUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        // Wide enough for three buttons side by side.
        Dialog {
            width: 960
            heading.data: BindLocalisedText { name: "Title" }
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "Message" } },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { BindButton { name: "SkipButton" } BindLocalisedText { name: "SkipButtonLabel" } }
                    Button { BindButton { name: "ConfirmButton2" } BindLocalisedText { name: "ConfirmButton2Label" } }
                    PrimaryButton { BindButton { name: "ConfirmButton1" } BindLocalisedText { name: "ConfirmButton1Label" } }
                }
            ]
        }
    }
}
