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
                    // The offer of the basic tutorial alone has it as its main action.
                    Button {
                        color: first.visible ? Theme.sand : Theme.coral
                        BindButton { name: "ConfirmButton2" }
                        BindLocalisedText { name: "ConfirmButton2Label" }
                    }
                    PrimaryButton { id: first; BindButton { name: "ConfirmButton1" } BindLocalisedText { name: "ConfirmButton1Label" } }
                }
            ]
        }
    }
}
