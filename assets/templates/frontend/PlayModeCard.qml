import QtQuick
import Corvanta

// One way to play, as a tall card: its picture, its name and what it is.
Control {
    id: card
    property string name
    property string icon
    property string titleTerm
    property string bodyTerm
    property color color: Theme.paper

    widget: "Button"
    width: 380
    height: 440

    BindButton { name: card.name }
    BindSceneObject { name: card.name }
    ButtonFace { id: face; control: card; color: card.color; radius: Theme.radius }
    Column {
        x: Theme.padding
        y: Theme.padding + face.sink
        width: parent.width - 2 * x
        spacing: Theme.gap

        Rectangle {
            width: 120
            height: 120
            radius: width / 2
            color: Theme.sea

            Art { anchors { fill: parent; margins: 28 } sprite: card.icon; tint: Theme.paper }
        }
        Heading {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: face.contentColor
            font.pixelSize: 36
            term: card.titleTerm
        }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            maximumLineCount: 5
            elide: Text.ElideRight
            color: face.contentColor
            opacity: 0.85
            term: card.bodyTerm
        }
    }
}
