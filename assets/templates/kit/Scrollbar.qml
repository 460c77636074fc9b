import QtQuick
import Corvanta

// Upright unless told otherwise; its value is then 1 at the top.
SliderControl {
    id: bar
    property real handleSize: 0.25
    readonly property real length: vertical ? height : width

    widget: "Scrollbar"
    kind: "scrollbar"
    kitFields: ({ navigation: "None" })
    opacity: interactable ? 1 : Theme.disabledOpacity
    vertical: true
    handleLength: Math.min(length, Math.max(48, handleSize * length))
    implicitWidth: vertical ? 20 : 320
    implicitHeight: vertical ? 320 : 20

    Rectangle { anchors { fill: parent; margins: 5 } radius: 5; color: Qt.alpha(Theme.mist, 0.35) }
    Rectangle {
        x: 5 + (bar.vertical ? 0 : bar.fraction * (bar.length - bar.handleLength))
        y: 5 + (bar.vertical ? (1 - bar.fraction) * (bar.length - bar.handleLength) : 0)
        width: (bar.vertical ? bar.width : bar.handleLength) - 10
        height: (bar.vertical ? bar.handleLength : bar.height) - 10
        radius: 5
        color: bar.pressed ? Theme.brass : Qt.lighter(Theme.sea, bar.lit ? 1.45 : 1.2)
    }
}
