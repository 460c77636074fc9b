import QtQuick
import Corvanta

// The other device is signed in now.
Item {
    anchors.fill: parent

    Script { type: "RemoteLoginSuccessfulUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Art { anchors.horizontalCenter: parent.horizontalCenter; width: 96; height: 96; sprite: "Icon_Check"; tint: Theme.success }
            Title { width: parent.width; horizontalAlignment: Text.AlignHCenter; term: "Lumora/RemoteLoginSuccessful/Connected" }
            Label { width: parent.width; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; term: "Lumora/RemoteLoginSuccessful/Subtitle" }
            PrimaryButton {
                anchors.horizontalCenter: parent.horizontalCenter
                term: "Lumora/Button/Continue"
                BindButton { name: "ContinueButton" }
            }
        }
    }
}
