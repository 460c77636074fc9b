import QtQuick
import Corvanta

// A new account's first profile: the avatar, a name to keep or change, and one way on.
Item {
    anchors.fill: parent

    Script { type: "CreateProfileUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.padding

            Title {
                width: parent.width
                wrapMode: Text.Wrap
                term: "Lumora/Profile/CreateProfile"
            }
            // A child who must keep the given name learns that here, before typing another.
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.slate
                term: "Lumora/NameEntry/Body"
                BindLocalisedText { name: "BodyText" }
            }

            Item {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 176
                height: 176

                Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 6; color: Theme.ink } }
                // Until the player's picture has come, a plain figure holds its place. The catalogue's pictures are
                // round, on a clear ground, and fill the ring inside its border.
                Art {
                    anchors { fill: parent; margins: 26 }
                    sprite: "Icon_Person"
                    tint: Theme.ink
                }
                Picture {
                    anchors { fill: parent; margins: 6 }
                    BindSprite { name: "AvatarImage" }
                }
                IconButton {
                    anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                    icon: "Edit"
                    color: Theme.sea
                    BindButton { name: "EditAvatarButton" }
                }
            }

            Column {
                width: parent.width
                spacing: 8

                Label {
                    width: parent.width
                    font.weight: Font.DemiBold
                    term: "Lumora/Profile/DisplayName"
                }
                TextField {
                    width: parent.width
                    characterLimit: 24
                    term: "Lumora/Profile/DisplayName"
                    BindInputField { name: "NameInputField" }
                    BindSceneObject { name: "NameInputField" }
                }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.coral
                    visible: false
                    BindSceneObject { name: "ErrorText" }
                    BindLocalisedText { name: "ErrorText" }
                }
            }
        }

        PrimaryButton {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            term: "Lumora/Button/Continue"
            BindButton { name: "ConfirmButton" }
        }
    }
}
