import QtQuick
import Corvanta

// A large entry of a menu, which leads on to another screen.
Control {
    id: button
    property string term
    property alias text: caption.text
    property bool primary: false
    property color color: primary ? Theme.coral : Theme.paper

    widget: "Button"
    implicitWidth: 440
    implicitHeight: 84

    ButtonFace { id: face; control: button; color: button.color }
    Caption {
        id: caption
        x: 36
        y: face.sink - 1
        width: arrow.x - x
        height: parent.height
        color: face.contentColor
        font { family: Theme.titleFont; pixelSize: 34; weight: Font.Bold }
    }
    Art {
        id: arrow
        x: parent.width - width - 24
        y: face.sink + (parent.height - height) / 2
        width: 40
        height: 40
        sprite: "Icon_Right"
        tint: caption.color
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: button.term }
}
