import QtQuick
import Corvanta

SceneCanvas {
    id: scene
    property string baseMapId

    Script { type: "BoardInstaller" }
    Board { baseMapId: scene.baseMapId }
}
