import QtQuick
import Corvanta

// The train that leaves a panel when its player claims a route. It lies beside the panel's `Animator`.
Row {
    id: train
    property real run: 0
    property bool blocksPointer: false
    readonly property var departure: ({
        name: "DiscardTrains", length: 1, events: [{ time: 0.3, name: "PlayDiscardSFX" }],
        tracks: [{ target: train, property: "run", keys: [[0, 0], [1, 1]] }] })

    visible: false
    x: 20 + 160 * run
    opacity: Math.min(1, 3 * (1 - run))
    spacing: 4

    Picture { width: 48; height: 48; BindSprite { name: "DiscardTrain1" } }
    Picture { width: 48; height: 48; BindSprite { name: "DiscardTrain2" } }
}
