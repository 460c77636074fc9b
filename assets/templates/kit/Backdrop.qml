import QtQuick
import Corvanta

// The viaduct behind a menu, filling its parent. Its foot stays in view: a window wider than the picture
// loses sky at the top, never the viaduct and the train, and one taller loses the sides as before.
Item {
    id: backdrop
    property alias sprite: picture.sprite
    /// What moves over the picture keeps to the picture.
    default property alias content: picture.data
    readonly property real aspect: 16 / 9

    anchors.fill: parent
    clip: true

    Rectangle { anchors.fill: parent; color: "#2B6777" }
    Art {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(parent.width, parent.height * backdrop.aspect)
        height: width / backdrop.aspect
        sprite: "Backdrop_Viaduct"
        fit: Art.Cover
    }
}
