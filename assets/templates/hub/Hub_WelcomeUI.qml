import QtQuick
import Corvanta

// The hub's front door, on the sheet: what the hub is for, and the ways in.
Item {
    anchors.fill: parent

    Script { type: "WelcomeUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        IconButton {
            anchors { right: parent.right; top: parent.top; margins: Theme.padding }
            icon: "Back"
            BindButton { name: "WelcomeBackButton" }
        }

        Column {
            id: column
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.margin }
            spacing: Theme.padding

            Art {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 120
                height: 120
                sprite: "Icon_People"
                tint: Theme.sea
            }
            Title {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                term: "Lumora/Welcome/Title"
            }
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                color: Theme.slate
                term: "Lumora/Welcome/Subtitle"
            }
            // Why the game sent the player here, when something it offers needs an account.
            Label {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font.weight: Font.DemiBold
                term: "Lumora/Welcome/SignInForOnline"
                visible: false
                BindLocalisedText { name: "SignInReasonText" }
                BindSceneObject { name: "SignInReasonText" }
            }
            Column {
                id: bullets
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 560)
                spacing: Theme.gap

                Repeater {
                    model: ["Lumora/Welcome/Body1", "Lumora/Welcome/Body2", "Lumora/Welcome/Body4"]
                    Row {
                        required property string modelData
                        width: bullets.width
                        spacing: Theme.gap
                        Rectangle { anchors.verticalCenter: parent.verticalCenter; width: 12; height: 12; radius: 6; color: Theme.coral }
                        Label { width: bullets.width - 28; wrapMode: Text.Wrap; term: modelData }
                    }
                }
            }
            Item { width: 1; height: Theme.gap }
            PrimaryButton {
                id: signIn
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 560)
                term: "Lumora/LogIn/Title"
                BindButton { name: "WelcomeButton" }
            }
            // The main action when it is the only way in.
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 560)
                color: signIn.visible ? Theme.sand : Theme.coral
                icon: "Mail"
                term: "Lumora/LogIn/ContinueEmail"
                BindButton { name: "ContinueWithEmailButton" }
            }
            Button {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, 560)
                term: "Lumora/Button/ConnectWithCode"
                BindButton { name: "ConnectWithCodeButton" }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gap
                Button {
                    color: Theme.paper
                    term: "Lumora/Welcome/WhatIsLumora"
                    BindButton { name: "HelpButton" }
                }
                Button {
                    color: Theme.paper
                    term: "Lumora/Button/CloseLumora"
                    BindButton { name: "CloseLumoraButton" }
                }
            }
        }
    }
}
