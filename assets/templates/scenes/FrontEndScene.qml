import QtQuick
import Corvanta

SceneCanvas {
    Script {
        type: "FrontEndInstaller"
        property Item animatedBackgroundContainer: background
        property Item canvasParent: canvas
        property Item canvasOverlayParent: overlay
    }
    Script { type: "FPSManager"; property string fpsSettingsEnv: "FrontEnd" }

    Rectangle { id: background; anchors.fill: parent; color: Theme.sea }

    // TODO: Replace this notice by the stack of menus.
    Column {
        x: 120; y: 100
        spacing: Theme.gap

        Title { term: "Common/GameTitle"; color: Theme.paper; font.pixelSize: 128 }
        Label { term: "Startup/Tagline"; color: Theme.paper; font.pixelSize: 32; bottomPadding: Theme.margin }
        Panel {
            width: 560; height: 150

            Label { anchors { fill: parent; margins: Theme.padding } term: "Startup/NoMenusYet"; wrapMode: Text.Wrap; font.pixelSize: 28 }
        }
    }

    Item { id: canvas; anchors.fill: parent }
    Item { id: overlay; anchors.fill: parent; IconBar {} }
}
