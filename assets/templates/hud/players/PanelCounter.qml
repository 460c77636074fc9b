import QtQuick
import Corvanta

// A small picture and a number. Whatever is declared in it is the picture.
Item {
    id: counter
    property string textId
    property string objectId
    property real pictureWidth: 22

    width: pictureWidth + 4 + Math.max(14, number.implicitWidth)
    height: 28

    BindSceneObject { name: counter.objectId }
    Label {
        id: number
        x: counter.pictureWidth + 4
        height: parent.height
        text: "0"
        color: Theme.paper
        font { pixelSize: Theme.smallSize; weight: Font.DemiBold }

        BindText { name: counter.textId }
    }
}
