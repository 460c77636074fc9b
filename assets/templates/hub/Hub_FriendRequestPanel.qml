import QtQuick
import Corvanta

// One request: the sender's face and name with their platform's mark, their message, and the answers,
// which give way to what became of the request once it is answered.
Panel {
    id: row
    width: parent ? parent.width : 600
    height: answers.y + (answers.visible ? answers.height : 0) + Theme.padding
    dark: true

    Script { type: "FriendRequestPanel" }
    BindingManager {}

    Item {
        id: avatar
        x: Theme.padding
        y: Theme.padding
        width: 72
        height: 72

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 12 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: "AvatarImage" }
        }
    }

    Column {
        id: details
        anchors { left: avatar.right; leftMargin: Theme.padding; right: parent.right; rightMargin: Theme.padding }
        y: Theme.padding
        spacing: Theme.gap

        Row {
            width: parent.width
            spacing: Theme.gap

            Label {
                width: Math.min(implicitWidth, parent.width - (platform.visible ? platform.width + parent.spacing : 0))
                elide: Text.ElideRight
                color: Theme.paper
                font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
                BindText { name: "PlayerNameText" }
            }
            Picture {
                id: platform
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                visible: false
                BindSprite { name: "PlatformIconImage" }
            }
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.mist
            BindText { name: "MessageText" }
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            visible: false
            color: Theme.sand
            font.weight: Font.DemiBold
            BindLocalisedText { name: "RequestStatusLoc" }
        }
    }

    Flow {
        id: answers
        x: Theme.padding
        y: Math.max(avatar.height, details.height) + Theme.padding + (visible ? Theme.gap : 0)
        width: parent.width - 2 * x
        spacing: Theme.gap
        BindSceneObject { name: "ButtonPanel" }

        PrimaryButton { term: "Lumora/Button/Accept"; BindButton { name: "AcceptButton" } }
        Button { term: "Lumora/Button/Ignore"; BindButton { name: "IgnoreButton" } }
        Button { color: Theme.paper; term: "Lumora/Button/ReadMore"; BindButton { name: "PreviewButton" } }
    }
}
