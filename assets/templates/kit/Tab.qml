import QtQuick
import Corvanta

// One of a row of choices. It excludes its siblings.
ToggleControl {
    id: tab
    property string term
    property alias text: caption.text

    group: parent
    implicitWidth: Math.ceil(caption.implicitWidth) + 2 * 24
    implicitHeight: 56

    Rectangle {
        id: pill
        anchors.fill: parent
        radius: height / 2
        color: tab.checked ? Theme.sea : tab.pressed ? Theme.rule : Qt.tint(Theme.sand, Qt.alpha(Theme.brass, tab.lit ? 0.3 : 0))

        FocusRing { visible: tab.showsFocus; around: pill.radius }
    }
    Caption {
        id: caption
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOn(pill.color)
        font.weight: Font.DemiBold
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: tab.term }
}
