import QtQuick
import Corvanta

SceneCanvas {
    Script {
        type: "FrontEndInstaller"
        property Item animatedBackgroundContainer: background
        property Item staticBackgroundParent: still
        property Item canvasParent: canvas
        property Item canvasOverlayParent: overlay
    }
    Script { type: "FPSManager"; property string fpsSettingsEnv: "FrontEnd" }
    Script { type: "FrontEndController" }
    Script { type: "UIStateManager" }
    Script { type: "ControllerReconnectManager" }
    Item { objectName: "DebugManager"; Script { type: "DebugManager" } }
    Item { objectName: "SaveFileDebugManager"; Script { type: "SaveFileDebugManager" } }
    Script { type: "FrontEndSoundController"; property string musicContentKey: "FrontEndMusic" }

    Rectangle { id: background; anchors.fill: parent; color: Theme.sea }
    Item { id: still; anchors.fill: parent }

    Item { id: canvas; anchors.fill: parent }
    Item { id: overlay; anchors.fill: parent; IconBar {} }
    HubViewManager {}
}
