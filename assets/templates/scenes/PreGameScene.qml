import QtQuick
import Corvanta

SceneCanvas {
    Script { type: "PreGameManager" }
    Rectangle { anchors.fill: parent; color: Theme.ink }
}
