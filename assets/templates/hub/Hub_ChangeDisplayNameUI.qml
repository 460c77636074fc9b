import QtQuick
import Corvanta

// A new name: a label over the field, the error under it, and save at the bottom.
Item {
    anchors.fill: parent

    Script { type: "ChangeDisplayNameUI" }
    BindingManager {}

    Rectangle {
        anchors.fill: parent
        color: Theme.paper
        BindSceneObject { name: "Panel" }

        Column {
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Title { width: parent.width; wrapMode: Text.Wrap; term: "Lumora/NameEntry/Title" }
            // A child who must keep the given name is told so rather than that it changes whenever they like.
            Label { width: parent.width; wrapMode: Text.Wrap; color: Theme.slate; term: "Lumora/NameEntry/Body"; BindLocalisedText { name: "BodyText" } }
            Item { width: 1; height: Theme.gap }
            Label { width: parent.width; font.weight: Font.DemiBold; term: "Lumora/Profile/DisplayName" }
            TextField {
                width: parent.width
                characterLimit: 24
                term: "Lumora/Profile/DisplayName"
                BindInputField { name: "NameInputField" }
            }
            Label {
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.coral
                visible: false
                BindSceneObject { name: "ErrorText" }
                BindLocalisedText { name: "ErrorText" }
            }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            spacing: Theme.gap
            Button { color: Theme.paper; term: "Lumora/Inputs/Back"; BindButton { name: "BackButton" } }
            PrimaryButton { term: "Lumora/Button/Save"; BindButton { name: "SaveButton" } }
        }
    }
}
