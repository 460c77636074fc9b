import QtQuick
import Corvanta

// Waiting for the address to be confirmed: what to do with the mail, the mail again, and the way back to a
// mistyped address.
Item {
    anchors.fill: parent

    Script { type: "CheckEmailUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            // A column that reads easily, however wide the window.
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 720)
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Mail"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/CreateAccount/AlmostThere/Title" }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                term: "Lumora/CreateAccount/AlmostThere/OpenTheLink"
                BindLocalisedText { name: "BodyText" }
                Script { type: "TextUrlHandler" }
            }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/CreateAccount/AlmostThere/Resend/Body" }
        }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/CreateAccount/AlmostThere/OtherAddress"; BindButton { name: "BackButton" } }
            Button {
                term: "Lumora/CreateAccount/AlmostThere/Resend/Button"
                BindButton { name: "ResendButton" }
                BindSceneObject { name: "ResendButton" }
            }
        }
    }
}
