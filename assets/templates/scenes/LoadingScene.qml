import QtQuick
import Corvanta

SceneCanvas {
    z: 1 // It covers the scenes that load after it.

    Script { type: "LoadingSceneInstaller" }
    Script { type: "LoadingSceneManager" }
    LoadingScreen {}
}
