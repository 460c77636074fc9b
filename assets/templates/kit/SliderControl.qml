import QtQuick
import Corvanta

// Base of what has a handle to drag.
Control {
    property real from: 0
    property real to: 1
    property real step: 0
    property real value: 0
    property bool vertical: false
    property real handleLength
    readonly property real fraction: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0

    widget: "Slider"
    kind: "slider"
}
