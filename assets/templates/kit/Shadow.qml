import QtQuick
import Corvanta

// Lies under the rectangle that it is put in.
Rectangle {
    property bool blocksPointer: false

    z: -1
    y: Theme.shadowDrop
    width: parent.width
    height: parent.height
    radius: parent.radius
    color: Theme.shadow
}
