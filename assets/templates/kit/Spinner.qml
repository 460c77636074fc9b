import QtQuick
import Corvanta

// A turning wheel, for waits of unknown length.
Item {
    id: spinner
    property color tint: Theme.brass
    property bool running: true

    implicitWidth: 64
    implicitHeight: width

    // The wheel turns in eighths, one a second, as a clock's hand ticks: each step is a drawing of the whole
    // window, and a wait may last minutes. Its filled rim shows every step.
    property real turn: 0
    readonly property int steps: 8

    Art {
        anchors.fill: parent
        sprite: "Icon_Wheel"
        tint: spinner.tint
        rotation: Math.floor(spinner.turn * spinner.steps) * 360 / spinner.steps
    }
    NumberAnimation on turn {
        from: 0; to: 1; duration: 8000; loops: Animation.Infinite
        running: spinner.running && spinner.visible
    }
}
