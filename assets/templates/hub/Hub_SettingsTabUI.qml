import QtQuick
import Corvanta

// The hub's settings on a console: sign out, the privacy policy and consent, deletion, and the versions.
Item {
    anchors.fill: parent

    Script { type: "SettingsTabUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Item {
            id: header
            x: Theme.margin
            y: Theme.padding
            width: parent.width - 2 * x
            height: 64

            IconButton {
                id: back
                anchors.verticalCenter: parent.verticalCenter
                icon: "Back"
                color: Theme.paper
                BindButton { name: "BackButton" }
            }
            Heading {
                anchors { left: back.right; leftMargin: Theme.gap; right: parent.right; verticalCenter: parent.verticalCenter }
                elide: Text.ElideRight
                term: "Lumora/Settings/Title"
            }
        }

        Column {
            x: Theme.margin
            y: header.y + header.height + Theme.padding
            width: parent.width - 2 * x
            spacing: Theme.gap

            PrimaryButton {
                width: parent.width
                term: "Lumora/Button/LogOut"
                BindButton { name: "LogoutButton" }
                BindSceneObject { name: "LogoutButton" }
            }
            Button { width: parent.width; term: "Lumora/Button/PrivacyPolicy"; BindButton { name: "PrivacyPolicyButton" } }
            Button { width: parent.width; term: "Lumora/Button/ReviewDataConsent"; BindButton { name: "ReviewConsentButton" } }
            Button { width: parent.width; term: "Lumora/Button/DeleteAccount"; BindButton { name: "DeleteAccountButton" } }
        }
        Column {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: 4
            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: Theme.slate
                font { family: Theme.bodyFont; pixelSize: Theme.smallSize }
                Script { type: "Text" }
                BindText { name: "AppVersionText" }
            }
            Text {
                width: parent.width
                textFormat: Text.PlainText
                color: Theme.slate
                font { family: Theme.bodyFont; pixelSize: Theme.smallSize }
                Script { type: "Text" }
                BindText { name: "BuildVersionText" }
            }
        }
    }
}
