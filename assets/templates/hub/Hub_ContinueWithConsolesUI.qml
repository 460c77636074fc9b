import QtQuick
import Corvanta

// While a console's account is linked: first that it is being made, then that it is ready.
Item {
    anchors.fill: parent

    Script { type: "ContinueWithConsolesUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding
            BindSceneObject { name: "CreatingAccountParent" }

            Spinner { anchors.horizontalCenter: parent.horizontalCenter }
            Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/LogIn/Console/CreatingAccount" }
        }
        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding
            BindSceneObject { name: "SuccessParent" }

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Check"; tint: Theme.success }
            Heading { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/LogIn/Console/AccountCreated" }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                term: "Hub/LogIn/Console/Welcome"
                BindLocalisedText { name: "WelcomeMessage" }
            }
        }
    }
}
