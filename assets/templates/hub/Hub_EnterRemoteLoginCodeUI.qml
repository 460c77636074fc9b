import QtQuick
import Corvanta

// Where the code that another device shows is typed: six boxes, the error under them, and confirm.
Item {
    anchors.fill: parent

    Script { type: "EnterRemoteLoginCodeUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/Button/EnterCode" }
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/EnterRemoteLoginCode/Subtitle" }
            Item { width: 1; height: Theme.gap }
            HubCodeBoxes {
                width: parent.width
                upperCase: true
                BindInputField { name: "CodeInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                term: "Lumora/EnterRemoteLoginCode/CodeNotFound"
                BindSceneObject { name: "ErrorText" }
            }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Hub/RemoteLoginCode/Skip"; BindButton { name: "SkipButton" } }
            PrimaryButton { term: "Lumora/Button/Continue"; BindButton { name: "ConfirmButton" } }
        }
    }
}
