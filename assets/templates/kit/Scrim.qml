import QtQuick
import Corvanta

// Dims what lies behind it, and keeps the pointer and the selection away from there.
Rectangle {
    anchors.fill: parent
    color: Theme.scrim
}
