import QtQuick
import Corvanta

// A turning wheel, for waits of unknown length.
Item {
    id: spinner
    property color tint: Theme.brass
    property bool running: true

    implicitWidth: 64
    implicitHeight: width

    Art {
        anchors.fill: parent
        sprite: "Icon_Wheel"
        tint: spinner.tint

        NumberAnimation on rotation {
            from: 0; to: 360; duration: 1600; loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
}
