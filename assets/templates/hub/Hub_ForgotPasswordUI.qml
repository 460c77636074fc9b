import QtQuick
import Corvanta

// The address that the reset link goes to: a label over the field, the error under it, and send.
Item {
    anchors.fill: parent

    Script { type: "ForgotPasswordUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            // A forgotten password's words, or a signed-in player's change of it from the settings.
            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/PasswordReset/Title"; BindLocalisedText { name: "TitleText" } }
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/PasswordReset/Body"; BindLocalisedText { name: "BodyText" } }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                term: "Lumora/PasswordReset/SignsOutEverywhere"
                visible: false
                BindSceneObject { name: "SignsOutNotice" }
            }
            Item { width: 1; height: Theme.gap }
            // A signed-in player is told where the link goes, and asked nothing.
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
                term: "Lumora/PasswordReset/LinkGoesTo"
                visible: false
                BindLocalisedText { name: "KnownAddressText" }
                BindSceneObject { name: "KnownAddressText" }
            }
            Column {
                width: parent.width
                spacing: Theme.gap
                BindSceneObject { name: "EmailEntry" }
                Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/CreateAccount/EnterEmail" }
                TextField {
                    width: parent.width
                    term: "Hub/EmailAddress/Hint"
                    BindInputField { name: "EmailInputField" }
                }
            }
            Text {
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Theme.coral
                font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
                Script { type: "Text" }
                BindText { name: "ErrorText" }
                BindSceneObject { name: "ErrorText" }
            }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/Inputs/Back"; BindButton { name: "BackButton" } }
            PrimaryButton { term: "Lumora/Button/Submit"; BindButton { name: "SubmitButton" } }
        }
    }
}
