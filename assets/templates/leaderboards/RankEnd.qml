import QtQuick
import Corvanta

// One end of the rank bar: a rank's badge over the stars it takes.
Column {
    property string badge
    property string stars
    width: 160
    spacing: 4
    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 128; height: 128; BindSprite { name: badge } }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6
        Picture { y: 8; width: 24; height: 24; sprite: "Icon_Star"; tint: Theme.brass }
        Title { font.pixelSize: Theme.headingSize; color: Theme.paper; BindText { name: stars } }
    }
}
