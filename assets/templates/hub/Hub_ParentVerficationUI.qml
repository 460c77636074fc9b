import QtQuick
import Corvanta

// Waiting for a parent's yes, or told their no: what happens next, the parent's mail again, another address,
// and signing out.
Item {
    anchors.fill: parent

    Script { type: "ParentVerficationUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        // The message sits in the middle of the room that the buttons leave.
        Item {
            id: message
            anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: Theme.margin }
        }
        Column {
            anchors { left: message.left; right: message.right; verticalCenter: message.verticalCenter }
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Mail"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; BindLocalisedText { name: "TitleText" } }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; BindLocalisedText { name: "BodyText" } }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; color: Theme.slate; BindLocalisedText { name: "HintText" } }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.bold: true
                color: Theme.sea
                visible: false
                BindSceneObject { name: "ResendResultText" }
                BindLocalisedText { name: "ResendResultText" }
            }
        }
        Column {
            id: buttons
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            PrimaryButton { width: parent.width; term: "Lumora/ParentVerification/Waiting/Resend"; BindButton { name: "ResendButton" } }
            Button { width: parent.width; term: "Lumora/ParentVerification/Waiting/DifferentEmail"; BindButton { name: "DifferentEmailButton" } }
            Button { width: parent.width; color: Theme.paper; term: "Lumora/Button/LogOut"; BindButton { name: "CloseLumoraButton" } }
        }
    }
}
