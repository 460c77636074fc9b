import QtQuick
import Corvanta

// A heading and a paragraph beside a fan of up to three pictures. The paragraph's numbers are those of `map`.
Item {
    id: section
    property string topic
    property string map: parent.map
    property string titleTerm: "Rulebook/" + topic + "_Title"
    property var pictures: []
    property bool isLayered: false // The pictures are the layers of one piece.
    property bool isIcon: pictures[0].startsWith("Icon_")

    width: parent.width
    height: Math.max(plate.height, words.height)

    Rectangle {
        id: plate
        width: 320
        height: 190
        radius: Theme.radius
        color: Theme.sand

        Repeater {
            model: section.pictures

            Art {
                readonly property real place: section.isLayered ? 0 : index - (section.pictures.length - 1) / 2

                anchors { centerIn: parent; horizontalCenterOffset: place * 84 }
                width: section.isIcon ? 104 : section.pictures.length > 1 ? 112 : 288
                height: 158
                rotation: place * 8
                fit: Art.Contain
                sprite: modelData
                tint: section.isIcon || modelData.endsWith("_Colour") ? Theme.sea : "white"
            }
        }
    }
    Column {
        id: words
        x: plate.width + Theme.margin
        width: parent.width - x - Theme.padding
        spacing: 8

        Heading { term: section.titleTerm }
        Label {
            width: parent.width
            wrapMode: Text.Wrap
            elide: Text.ElideNone
            lineHeight: 1.15
            font.weight: Font.Normal

            Script { type: "RulebookText"; property string term: "Rulebook/" + section.topic; property string map: section.map }
        }
    }
}
