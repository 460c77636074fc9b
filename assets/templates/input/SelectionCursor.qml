import QtQuick
import Corvanta

// Four corners around the selected control. Put it last in a scene.
Item {
    id: cursor
    property real spread: 0
    property bool blocksPointer: false

    component Corner: Item {
        property real spread

        Art { x: -24 - parent.spread; y: x; width: 36; height: 36; sprite: "Cursor_Corner" }
    }

    anchors.fill: parent

    Item {
        id: corners
        objectName: "CursorCorners"
        anchors.fill: parent

        Corner { id: first; spread: cursor.spread }
        Corner { id: second; spread: cursor.spread; rotation: 90 }
        Corner { id: third; spread: cursor.spread; rotation: 180 }
        Corner { id: fourth; spread: cursor.spread; rotation: 270 }
    }
    Script {
        type: "Animator"
        property var clips: [{ name: "Settle", trigger: "TriggerMoved", length: 0.15,
                               tracks: [{ target: cursor, property: "spread", keys: [[0, 10], [0.15, 0]] }] }]
    }
    Script {
        type: "CursorManager"
        property Item panel: corners
        property Item animator: cursor
        property Item topLeft: first
        property Item topRight: second
        property Item bottomRight: third
        property Item bottomLeft: fourth
    }
}
