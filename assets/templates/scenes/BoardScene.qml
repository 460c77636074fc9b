import QtQuick
import Corvanta

// TODO: Show the board.
SceneCanvas {
    Rectangle { anchors.fill: parent; color: Theme.sea }
}
