import QtQuick
import Corvanta

// A button with a text, and perhaps an icon before it. It is as wide as they need unless given a width.
Control {
    id: button
    property string term
    property alias text: caption.text
    property alias font: caption.font
    property string icon
    property color color: Theme.sand
    property color textColor: Theme.textOn(color)
    readonly property real iconRoom: icon ? 32 + 12 : 0

    widget: "Button"
    implicitWidth: Math.max(176, Math.ceil(caption.implicitWidth) + iconRoom + 2 * Theme.padding)
    implicitHeight: Theme.controlHeight

    ButtonFace { id: face; control: button; color: button.color; textColor: button.textColor }
    Art {
        x: caption.x - button.iconRoom
        y: face.sink + (parent.height - height) / 2
        width: 32
        height: 32
        sprite: button.icon ? "Icon_" + button.icon : ""
        tint: face.contentColor
    }
    Caption {
        id: caption
        x: (parent.width - width + button.iconRoom) / 2
        y: face.sink - 1
        width: Math.min(Math.ceil(implicitWidth), parent.width - button.iconRoom - 2 * Theme.gap)
        height: parent.height
        color: face.contentColor
        font { family: Theme.titleFont; pixelSize: Theme.buttonSize; weight: Font.Bold }
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: button.term }
}
