import QtQuick
import Corvanta

// Asks a player who keeps winning what they think of the game, one question at a time.
Item {
    objectName: "RateThisApp"
    anchors.fill: parent

    BindingManager {}
    Scrim {
        visible: false
        BindSceneObject { name: "Panel" }

        Dialog {
            term: "Menus/Rate/Title"
            content: [
                Column {
                    width: parent.width
                    spacing: Theme.padding
                    BindSceneObject { name: "RTAQuery" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Rate/Query" }
                    Row {
                        anchors.right: parent.right
                        spacing: 24
                        Button { term: "General/Button/No"; BindButton { name: "NoButton" } }
                        PrimaryButton { term: "General/Button/Yes"; BindButton { name: "YesButton" } }
                    }
                },
                Column {
                    width: parent.width
                    spacing: Theme.padding
                    visible: false
                    BindSceneObject { name: "RTAImprove" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Rate/Improve" }
                    TextField { width: parent.width; term: "Menus/Rate/ImproveHint" }
                    PrimaryButton { anchors.right: parent.right; term: "Menus/Rate/Submit"; BindButton { name: "SubmitButton" } }
                },
                Column {
                    width: parent.width
                    spacing: Theme.padding
                    visible: false
                    BindSceneObject { name: "RTASubmitted" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Rate/Thanks" }
                    PrimaryButton { anchors.right: parent.right; term: "General/Button/OK"; BindButton { name: "ContinueButton" } }
                },
                Column {
                    width: parent.width
                    spacing: Theme.padding
                    visible: false
                    BindSceneObject { name: "RTARate" }

                    Label { width: parent.width; wrapMode: Text.Wrap; term: "Menus/Rate/Rate" }
                    PrimaryButton { anchors.right: parent.right; term: "Menus/Rate/RateButton"; BindButton { name: "RateButton" } }
                }
            ]

            IconButton {
                anchors { right: parent.right; top: parent.top; margins: 20 }
                icon: "Close"
                color: Theme.inkLight
                BindButton { name: "CloseButton" }
            }
        }
    }
}
