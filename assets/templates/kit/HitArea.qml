import QtQuick
import Corvanta

// A button without a look, for cards, rows and whatever else draws itself.
Control {
    id: area
    property real radius: Theme.smallRadius

    widget: "Button"

    FocusRing { z: 1; visible: area.showsFocus; around: area.radius }
}
