import QtQuick
import Corvanta

// A tab of the leaderboard screen: filled while its "…SelectedState" shows.
Control {
    id: tab
    property string term
    property string selectedState
    property string disabledState
    property bool dark: true

    widget: "Button"
    implicitWidth: Math.max(220, Math.ceil(caption.implicitWidth) + 2 * Theme.padding)
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: tab.lit ? Theme.slate : Theme.inkLight
        FocusRing { visible: tab.showsFocus; around: parent.radius }
        Item { anchors.fill: parent; BindSceneObject { name: tab.disabledState } }
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        radius: height / 2
        color: Theme.brass
        visible: false
        BindSceneObject { name: tab.selectedState }
    }
    Caption {
        id: caption
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: fill.visible ? Theme.ink : Theme.paper
        font.weight: Font.DemiBold
        Script { type: "Text" }
        Script { type: "LocalisedText"; property string term: tab.term }
    }
}
