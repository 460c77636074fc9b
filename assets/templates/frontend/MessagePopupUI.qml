import QtQuick
import Corvanta

// The general popup. Code fills every text, and shows the buttons that it needs.
Item {
    objectName: "MessagePopupUI"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            id: dialog
            heading.rightPadding: 72
            heading.data: BindLocalisedText { name: "Title" }
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; BindLocalisedText { name: "Message" } },
                Panel {
                    width: parent.width
                    height: sub.implicitHeight + 2 * Theme.gap
                    color: Theme.sand
                    BindSceneObject { name: "SubcontainerTextParent" }

                    Label {
                        id: sub
                        x: Theme.padding
                        y: Theme.gap
                        width: parent.width - 2 * x
                        wrapMode: Text.Wrap
                        BindLocalisedText { name: "SubcontainerText" }
                    }
                },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { BindButton { name: "CancelButton" } BindLocalisedText { name: "CancelButtonLabel" } }
                    PrimaryButton { BindButton { name: "ConfirmButton" } BindLocalisedText { name: "ConfirmButtonLabel" } }
                }
            ]

            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.inkLight
                BindButton { name: "CloseButton" }
            }
        }
    }
}
