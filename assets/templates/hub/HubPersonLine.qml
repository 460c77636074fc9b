import QtQuick
import Corvanta

// One person as every hub list shows them: the round avatar at 64 px and the name beside it.
Row {
    property string nameBinding
    property string avatarBinding

    spacing: Theme.gap

    Item {
        width: 64
        height: 64

        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.sand; border { width: 4; color: Theme.brass } }
        Picture {
            anchors { fill: parent; margins: 10 }
            sprite: "Icon_Person"
            tint: Theme.ink
            BindSprite { name: avatarBinding }
        }
    }
    Label {
        width: parent.width - 64 - parent.spacing
        anchors.verticalCenter: parent.verticalCenter
        elide: Text.ElideRight
        color: Theme.paper
        font { family: Theme.titleFont; pixelSize: Theme.headingSize; weight: Font.Bold }
        BindText { name: nameBinding }
    }
}
