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
    /// How close the view comes, as a camera's field of view in degrees: a near-square window (no wider
    /// than 1.45, as AspectRatioManager's FourThree) comes closer, a default or a wide one takes the
    /// default. The main menu's scenery is given it by its camera component instead.
    readonly property real defaultFieldOfView: 55
    readonly property real fourThreeFieldOfView: 42
    readonly property bool isFourThree: width > 0 && height > 0 && width / height <= 1.45
    property real fieldOfView: isFourThree ? fourThreeFieldOfView : defaultFieldOfView
    readonly property real zoom: Math.tan(defaultFieldOfView * Math.PI / 360)
                                 / Math.tan(fieldOfView * Math.PI / 360)
    /// Where the train stands on the viaduct, and the top of its chimney in the backdrop's own coordinates:
    /// what is laid over the backdrop keeps clear of it.
    readonly property alias train: train
    readonly property real trainTop: picture.y + train.y

    anchors.fill: parent
    clip: true

    Rectangle { anchors.fill: parent; color: "#2B6777" }
    Art {
        id: picture
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: Math.max(parent.width, parent.height * backdrop.aspect) * backdrop.zoom
        height: width / backdrop.aspect
        sprite: "Backdrop_Viaduct"
        fit: Art.Cover

        // The locomotive and its carriages, wheels and chimney, where the picture draws them on its 1920
        // by 1080.
        Item {
            id: train
            objectName: "Train"
            x: picture.width * 722 / 1920
            y: picture.height * 786 / 1080
            width: picture.width * (1480 - 722) / 1920
            height: picture.height * (887 - 786) / 1080
        }
    }
}
