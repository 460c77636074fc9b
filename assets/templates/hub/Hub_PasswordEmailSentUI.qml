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
            // A column that reads easily, however wide the window.
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 720)
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Mail"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/PasswordReset/EmailSent/Title" }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/PasswordReset/EmailSent/Body" }
        }
        PrimaryButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
            width: Math.min(parent.width - 2 * Theme.margin, 480)
            term: "Lumora/Button/Continue"
            BindButton { name: "HomeButton" }
        }
    }
}
