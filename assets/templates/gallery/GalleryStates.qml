import QtQuick
import Corvanta

// One control, at rest and in each of its other states.
Row {
    id: row
    property Component sample

    spacing: 24

    Repeater {
        model: ["", "hovered", "pressed", "showsFocus", "disabled"]

        Loader {
            width: 176
            sourceComponent: row.sample
            onLoaded: {
                if (modelData === "disabled")
                    item.interactable = false
                else if (modelData)
                    item[modelData] = true
            }
        }
    }
}
