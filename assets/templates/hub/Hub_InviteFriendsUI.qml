import QtQuick
import Corvanta

// After a new profile: pass the friend code on to people who do not play yet, or go on into the hub.
Item {
    anchors.fill: parent

    Script { type: "InviteFriendsUI" }
    BindingManager {}

    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        IconButton {
            x: Theme.margin
            y: Theme.padding
            icon: "Back"
            color: Theme.paper
            BindButton { name: "BackButton" }
        }
        Column {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 120; height: 120; sprite: "Icon_People"; tint: Theme.ink }
            Heading {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                term: "Lumora/Social/ExternalInvite/Title"
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                term: "Lumora/Social/ExternalInvite/Body"
            }
            Column {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap

                PrimaryButton { anchors.horizontalCenter: parent.horizontalCenter; term: "Lumora/Button/ExternalInvite"; BindButton { name: "InviteButton" } }
                Button { anchors.horizontalCenter: parent.horizontalCenter; term: "Lumora/Button/Continue"; BindButton { name: "ConfirmButton" } }
            }
        }
    }
}
