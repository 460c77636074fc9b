import QtQuick
import Corvanta

SceneCanvas {
    Script { type: "LoadingSceneInstaller" }
    Script { type: "AssetsPreloader" }
    LoadingScreen {}
}
