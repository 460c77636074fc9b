import QtQuick
import Corvanta

// What stays behind the phone's screens while its menu is out of sight.
Item {
    objectName: "CompanionAppUI_StaticBackground"
    anchors.fill: parent

    BindingManager {}
    Item {
        anchors.fill: parent
        visible: false
        BindSceneObject { name: "Panel" }

        Backdrop {}
        Rectangle { anchors.fill: parent; color: Theme.scrim; opacity: 0.35 }
    }
}
