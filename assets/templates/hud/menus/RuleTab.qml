import QtQuick
import Corvanta

HitArea {
    id: tab
    property string page
    property string term: "Content/Text/Map_" + page + "_Subtitle"

    width: caption.implicitWidth + 44
    height: 56
    radius: height / 2

    BindButton { name: tab.page + "TabButton" }
    BindSceneObject { name: tab.page + "TabButton" }
    Script { type: "ConsoleSelectable" }
    Rectangle {
        anchors.fill: parent
        radius: tab.radius
        color: tab.pressed ? Theme.rule : Qt.tint(Theme.sand, Qt.alpha(Theme.brass, tab.lit ? 0.3 : 0))
    }
    Rectangle { id: chosen; anchors.fill: parent; radius: tab.radius; color: Theme.sea; BindSceneObject { name: tab.page + "SelectedState" } }
    Label {
        id: caption
        anchors.centerIn: parent
        term: tab.term
        color: chosen.visible ? Theme.paper : Theme.ink
        font.weight: Font.DemiBold
    }
}
