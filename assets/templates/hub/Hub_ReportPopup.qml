import QtQuick
import Corvanta

// Reporting a player: a tick for each reason, in the order the reasons are numbered, and the send button.
Item {
    anchors.fill: parent

    Script { type: "ReportPopup" }
    BindingManager {}

    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.padding, 720)
            height: column.y + column.height + Theme.padding
            scale: Theme.uprightScale(parent, width)

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.gap

                Heading { width: parent.width - 72; wrapMode: Text.Wrap; term: "Lumora/Social/Report/ReportUser" }
                Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/Social/Report/Description" }
                Repeater {
                    model: ["Cheating", "VerbalAbuse", "LeavingTheGameAFK", "HateSpeech", "OffensiveUsername", "Other"]

                    CheckBox {
                        required property string modelData
                        required property int index
                        width: column.width
                        term: "Lumora/Social/Report/" + modelData
                        BindToggle { name: "ReportToggle" + index }
                    }
                }
                PrimaryButton {
                    anchors.right: parent.right
                    term: "Lumora/Social/Report/Send"
                    BindButton { name: "SendReportButton" }
                }
            }
            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.sand
                BindButton { name: "CloseButton" }
            }
        }
    }
}
