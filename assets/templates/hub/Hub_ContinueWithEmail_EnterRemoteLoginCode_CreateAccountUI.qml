import QtQuick
import Corvanta

// The mailed code for an address that has no password: a new account, or one that signs in by code. The
// hub does not say which, so the words fit both. Six boxes, the error under them, the opt-in, the way to a
// password instead, and enter.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithEmail_EnterRemoteLoginCode_CreateAccountUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Hub/EmailRemoteCodeLogin/CodeTitle" }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                term: "Hub/EmailRemoteCodeLogin/Explanation"
                BindLocalisedText { name: "ExplanationText" }
                Script { type: "TextUrlHandler" }
            }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/LoginCode/LogInCode" }
            HubCodeBoxes {
                width: parent.width
                BindInputField { name: "CodeInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                BindSceneObject { name: "ErrorText" }
                BindLocalisedText { name: "ErrorText" }
            }
            Item { width: 1; height: Theme.gap }
            CheckBox {
                width: parent.width
                term: "Lumora/CreateAccount/MarketingOptIn"
                BindToggle { name: "MarketingOptInToggle" }
                BindSceneObject { name: "MarketingOptIn" }
            }
            Button { color: Theme.paper; term: "Hub/EmailRemoteCodeLogin/UsePasswordInstead"; BindButton { name: "UsePasswordButton" } }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/Inputs/Back"; BindButton { name: "BackButton" } }
            PrimaryButton { term: "Lumora/Button/Continue"; BindButton { name: "EnterButton" } }
        }
    }
}
