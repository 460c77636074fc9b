import QtQuick
import Corvanta

// The parent's address: why it is asked for, the field, the error under it, and next.
Item {
    anchors.fill: parent

    Script { type: "ParentVerificationEmailAddressUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/ParentVerification/Email/Title" }
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/ParentVerification/Email/Body" }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/ParentVerification/Email/Label" }
            TextField {
                width: parent.width
                term: "Hub/EmailAddress/Hint"
                BindInputField { name: "ParentEmailInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                term: "Lumora/CreateAccount/ErrorInvalidEmail"
                BindSceneObject { name: "ErrorText" }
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
