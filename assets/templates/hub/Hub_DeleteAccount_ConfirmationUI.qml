import QtQuick
import Corvanta

// The account is gone: what that means, and the one way on, out of the hub.
Item {
    anchors.fill: parent

    Script { type: "DeleteAccount_ConfirmationUI" }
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

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Check"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/DeleteAccountConfirmation/Title" }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/DeleteAccountConfirmation/Body" }
        }
        PrimaryButton {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.margin }
            width: Math.min(parent.width - 2 * Theme.margin, 480)
            term: "Lumora/Button/CloseLumora"
            BindButton { name: "ConfirmButton" }
            BindSceneObject { name: "ConfirmButton" }
        }
    }
}
