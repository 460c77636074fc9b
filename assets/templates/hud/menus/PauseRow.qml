import QtQuick
import Corvanta

// One setting: its name, and room for a control at the right. `name` is the id that hides it.
Item {
    id: row
    property string name
    property alias term: label.term

    width: parent.width
    height: 68

    BindSceneObject { name: row.name }
    Label { id: label; height: parent.height; font.pixelSize: 26 }
    Divider { y: parent.height - 1; height: 1; color: Theme.sand }
}
