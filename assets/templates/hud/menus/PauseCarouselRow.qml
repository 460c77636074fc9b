import QtQuick
import Corvanta

// A setting whose values are stepped through with two arrows.
PauseRow {
    id: row
    property string setting
    property string valueName

    term: "Settings/Text/" + name

    IconButton {
        id: previous
        anchors { right: value.left; verticalCenter: parent.verticalCenter }
        width: 52
        icon: "Left"
        color: Theme.sand
        fields: ({ right: next })

        BindButton { name: row.setting + "LeftButton" }
    }
    Heading {
        id: value
        anchors.right: next.left
        width: 296
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.buttonSize

        BindText { name: row.valueName }
        BindLocalisedText { name: row.valueName }
    }
    IconButton {
        id: next
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 52
        icon: "Right"
        color: Theme.sand
        fields: ({ left: previous })

        BindButton { name: row.setting + "RightButton" }
    }
}
