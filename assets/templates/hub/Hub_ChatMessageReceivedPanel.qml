import QtQuick
import Corvanta

// A message from someone else: their face on the left, and in a group chat their name above the text.
Item {
    id: row
    width: parent ? parent.width : 600
    height: Math.max(avatar.height, bubble.height)

    Script { type: "ChatMessagePanel" }
    BindingManager {}

    Item {
        id: avatar
        width: 56
        height: 56

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 3; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 9 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: "GroupImage" }
        }
    }

    Box {
        id: bubble
        x: avatar.width + Theme.gap
        width: Math.min(row.width * 0.75, Math.max(name.implicitWidth, text.implicitWidth, date.implicitWidth) + 2 * Theme.gap)
        height: column.height + Theme.gap
        radius: Theme.radius
        color: Theme.sand

        Column {
            id: column
            x: Theme.gap
            y: Theme.gap / 2
            width: parent.width - 2 * x
            spacing: 4

            Label {
                id: name
                width: parent.width
                visible: false
                elide: Text.ElideRight
                color: Theme.sea
                font.weight: Font.DemiBold
                font.pixelSize: Theme.smallSize
                BindText { name: "GroupNameText" }
                BindSceneObject { name: "GroupNameText" }
            }
            Label {
                id: text
                width: parent.width
                wrapMode: Text.Wrap
                BindText { name: "MessageText" }
            }
            Label {
                id: date
                width: parent.width
                color: Theme.slate
                font.pixelSize: Theme.smallSize
                BindText { name: "DateText" }
            }
        }
    }
}
