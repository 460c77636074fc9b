import QtQuick
import Corvanta

// The root of the hub's UI, over the front end. Its layers, back to front: the full screen, which the
// dimmed background takes; the safe area, which is the hub's sheet; the full-screen overlay; the sheet's
// overlay, for the popups; and the camera's layer. The safe area is the whole window, so the sheet alone
// decides where the hub lies: two fifths of the width from the right, or the whole of a phone held
// upright, drawn at the same size as on a desktop and grown to fill it.
Item {
    id: hub
    objectName: "HubViewManager"
    anchors.fill: parent

    readonly property bool isUpright: height > width
    readonly property real sheetScale: isUpright ? width / 768 : 1
    readonly property real sheetWidth: isUpright ? 768 : Math.round(width * 0.4)

    Script { type: "HubUIFactory" }
    Script { type: "HubViewManager"; property Item uiParent: safeArea }

    component Sheet: Item {
        x: hub.width - width * scale
        width: hub.sheetWidth
        height: hub.height / hub.sheetScale
        scale: hub.sheetScale
        transformOrigin: Item.TopLeft
    }

    Item { objectName: "FullScreenArea"; anchors.fill: parent }
    Sheet { id: safeArea; objectName: "SafeArea" }
    Item { objectName: "FullScreenOverlay"; anchors.fill: parent }
    Sheet { objectName: "SafeFullScreenOverlay" }
    Item { objectName: "FullScreenCamera"; anchors.fill: parent }
}
