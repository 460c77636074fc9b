import QtQuick
import Corvanta

// The e-mail address form: a label over the field, the error under it, and next at the bottom.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithEmail_AddressUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/LogIn/ContinueEmail" }
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/LoginCode/LoginCodeDescription" }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/CreateAccount/EnterEmail" }
            TextField {
                width: parent.width
                term: "Hub/EmailAddress/Hint"
                BindInputField { name: "EmailInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                term: "Lumora/CreateAccount/ErrorInvalidEmail"
                BindSceneObject { name: "ErrorText" }
            }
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
            PrimaryButton { term: "Lumora/Button/Next"; BindButton { name: "NextButton" } }
        }
    }
}
