import QtQuick
import Corvanta

// The reset link is in the mail: what to do with it, and one way on.
Item {
    anchors.fill: parent

    Script { type: "PasswordEmailSentUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Mail"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/PasswordReset/EmailSent/Title" }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/PasswordReset/EmailSent/Body" }
        }
        PrimaryButton {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            term: "Lumora/Button/Continue"
            BindButton { name: "HomeButton" }
        }
    }
}
