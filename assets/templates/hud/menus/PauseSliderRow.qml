import QtQuick
import Corvanta

PauseRow {
    id: row
    property string setting

    term: "Settings/Text/" + setting

    Slider {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 400

        BindSlider { name: row.setting }
    }
}
