import QtQuick
import Corvanta

// The outlined shape of a text field or a dropdown.
Rectangle {
    id: face
    required property Control control
    property bool open: false

    anchors.fill: parent
    radius: Theme.smallRadius
    color: Theme.field
    border { width: open ? 4 : control.lit ? 3 : 2; color: open || control.lit ? Theme.sea : Theme.slate }

    FocusRing { visible: face.control.showsFocus; around: face.radius }
}
