import QtQuick
import Corvanta

// What a dropdown opens: below its field if there is room, else above. A press beside it closes it.
Control {
    id: popup
    property rect field

    anchors.fill: parent
    widget: "Button"
    fields: ({ navigation: "None" })

    Panel {
        readonly property real below: popup.field.y + popup.field.height + 8

        x: popup.field.x
        y: below + height + Theme.gap <= popup.height ? below : Math.max(0, popup.field.y - height - 8)
        width: popup.field.width
        height: Math.min(list.contentLength, 384)
        radius: Theme.smallRadius
        dark: true

        ScrollList { id: list; anchors.fill: parent; content: Column { width: parent.width } }
    }
}
