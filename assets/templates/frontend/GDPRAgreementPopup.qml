import QtQuick
import Corvanta

// Asks the player to accept the terms of use and the privacy policy, which its links open.
Item {
    objectName: "GDPRAgreementPopup"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            width: 960
            term: "Menus/Terms/ScreenTitle"
            content: [
                Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Terms/Intro" },
                Row {
                    width: parent.width

                    // The box's press reaches to its label, where the gap would be, so that a finger finds it.
                    CheckBox { id: terms; width: implicitWidth + Theme.gap; BindToggle { name: "TermsToggle" } }
                    Label {
                        width: parent.width - terms.width
                        anchors.verticalCenter: terms.verticalCenter
                        wrapMode: Text.Wrap
                        term: "Menus/Terms/Accept"
                        BindLocalisedText { name: "TermsOfUseLabel" }
                    }
                },
                Row {
                    width: parent.width

                    // The box's press reaches to its label, where the gap would be, so that a finger finds it.
                    CheckBox { id: privacy; width: implicitWidth + Theme.gap; BindToggle { name: "PrivacyToggle" } }
                    Label {
                        width: parent.width - privacy.width
                        anchors.verticalCenter: privacy.verticalCenter
                        wrapMode: Text.Wrap
                        term: "Menus/Privacy/Accept"
                        BindLocalisedText { name: "PrivacyPolicyLabel" }
                    }
                },
                Row {
                    anchors.right: parent.right
                    spacing: 24

                    Button { term: "Menus/Terms/Read"; visible: false; BindButton { name: "ReadTermsButton" } }
                    PrimaryButton { term: "General/Button/Confirm"; BindButton { name: "ConfirmButton" } }
                }
            ]
        }
    }
}
