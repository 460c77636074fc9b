import QtQuick
import Corvanta

// The ways to sign in, one button each; code shows those that this device offers.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithProviderUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        IconButton {
            id: back
            x: Theme.padding
            y: Theme.padding
            icon: "Back"
            BindButton { name: "BackButton" }
        }

        Column {
            anchors { left: parent.left; right: parent.right; top: back.bottom; margins: Theme.margin; topMargin: Theme.padding }
            spacing: Theme.padding

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/LogIn/Title" }
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/LogIn/Select" }

            Column {
                width: parent.width
                spacing: Theme.gap

                Button { width: parent.width; icon: "Mail"; term: "Lumora/LogIn/ContinueEmail"; BindButton { name: "SignInWithEmailButton" } }
                Button { width: parent.width; term: "Lumora/LogIn/ContinueApple"; BindButton { name: "SignInWithAppleButton" } }
                Button { width: parent.width; term: "Lumora/LogIn/ContinueFacebook"; BindButton { name: "SignInWithFacebookButton" } }
                Button { width: parent.width; term: "Lumora/LogIn/ContinueGoogle"; BindButton { name: "SignInWithGoogleButton" } }
                Button { width: parent.width; icon: "Gamepad"; term: "Lumora/LogIn/ContinueNintendo"; BindButton { name: "SignInWithNintendoButton" } }
                Button { width: parent.width; icon: "Gamepad"; term: "Lumora/LogIn/ContinuePlayStation"; BindButton { name: "SignInWithPS4Button" } }
                Button { width: parent.width; icon: "Gamepad"; term: "Lumora/LogIn/ContinueXbox"; BindButton { name: "SignInWithXboxButton" } }
            }
            Button {
                color: Theme.paper
                term: "Lumora/Button/PrivacyPolicy"
                BindButton { name: "PrivacyPolicyButton" }
            }
        }
    }
}
