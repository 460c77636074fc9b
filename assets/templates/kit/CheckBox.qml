import QtQuick
import Corvanta

// A box to tick, with its text after it. In a group it is round.
ToggleControl {
    id: toggle
    property string term
    property alias text: caption.text
    property alias textColor: caption.color

    implicitWidth: box.width + (text ? Math.ceil(caption.implicitWidth) + Theme.gap : 0)
    implicitHeight: 56

    Rectangle {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        radius: toggle.group ? 20 : 10
        color: toggle.pressed ? Theme.brass : toggle.checked ? Theme.sea : Theme.field
        border { width: 3; color: toggle.lit ? Theme.ink : toggle.checked ? Theme.sea : Theme.slate }

        Art { anchors { fill: parent; margins: 7 } visible: toggle.checked; sprite: "Icon_Check"; tint: Theme.paper }
        FocusRing { visible: toggle.showsFocus; around: box.radius }
    }
    Caption { id: caption; x: box.width + Theme.gap; width: parent.width - x; height: parent.height }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: toggle.term }
}
