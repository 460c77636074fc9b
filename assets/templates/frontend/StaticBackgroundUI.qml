import QtQuick
import Corvanta

// The menus' scenery held still: it stands behind a screen that covers the main menu, while the moving
// scenery is switched off, so that a sheet such as the hub's lies over the viaduct and not over nothing.
Item {
    objectName: "StaticBackgroundUI"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
    }
}
