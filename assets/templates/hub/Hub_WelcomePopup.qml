import QtQuick
import Corvanta

// What the hub is, over the welcome screen, for the games that ask.
Item {
    anchors.fill: parent

    Script { type: "WelcomePopup" }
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
                spacing: Theme.gap

                Heading { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/Welcome/WhatIsLumora" }
                Repeater {
                    model: ["Lumora/Welcome/Body1", "Lumora/Welcome/Body2", "Lumora/Welcome/Body4", "Lumora/Welcome/Body5"]
                    Label {
                        required property string modelData
                        width: column.width
                        wrapMode: Text.Wrap
                        term: modelData
                    }
                }
                PrimaryButton {
                    anchors.right: parent.right
                    term: "Lumora/Button/OK"
                    BindButton { name: "BackButton" }
                }
            }
        }
    }
}
