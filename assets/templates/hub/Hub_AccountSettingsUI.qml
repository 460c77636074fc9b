import QtQuick
import Corvanta

// How the player signs in and leaves: a new password, a code from another device, sign out, and deletion.
Item {
    anchors.fill: parent

    Script { type: "AccountSettingsUI" }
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
                term: "Lumora/Button/AccountSettings"
            }
        }

        ScrollList {
            x: Theme.margin - padding
            y: header.y + header.height + Theme.padding
            width: parent.width - 2 * x
            height: parent.height - y - Theme.padding

            content: Column {
                width: parent.width
                spacing: Theme.gap

                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.slate
                    term: "Lumora/AccountSettings/Account/Description"
                    BindLocalisedText { name: "AccountDescription" }
                }
                Text {
                    width: parent.width
                    textFormat: Text.PlainText
                    wrapMode: Text.WrapAnywhere
                    color: Theme.ink
                    font { family: Theme.bodyFont; pixelSize: Theme.bodySize; weight: Font.DemiBold }
                    Script { type: "Text" }
                    BindText { name: "EmailText" }
                }
                Button {
                    width: parent.width
                    term: "Lumora/AccountSettings/ChangePassword"
                    BindButton { name: "ChangePasswordButton" }
                    BindLocalisedText { name: "ChangePasswordButton" }
                }
                Button {
                    width: parent.width
                    term: "Lumora/Button/ConnectWithCode"
                    BindButton { name: "EnterRemoteLoginCodeButton" }
                    BindSceneObject { name: "EnterRemoteLoginCodeButton" }
                }
                Column {
                    width: parent.width
                    spacing: 8
                    visible: false
                    BindSceneObject { name: "NotificationGroup" }
                    Toggle {
                        width: parent.width
                        term: "Lumora/AccountSettings/Notifications/Title"
                        BindToggle { name: "NotificationToggle" }
                    }
                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/AccountSettings/Notifications/Description" }
                }
                Column {
                    width: parent.width
                    spacing: 8
                    visible: false
                    BindSceneObject { name: "LanguageOptions" }
                    Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/AccountSettings/Language" }
                    Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/AccountSettings/Language/Description" }
                }
                Item { width: 1; height: Theme.gap }
                PrimaryButton { width: parent.width; term: "Lumora/Button/LogOut"; BindButton { name: "LogoutButton" } }
                Button { width: parent.width; color: Theme.paper; term: "Lumora/Button/DeleteAccount"; BindButton { name: "DeleteAccountButton" } }
            }
        }
    }
}
