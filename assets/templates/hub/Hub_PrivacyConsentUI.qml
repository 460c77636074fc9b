import QtQuick
import Corvanta

// The privacy question, over the welcome screen: what the hub keeps, a link to the whole policy, and the
// two answers.
Item {
    anchors.fill: parent

    Script { type: "PrivacyConsentUI" }
    BindingManager {}

    Scrim {
        BindSceneObject { name: "Panel" }

        Panel {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.padding
            height: column.y + column.height + Theme.padding

            Column {
                id: column
                x: Theme.padding
                y: Theme.padding
                width: parent.width - 2 * x
                spacing: Theme.padding

                Heading { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/PrivacyConsent/Title" }
                Label {
                    width: parent.width
                    wrapMode: Text.Wrap
                    BindLocalisedText { name: "BodyText" }
                }
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/PrivacyConsent/Body2" }
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/PrivacyConsent/Body3" }
                Label {
                    objectName: "PrivacyLink"
                    width: parent.width
                    wrapMode: Text.Wrap
                    term: "Lumora/PrivacyPolicy/PrivacyPolicyLink"
                    Script { type: "TextUrlHandler" }
                }
                Row {
                    anchors.right: parent.right
                    spacing: Theme.gap
                    Button { term: "Lumora/Button/Deny"; BindButton { name: "DenyButton" } }
                    PrimaryButton { term: "Lumora/Button/Approve"; BindButton { name: "ApproveButton" } }
                }
            }
        }
    }
}
