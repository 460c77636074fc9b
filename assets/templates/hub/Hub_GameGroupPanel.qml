import QtQuick
import Corvanta

// One of the maker's games: its picture, name and description, its video, and the way to it.
Panel {
    width: parent ? parent.width : 600
    height: details.y + details.height + Theme.padding

    Script { type: "GameGroupPanel" }
    BindingManager {}

    Picture {
        id: thumbnail
        x: Theme.padding
        y: Theme.padding
        width: parent.width - 2 * Theme.padding
        height: width * 9 / 16
        BindSprite { name: "ThumbnailImage" }
    }
    IconButton {
        anchors.centerIn: thumbnail
        icon: "Right"
        color: Theme.paper
        BindButton { name: "PlayVideoButton" }
        BindSceneObject { name: "PlayVideoButton" }
    }
    Column {
        id: details
        anchors { left: parent.left; right: parent.right; margins: Theme.padding }
        y: thumbnail.y + thumbnail.height + Theme.gap
        spacing: Theme.gap

        Item {
            width: parent.width
            height: Math.max(name.implicitHeight, fold.height)
            Text {
                id: name
                anchors { left: parent.left; right: fold.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.ink
                font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                Script { type: "Text" }
                BindText { name: "GameNameText" }
            }
            IconButton {
                id: fold
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                icon: description.visible ? "Up" : "Down"
                color: Theme.paper
                BindButton { name: "DescriptionToggleButton" }
            }
        }
        Text {
            id: description
            width: parent.width
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 4
            elide: Text.ElideRight
            color: Theme.slate
            font { family: Theme.bodyFont; pixelSize: Theme.bodySize }
            Script { type: "Text" }
            BindText { name: "GameDescriptionText" }
            BindSceneObject { name: "GameDescriptionText" }
        }
        PrimaryButton {
            width: parent.width
            term: "CrossPromo/Button/GoToAppStore_Android"
            BindButton { name: "OpenButton" }
            BindLocalisedText { name: "OpenButtonText" }
        }
    }
}
