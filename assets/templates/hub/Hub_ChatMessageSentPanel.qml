import QtQuick
import Corvanta

// A message of the player's own, on the right.
Item {
    id: row
    width: parent ? parent.width : 600
    height: bubble.height

    Script { type: "ChatMessagePanel" }
    BindingManager {}

    Box {
        id: bubble
        x: row.width - width
        width: Math.min(row.width * 0.75, Math.max(text.implicitWidth, date.implicitWidth) + 2 * Theme.gap)
        height: column.height + Theme.gap
        radius: Theme.radius
        color: Theme.sea

        Column {
            id: column
            x: Theme.gap
            y: Theme.gap / 2
            width: parent.width - 2 * x
            spacing: 4

            Label {
                id: text
                width: parent.width
                wrapMode: Text.Wrap
                color: Theme.paper
                BindText { name: "MessageText" }
            }
            Label {
                id: date
                width: parent.width
                horizontalAlignment: Text.AlignRight
                color: Theme.mist
                font.pixelSize: Theme.smallSize
                BindText { name: "DateText" }
            }
        }
    }
}
