import QtQuick
import Corvanta

// A tab on the hub's sheet: a pill that shows whether its screen is the one open. The screen manager
// decides that, so pressing it only asks.
Control {
    id: tab
    property string term
    property bool checked: false

    widget: "Button"
    implicitWidth: Math.ceil(caption.implicitWidth) + 2 * 28
    implicitHeight: 56

    Rectangle {
        id: pill
        anchors.fill: parent
        radius: height / 2
        color: tab.checked ? Theme.paper : tab.pressed ? Theme.inkLight : Qt.tint(Theme.ink, Qt.alpha(Theme.mist, tab.lit ? 0.25 : 0))

        FocusRing { visible: tab.showsFocus; around: pill.radius }
    }
    Caption {
        id: caption
        anchors { fill: parent; leftMargin: 28; rightMargin: 28 }
        horizontalAlignment: Text.AlignHCenter
        color: Theme.textOn(pill.color)
        font { family: Theme.titleFont; pixelSize: Theme.bodySize; weight: Font.Bold }
    }
    Script { type: "Text"; property Item label: caption }
    Script { type: "LocalisedText"; property string term: tab.term }
}
