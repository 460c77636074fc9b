import QtQuick
import Corvanta

// The message box of the hub's button popups, over the sheet: a title, a body, and up to two buttons, the
// main one in coral. Code shows only the parts that an opening uses. The popup's template puts it beside
// its script and its binding manager. Over the whole window it keeps the width it has on the sheet.
Scrim {
    visible: false
    BindSceneObject { name: "Panel" }

    Panel {
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * Theme.padding, 720)
        height: column.y + column.height + Theme.padding
        BindSceneObject { name: "Content" }

        Column {
            id: column
            x: Theme.padding
            y: Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.padding

            Heading {
                width: parent.width - 72
                wrapMode: Text.Wrap
                BindSceneObject { name: "TitleText" }
                BindLocalisedText { name: "TitleText" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                BindSceneObject { name: "BodyText" }
                BindLocalisedText { name: "BodyText" }
            }
            Row {
                anchors.right: parent.right
                spacing: Theme.gap

                Button {
                    BindButton { name: "CancelButton" }
                    BindLocalisedText { name: "CancelButtonText" }
                }
                PrimaryButton {
                    BindButton { name: "ConfirmButton" }
                    BindLocalisedText { name: "ConfirmButtonText" }
                }
            }
        }
        IconButton {
            anchors { right: parent.right; top: parent.top; margins: 20 }
            icon: "Close"
            color: Theme.sand
            BindButton { name: "ExitButton" }
        }
    }
}
