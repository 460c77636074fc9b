import QtQuick
import Corvanta

// A few seconds of welcome before the profile.
Item {
    anchors.fill: parent

    Script { type: "CreateAccount_ThankYouUI"; property real duration: 5 }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Check"; tint: Theme.sea }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/CreateAccount/ThankYou" }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/CreateAccount/AccountCreatedBody" }
        }
    }
}
