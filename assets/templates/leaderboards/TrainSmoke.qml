import QtQuick
import Corvanta

// Puffs of smoke behind the rank bar's train: pale after a gain, dark after a loss.
Row {
    property color tint
    spacing: -10
    Repeater { model: 3; Rectangle { width: 28 - index * 6; height: width; radius: width / 2; color: tint; opacity: 0.8 - index * 0.2 } }
}
