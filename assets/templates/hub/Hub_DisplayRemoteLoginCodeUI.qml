import QtQuick
import Corvanta

// A code for another device to type, how to do it, and the time the code has left.
Item {
    anchors.fill: parent

    Script { type: "DisplayRemoteLoginCodeUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            id: steps
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.padding

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/RemoteLoginCodeDisplay/Title" }
            Repeater {
                model: ["Lumora/RemoteLoginCodeDisplay/Step1", "Lumora/RemoteLoginCodeDisplay/Step2",
                        "Lumora/RemoteLoginCodeDisplay/Step3", "Lumora/RemoteLoginCodeDisplay/Step4"]
                Row {
                    required property string modelData
                    required property int index
                    width: steps.width
                    spacing: Theme.gap
                    Badge { anchors.verticalCenter: parent.verticalCenter; color: Theme.sea; text: index + 1 }
                    Label { width: steps.width - 64; wrapMode: Text.Wrap; term: modelData }
                }
            }
            Rectangle {
                width: parent.width
                height: 160
                radius: Theme.radius
                color: Theme.ink
                Text {
                    anchors.centerIn: parent
                    textFormat: Text.PlainText
                    color: Theme.paper
                    font { family: Theme.titleFont; pixelSize: 88; weight: Font.Bold; letterSpacing: 16 }
                    Script { type: "Text" }
                    BindText { name: "CodeText" }
                }
            }
            Row {
                spacing: Theme.gap
                Art { anchors.verticalCenter: parent.verticalCenter; width: 32; height: 32; sprite: "Icon_Clock"; tint: Theme.slate }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.slate
                    BindText { name: "ExpiryText" }
                }
            }
            // How the code looks on the phone that types it.
            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: phoneRow.width + 2 * Theme.padding
                height: 112
                radius: Theme.radius
                color: Theme.field
                border { width: 3; color: Theme.ink }
                Row {
                    id: phoneRow
                    anchors.centerIn: parent
                    spacing: Theme.gap
                    Art { anchors.verticalCenter: parent.verticalCenter; width: 40; height: 40; sprite: "Icon_Phone"; tint: Theme.slate }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        color: Theme.ink
                        font { family: Theme.titleFont; pixelSize: 32; weight: Font.Bold; letterSpacing: 4 }
                        Script { type: "Text" }
                        BindText { name: "PhonePreviewText" }
                    }
                }
            }
            Button {
                color: Theme.paper
                term: "Hub/RemoteLoginCode/DebugSignIn"
                BindButton { name: "DebugButtons" }
            }
        }
    }
}
