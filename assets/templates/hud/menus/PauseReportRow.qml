import QtQuick
import Corvanta

Box {
    id: row
    property string name

    width: parent.width
    height: Theme.controlHeight
    color: Theme.field
    border { color: Theme.rule; width: 2 }

    BindSceneObject { name: row.name }
    Heading {
        anchors { fill: parent; leftMargin: Theme.padding; rightMargin: Theme.padding }

        BindText { name: row.name + "Text" }
    }
    HitArea { anchors.fill: parent; BindButton { name: row.name + "Button" } }
}
