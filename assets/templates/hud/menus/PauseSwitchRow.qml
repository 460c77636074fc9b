import QtQuick
import Corvanta

PauseRow {
    id: row
    property string setting: name

    term: "Settings/Text/" + name

    PauseSwitchButton { name: row.setting + "OnToggle"; isOn: true }
    PauseSwitchButton { name: row.setting + "OffToggle" }
}
