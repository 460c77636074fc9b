import QtQuick
import Corvanta

// A new account's password: the address it is for, the password twice, the error under them, the opt-in,
// and make the account.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithEmail_CreateAccountUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Hub/EmailPassword/ChooseTitle" }
            Text {
                width: parent.width
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.slate
                font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
                Script { type: "Text" }
                BindText { name: "EmailText" }
            }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/LogIn/Password" }
            TextField { width: parent.width; password: true; characterLimit: 128; term: "Lumora/LogIn/Password/Hint"; BindInputField { name: "Password1InputField" } }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/CreateAccount/ConfirmPassword" }
            TextField { width: parent.width; password: true; characterLimit: 128; term: "Lumora/LogIn/Password/Hint"; BindInputField { name: "Password2InputField" } }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                BindSceneObject { name: "PasswordErrorText" }
                BindLocalisedText { name: "PasswordErrorText" }
            }
            CheckBox {
                width: parent.width
                term: "Lumora/CreateAccount/MarketingOptIn"
                BindToggle { name: "MarketingOptInToggle" }
                BindSceneObject { name: "MarketingOptIn" }
            }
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
            PrimaryButton { term: "Lumora/Button/Continue"; BindButton { name: "CreateAccountButton" } }
        }
    }
}
