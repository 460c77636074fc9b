import QtQuick
import Corvanta

// One of the panels' tabs; the shown panel's is filled.
Control {
    id: tab
    property string name
    property string term

    widget: "Button"
    implicitWidth: Math.max(200, Math.ceil(caption.implicitWidth) + 2 * Theme.padding)
    implicitHeight: 60
    BindButton { name: tab.name }
    BindSceneObject { name: tab.name }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: tab.lit ? Theme.rule : Theme.sand
        FocusRing { visible: tab.showsFocus; around: parent.radius }
    }
    Rectangle {
        id: fill
        anchors.fill: parent
        radius: height / 2
        color: Theme.sea
        visible: false
        BindSceneObject { name: tab.name + "Selected" }
    }
    Caption {
        id: caption
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        color: fill.visible ? Theme.paper : Theme.ink
        font.weight: Font.DemiBold
        Script { type: "Text" }
        Script { type: "LocalisedText"; property string term: tab.term }
    }
}
