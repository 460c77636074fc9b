import QtQuick
import Corvanta

// The password of an account that exists: whose it is, the password, the error under it, and sign in.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithEmail_LoginUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/LogIn/Title2" }
            Row {
                width: parent.width
                spacing: Theme.gap
                Rectangle {
                    width: 64
                    height: 64
                    radius: 32
                    color: Theme.sand
                    Art { anchors { fill: parent; margins: 12 } sprite: "Icon_Person"; tint: Theme.ink }
                    Picture { anchors.fill: parent; BindRawImage { name: "AvatarImage" } }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 80
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.ink
                        font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                        Script { type: "Text" }
                        BindText { name: "UsernameText" }
                    }
                    Text {
                        width: parent.width
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.slate
                        font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
                        Script { type: "Text" }
                        BindText { name: "EmailText" }
                    }
                }
            }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/LogIn/Password" }
            TextField {
                width: parent.width
                password: true
                characterLimit: 128
                term: "Lumora/LogIn/Password/Hint"
                BindInputField { name: "PasswordInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                term: "Lumora/LogIn/Error_InvalidPassword"
                BindSceneObject { name: "PasswordErrorText" }
            }
            Button { color: Theme.paper; term: "Lumora/LogIn/ForgotPassword"; BindButton { name: "ForgotPasswordButton" } }
            Item { width: 1; height: Theme.gap }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.slate
                font.pixelSize: Theme.smallSize
                term: "Lumora/PrivacyPolicy/PrivacyPolicyLink"
                Script { type: "TextUrlHandler" }
            }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/Inputs/Back"; BindButton { name: "BackButton" } }
            PrimaryButton { term: "Lumora/Button/LogIn"; BindButton { name: "LoginButton" } }
        }
    }
}
