import QtQuick
import Corvanta

// It sits in the band of a dialog.
IconButton {
    anchors { right: parent.right; top: parent.top; rightMargin: Theme.padding; topMargin: 18 }
    icon: "Close"
    color: Theme.inkLight

    BindButton { name: "CloseButton" }
    BindSceneObject { name: "CloseButton" }
}
